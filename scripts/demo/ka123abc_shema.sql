-- KA123ABC: obvestila oddelkov. A general table of the demo (no dedicated transfer):
-- a DATE column, a CLOB text carried in a memo field, and the department's internal
-- number SIFRA031, which the refresh translates through the department's code.
-- Run as ZAMO on both installations.
create table KA123ABC (
    SIFRA123 NUMBER(10) not null,
    CODE_123 VARCHAR2(10) not null,
    NASLO123 VARCHAR2(60) not null,
    DATUM123 DATE,
    BESED123 CLOB,
    SIFRA031 NUMBER(10),
    STAT_123 CHAR(1),
    DATUMIPL DATE,
    USER_IPL VARCHAR2(30),
    constraint PK_KA123ABC primary key (SIFRA123)
);

create or replace trigger BTKA123ABC
before insert or update on KA123ABC
for each row
begin
    :new.DATUMIPL := sysdate;
    :new.USER_IPL := user;
end;
/

create sequence SEQ_KA123ABC start with 500;
