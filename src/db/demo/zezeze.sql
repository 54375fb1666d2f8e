-- Schema ZEZEZE of a demo installation (invoicing): the price list of services, a
-- general table carried with a structure file. Run as ZEZEZE.

-- KC012CEN: cenik storitev
create table KC012CEN (
    CODE_012 VARCHAR2(10) not null,
    OPIS_012 VARCHAR2(80),
    CENA_012 NUMBER(12,2),
    DATOD012 DATE,
    STAT_012 CHAR(1),
    DATUMIPL DATE,
    USER_IPL VARCHAR2(30),
    constraint PK_KC012CEN primary key (CODE_012)
);

create or replace trigger BTKC012CEN
before insert or update on KC012CEN
for each row
begin
    :new.DATUMIPL := sysdate;
    :new.USER_IPL := user;
end;
/

grant select, insert, update, delete on KC012CEN to ZAMO;
