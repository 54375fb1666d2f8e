-- Application schema ZAMO of a demo installation: tables, row triggers, the sequence
-- of the next-number example and the grants to the second schema. Run as ZAMO.
-- Every table carries DATUMIPL and USER_IPL, the time and user of the last change,
-- stamped by its BT... row trigger; the transfers switch the triggers off when they
-- carry the source's stamps.

-- KA000HED: kode šifrantov (glave skupnih šifrantov)
create table KA000HED (
    SIFRA000 VARCHAR2(10) not null,
    DOL__000 NUMBER(3),
    DESC_000 VARCHAR2(60),
    TYPE_000 CHAR(1),
    PROD1000 VARCHAR2(20),
    PROD2000 VARCHAR2(20),
    PROD3000 VARCHAR2(20),
    PROD4000 VARCHAR2(20),
    STAT_000 CHAR(1),
    DATUMIPL DATE,
    USER_IPL VARCHAR2(30),
    constraint PK_KA000HED primary key (SIFRA000)
);

create or replace trigger BTKA000HED
before insert or update on KA000HED
for each row
begin
    :new.DATUMIPL := sysdate;
    :new.USER_IPL := user;
end;
/

grant select, insert, update, delete on KA000HED to ZEZEZE;

-- KG000SS0: vrednosti skupnih šifrantov
create table KG000SS0 (
    ID___000 NUMBER(10) not null,
    SIFRA000 VARCHAR2(10) not null,
    KLJUC000 VARCHAR2(20) not null,
    OPIS_000 VARCHAR2(80),
    OPIS1000 VARCHAR2(80),
    STAT_000 CHAR(1),
    DATUMIPL DATE,
    USER_IPL VARCHAR2(30),
    constraint PK_KG000SS0 primary key (ID___000)
);

create or replace trigger BTKG000SS0
before insert or update on KG000SS0
for each row
begin
    :new.DATUMIPL := sysdate;
    :new.USER_IPL := user;
end;
/

grant select, insert, update, delete on KG000SS0 to ZEZEZE;

-- KR031ORG: oddelki (organizacijske enote)
create table KR031ORG (
    SIFRA031 NUMBER(10) not null,
    CODE_031 VARCHAR2(10) not null,
    DESC_031 VARCHAR2(60),
    KRAJ_031 VARCHAR2(40),
    DATOD031 DATE,
    LEZIS031 NUMBER(5),
    ODSTO031 NUMBER(5,2),
    STAT_031 CHAR(1),
    DATUMIPL DATE,
    USER_IPL VARCHAR2(30),
    constraint PK_KR031ORG primary key (SIFRA031)
);

create or replace trigger BTKR031ORG
before insert or update on KR031ORG
for each row
begin
    :new.DATUMIPL := sysdate;
    :new.USER_IPL := user;
end;
/

grant select, insert, update, delete on KR031ORG to ZEZEZE;

-- KA900REP: obrazci
create table KA900REP (
    SIFRA900 NUMBER(10) not null,
    DESC_900 VARCHAR2(60),
    LEFT_900 NUMBER(5),
    TOP_900  NUMBER(5),
    RELX_900 NUMBER(5),
    RELY_900 NUMBER(5),
    SIFRAX03 NUMBER(10),
    CODE_900 VARCHAR2(10),
    CLASS900 VARCHAR2(20),
    NAME_900 VARCHAR2(40),
    ACTIV900 CHAR(1),
    NAME2900 VARCHAR2(40),
    PARAM900 VARCHAR2(200),
    STAT_900 CHAR(1),
    DATUMIPL DATE,
    USER_IPL VARCHAR2(30),
    constraint PK_KA900REP primary key (SIFRA900)
);

create or replace trigger BTKA900REP
before insert or update on KA900REP
for each row
begin
    :new.DATUMIPL := sysdate;
    :new.USER_IPL := user;
end;
/

grant select, insert, update, delete on KA900REP to ZEZEZE;

-- KA901RAT: polja obrazcev
create table KA901RAT (
    SIFRA901 NUMBER(10) not null,
    SIFRA900 NUMBER(10) not null,
    TYPE_901 VARCHAR2(2),
    AXISX901 NUMBER(5),
    AXISY901 NUMBER(5),
    LENG_901 NUMBER(5),
    PICT_901 VARCHAR2(30),
    FONT_901 VARCHAR2(30),
    COND_901 VARCHAR2(200),
    ORDIN901 NUMBER(5),
    DEFLT901 VARCHAR2(60),
    INFO901  VARCHAR2(200),
    DESC_901 VARCHAR2(60),
    RATID901 VARCHAR2(20),
    STAT_901 CHAR(1),
    DATUMIPL DATE,
    USER_IPL VARCHAR2(30),
    constraint PK_KA901RAT primary key (SIFRA901)
);

create or replace trigger BTKA901RAT
before insert or update on KA901RAT
for each row
begin
    :new.DATUMIPL := sysdate;
    :new.USER_IPL := user;
end;
/

grant select, insert, update, delete on KA901RAT to ZEZEZE;

-- KA902RPR: besedila in oznake obrazcev
create table KA902RPR (
    SIFRA902 NUMBER(10) not null,
    SIFRA900 NUMBER(10) not null,
    DESC_902 VARCHAR2(60),
    INIT_902 VARCHAR2(200),
    LEFT_902 NUMBER(5),
    TOP__902 NUMBER(5),
    RELX_902 NUMBER(5),
    RELY_902 NUMBER(5),
    STAT_902 CHAR(1),
    DATUMIPL DATE,
    USER_IPL VARCHAR2(30),
    constraint PK_KA902RPR primary key (SIFRA902)
);

create or replace trigger BTKA902RPR
before insert or update on KA902RPR
for each row
begin
    :new.DATUMIPL := sysdate;
    :new.USER_IPL := user;
end;
/

grant select, insert, update, delete on KA902RPR to ZEZEZE;

-- KA007PAR: definicije parametrov
create table KA007PAR (
    SIFRA007 NUMBER(10) not null,
    APP__007 VARCHAR2(10),
    CLASS007 VARCHAR2(20),
    ATTR_007 VARCHAR2(30),
    DESC_007 VARCHAR2(80),
    DEPEN007 VARCHAR2(10),
    PCODE007 VARCHAR2(20),
    DESCL007 VARCHAR2(200),
    STAT_007 CHAR(1),
    DATUMIPL DATE,
    USER_IPL VARCHAR2(30),
    constraint PK_KA007PAR primary key (SIFRA007)
);

create or replace trigger BTKA007PAR
before insert or update on KA007PAR
for each row
begin
    :new.DATUMIPL := sysdate;
    :new.USER_IPL := user;
end;
/

grant select, insert, update, delete on KA007PAR to ZEZEZE;

-- PR107PAR: vrednosti parametrov
create table PR107PAR (
    SIFRA107 NUMBER(10) not null,
    SIFRA007 NUMBER(10) not null,
    APP__007 VARCHAR2(10),
    CLASS007 VARCHAR2(20),
    ATTR_007 VARCHAR2(30),
    DEPEN107 VARCHAR2(10),
    WKSID107 VARCHAR2(20),
    SIFRAX31 NUMBER(10),
    USERDEF1 VARCHAR2(30),
    VAL1_107 VARCHAR2(200),
    TIP__X31 VARCHAR2(10),
    STAT_107 CHAR(1),
    DATUMIPL DATE,
    USER_IPL VARCHAR2(30),
    constraint PK_PR107PAR primary key (SIFRA107)
);

create or replace trigger BTPR107PAR
before insert or update on PR107PAR
for each row
begin
    :new.DATUMIPL := sysdate;
    :new.USER_IPL := user;
end;
/

grant select, insert, update, delete on PR107PAR to ZEZEZE;

-- PR207EXT: razširjene vrednosti parametrov
create table PR207EXT (
    SIFRA207 NUMBER(10) not null,
    SIFRA107 NUMBER(10) not null,
    VAL1_207 VARCHAR2(2000),
    STAT_207 CHAR(1),
    DATUMIPL DATE,
    USER_IPL VARCHAR2(30),
    constraint PK_PR207EXT primary key (SIFRA207)
);

create or replace trigger BTPR207EXT
before insert or update on PR207EXT
for each row
begin
    :new.DATUMIPL := sysdate;
    :new.USER_IPL := user;
end;
/

grant select, insert, update, delete on PR207EXT to ZEZEZE;

-- KA055HC0: katalog medicinskih podatkov (HC)
create table KA055HC0 (
    SIFRA055 NUMBER(10) not null,
    KONC_055 VARCHAR2(10),
    STRU_055 VARCHAR2(10),
    SIFRA000 VARCHAR2(10),
    TYPE_055 VARCHAR2(5),
    VALID055 VARCHAR2(5),
    DESC_055 VARCHAR2(80),
    STAT_055 CHAR(1),
    CODE_055 VARCHAR2(10) not null,
    INFO_055 VARCHAR2(2000),
    CRIT_055 VARCHAR2(40),
    COTX_055 VARCHAR2(40),
    COTXD055 VARCHAR2(40),
    COTXL055 NUMBER(5),
    DATUMIPL DATE,
    USER_IPL VARCHAR2(30),
    constraint PK_KA055HC0 primary key (SIFRA055)
);

create or replace trigger BTKA055HC0
before insert or update on KA055HC0
for each row
begin
    :new.DATUMIPL := sysdate;
    :new.USER_IPL := user;
end;
/

grant select, insert, update, delete on KA055HC0 to ZEZEZE;

-- I_XML_X03: definicije XML
create table I_XML_X03 (
    SIFRAX03 NUMBER(10) not null,
    TYPE_X03 VARCHAR2(10),
    XML__003 CLOB,
    STAT_X03 CHAR(1),
    DATUMIPL DATE,
    USER_IPL VARCHAR2(30),
    constraint PK_I_XML_X03 primary key (SIFRAX03)
);

create or replace trigger BTI_XML_X03
before insert or update on I_XML_X03
for each row
begin
    :new.DATUMIPL := sysdate;
    :new.USER_IPL := user;
end;
/

grant select, insert, update, delete on I_XML_X03 to ZEZEZE;

-- PR908CXR: analize medicinskih podatkov
create table PR908CXR (
    SIFRA908 NUMBER(10) not null,
    SIFRD908 NUMBER(10),
    SIFRA055 NUMBER(10),
    SIFRAX03 NUMBER(10),
    DESC_908 VARCHAR2(80),
    TYPE_908 VARCHAR2(10),
    FILTR908 VARCHAR2(200),
    DATE_908 DATE,
    STAT_908 CHAR(1),
    CODE_908 VARCHAR2(10),
    DATUMIPL DATE,
    USER_IPL VARCHAR2(30),
    constraint PK_PR908CXR primary key (SIFRA908)
);

create or replace trigger BTPR908CXR
before insert or update on PR908CXR
for each row
begin
    :new.DATUMIPL := sysdate;
    :new.USER_IPL := user;
end;
/

grant select, insert, update, delete on PR908CXR to ZEZEZE;

-- KA061GRP: grupe
create table KA061GRP (
    SIFRA061 NUMBER(10) not null,
    CODE_061 VARCHAR2(10),
    DESC_061 VARCHAR2(60),
    LEVEL231 VARCHAR2(5),
    EMPTY061 CHAR(1),
    TYPE_061 CHAR(1),
    STAT_061 CHAR(1),
    SIFRA038 NUMBER(10),
    DATUMIPL DATE,
    USER_IPL VARCHAR2(30),
    constraint PK_KA061GRP primary key (SIFRA061)
);

create or replace trigger BTKA061GRP
before insert or update on KA061GRP
for each row
begin
    :new.DATUMIPL := sysdate;
    :new.USER_IPL := user;
end;
/

grant select, insert, update, delete on KA061GRP to ZEZEZE;

-- KA060AK0: aktivnosti
create table KA060AK0 (
    SIFRA060 NUMBER(10) not null,
    CODE_060 VARCHAR2(10),
    SIFRA031 NUMBER(10),
    SIFR1061 VARCHAR2(10),
    TIP__060 VARCHAR2(5),
    OPIS_060 VARCHAR2(80),
    TIPIZ060 VARCHAR2(5),
    DOD__060 VARCHAR2(5),
    IZVID060 VARCHAR2(5),
    TRAJ_060 NUMBER(5),
    SOCT_060 VARCHAR2(5),
    CASE_060 VARCHAR2(5),
    SSIF_NE4 VARCHAR2(10),
    PREV_060 VARCHAR2(5),
    EXSTC060 VARCHAR2(10),
    STAT_060 CHAR(1),
    TR_TP060 NUMBER(5),
    TR_PA060 NUMBER(5),
    TRTPR060 NUMBER(5),
    TRTEX060 NUMBER(5),
    TRTAD060 NUMBER(5),
    TEZ__060 NUMBER(5),
    TTER_060 VARCHAR2(10),
    INFO_060 VARCHAR2(200),
    SIFR2060 VARCHAR2(10),
    DATUMIPL DATE,
    USER_IPL VARCHAR2(30),
    constraint PK_KA060AK0 primary key (SIFRA060)
);

create or replace trigger BTKA060AK0
before insert or update on KA060AK0
for each row
begin
    :new.DATUMIPL := sysdate;
    :new.USER_IPL := user;
end;
/

grant select, insert, update, delete on KA060AK0 to ZEZEZE;

-- PO061GRP: povezave grupa - aktivnost
create table PO061GRP (
    IDPO_061 NUMBER(10) not null,
    SIFRA061 NUMBER(10) not null,
    SIFRA060 NUMBER(10) not null,
    DATUMIPL DATE,
    USER_IPL VARCHAR2(30),
    constraint PK_PO061GRP primary key (IDPO_061)
);

create or replace trigger BTPO061GRP
before insert or update on PO061GRP
for each row
begin
    :new.DATUMIPL := sysdate;
    :new.USER_IPL := user;
end;
/

grant select, insert, update, delete on PO061GRP to ZEZEZE;

-- PO061SPG: povezave grupa - oddelek
create table PO061SPG (
    IDPO_061 NUMBER(10) not null,
    SIFRA061 NUMBER(10) not null,
    SIFRA031 NUMBER(10) not null,
    ORDR_061 VARCHAR2(5),
    PERF_061 VARCHAR2(5),
    LABG_061 VARCHAR2(10),
    DATUMIPL DATE,
    USER_IPL VARCHAR2(30),
    constraint PK_PO061SPG primary key (IDPO_061)
);

create or replace trigger BTPO061SPG
before insert or update on PO061SPG
for each row
begin
    :new.DATUMIPL := sysdate;
    :new.USER_IPL := user;
end;
/

grant select, insert, update, delete on PO061SPG to ZEZEZE;

-- PO065HC0: povezave grupa - HC
create table PO065HC0 (
    IDPO_065 NUMBER(10) not null,
    SIFRA061 NUMBER(10) not null,
    SIFRA055 NUMBER(10) not null,
    ORDIN065 VARCHAR2(5),
    CARD_065 VARCHAR2(5),
    DATUMIPL DATE,
    USER_IPL VARCHAR2(30),
    constraint PK_PO065HC0 primary key (IDPO_065)
);

create or replace trigger BTPO065HC0
before insert or update on PO065HC0
for each row
begin
    :new.DATUMIPL := sysdate;
    :new.USER_IPL := user;
end;
/

grant select, insert, update, delete on PO065HC0 to ZEZEZE;

-- PO055SHC: povezave HC - HC
create table PO055SHC (
    IDPO_055 NUMBER(10) not null,
    SIFRA055 NUMBER(10) not null,
    SIFNA055 NUMBER(10) not null,
    ORDIN055 VARCHAR2(5),
    CARD_055 VARCHAR2(5),
    DATUMIPL DATE,
    USER_IPL VARCHAR2(30),
    constraint PK_PO055SHC primary key (IDPO_055)
);

create or replace trigger BT055SHC
before insert or update on PO055SHC
for each row
begin
    :new.DATUMIPL := sysdate;
    :new.USER_IPL := user;
end;
/

grant select, insert, update, delete on PO055SHC to ZEZEZE;

-- KA010RES: artikli
create table KA010RES (
    SIFRA010 NUMBER(10) not null,
    CODE_010 VARCHAR2(10) not null,
    DESC_010 VARCHAR2(60),
    STAT_010 CHAR(1),
    DATUMIPL DATE,
    USER_IPL VARCHAR2(30),
    constraint PK_KA010RES primary key (SIFRA010)
);

create or replace trigger BTKA010RES
before insert or update on KA010RES
for each row
begin
    :new.DATUMIPL := sysdate;
    :new.USER_IPL := user;
end;
/

grant select, insert, update, delete on KA010RES to ZEZEZE;

-- PR170DK0: davčne stopnje
create table PR170DK0 (
    SIFRA170 NUMBER(10) not null,
    CODE_170 VARCHAR2(10) not null,
    DESC_170 VARCHAR2(60),
    STOP_170 NUMBER(5,2),
    STAT_170 CHAR(1),
    DATUMIPL DATE,
    USER_IPL VARCHAR2(30),
    constraint PK_PR170DK0 primary key (SIFRA170)
);

create or replace trigger BTPR170DK0
before insert or update on PR170DK0
for each row
begin
    :new.DATUMIPL := sysdate;
    :new.USER_IPL := user;
end;
/

grant select, insert, update, delete on PR170DK0 to ZEZEZE;

-- KA011NHC: storitve
create table KA011NHC (
    SIFRA011 NUMBER(10) not null,
    CODE_011 VARCHAR2(10) not null,
    TYPE_011 VARCHAR2(5),
    OPIS_011 VARCHAR2(80),
    SSIF_K05 VARCHAR2(10),
    KOL__011 NUMBER(5),
    SSIF_P23 VARCHAR2(10),
    SIFRA081 VARCHAR2(10),
    SSIF_P11 VARCHAR2(10),
    SSIF_Z07 VARCHAR2(10),
    SIFRA170 NUMBER(10),
    SSIF_Z17 VARCHAR2(10),
    COEF_011 NUMBER(8,2),
    SIFRA013 VARCHAR2(10),
    KONTO011 VARCHAR2(10),
    DATOD011 DATE,
    DATDO011 DATE,
    SSIF_Z68 VARCHAR2(10),
    SSIF_Z67 VARCHAR2(10),
    DODOP011 VARCHAR2(5),
    DEJOB011 VARCHAR2(5),
    SIFRA010 NUMBER(10),
    STAT_011 CHAR(1),
    DECL_011 VARCHAR2(40),
    SSIF_P20 VARCHAR2(10),
    INFO_011 VARCHAR2(200),
    DATUMIPL DATE,
    USER_IPL VARCHAR2(30),
    constraint PK_KA011NHC primary key (SIFRA011)
);

create or replace trigger BTKA011NHC
before insert or update on KA011NHC
for each row
begin
    :new.DATUMIPL := sysdate;
    :new.USER_IPL := user;
end;
/

grant select, insert, update, delete on KA011NHC to ZEZEZE;

-- KA062NHC: storitve aktivnosti
create table KA062NHC (
    SIFRA062 NUMBER(10) not null,
    SIFRA060 NUMBER(10) not null,
    SIFRA011 NUMBER(10) not null,
    KOL1_062 NUMBER(5),
    STAT_062 CHAR(1),
    OBV__110 VARCHAR2(5),
    DAY__231 VARCHAR2(5),
    TYPE_231 VARCHAR2(5),
    TYPES231 VARCHAR2(5),
    DATUMIPL DATE,
    USER_IPL VARCHAR2(30),
    constraint PK_KA062NHC primary key (SIFRA062)
);

create or replace trigger BTKA062NHC
before insert or update on KA062NHC
for each row
begin
    :new.DATUMIPL := sysdate;
    :new.USER_IPL := user;
end;
/

grant select, insert, update, delete on KA062NHC to ZEZEZE;

-- KA055LAB: laboratorijske nastavitve HC
create table KA055LAB (
    SIFRA055  NUMBER(10) not null,
    IZVID055  VARCHAR2(5),
    SSIF_GP1  VARCHAR2(10),
    REF__055  VARCHAR2(40),
    REFMI055  NUMBER(12,3),
    REFMA055  NUMBER(12,3),
    VRMIN055  NUMBER(12,3),
    VRMAX055  NUMBER(12,3),
    VRED_055  VARCHAR2(20),
    TOL__055  NUMBER(12,3),
    OPOZ_055  NUMBER(12,3),
    PREV_055  VARCHAR2(5),
    STIZP055  VARCHAR2(5),
    STDEC055  NUMBER(2),
    RESUL055  VARCHAR2(40),
    SIFRA031  NUMBER(10),
    SIFRA     NUMBER(10),
    INSTRU    NUMBER(10),
    INSTR     NUMBER(10),
    LAB       NUMBER(10),
    ULAB      NUMBER(10),
    TIP_IZPIS NUMBER(5),
    SK_IZPIS  NUMBER(5),
    RSIFRA    VARCHAR2(10),
    PIKE      NUMBER(5),
    RED       NUMBER(5),
    VKLOP     NUMBER(5),
    RMIMO055  NUMBER(12,3),
    RMAMO055  NUMBER(12,3),
    RMIZE055  NUMBER(12,3),
    RMAZE055  NUMBER(12,3),
    SIFRA069  NUMBER(10),
    DATUMIPL  DATE,
    USER_IPL  VARCHAR2(30),
    constraint PK_KA055LAB primary key (SIFRA055)
);

create or replace trigger BTKA055LAB
before insert or update on KA055LAB
for each row
begin
    :new.DATUMIPL := sysdate;
    :new.USER_IPL := user;
end;
/

grant select, insert, update, delete on KA055LAB to ZEZEZE;

-- KA062NHH: storitve HC
create table KA062NHH (
    SIFRA062 NUMBER(10) not null,
    SIFRA055 NUMBER(10) not null,
    SIFRA011 NUMBER(10) not null,
    KOL1_062 NUMBER(8,2),
    STAT_062 CHAR(1),
    DATUMIPL DATE,
    USER_IPL VARCHAR2(30),
    constraint PK_KA062NHH primary key (SIFRA062)
);

create or replace trigger BTKA062NHH
before insert or update on KA062NHH
for each row
begin
    :new.DATUMIPL := sysdate;
    :new.USER_IPL := user;
end;
/

grant select, insert, update, delete on KA062NHH to ZEZEZE;

-- KA023GRP: grupe 023
create table KA023GRP (
    SIFRA023 NUMBER(10) not null,
    CODE_023 VARCHAR2(10),
    DESC_023 VARCHAR2(60),
    TYPE_023 VARCHAR2(5),
    STAT_023 CHAR(1),
    USER_CRE VARCHAR2(30),
    DATUMCRE DATE,
    DATUMIPL DATE,
    USER_IPL VARCHAR2(30),
    constraint PK_KA023GRP primary key (SIFRA023)
);

create or replace trigger BTKA023GRP
before insert or update on KA023GRP
for each row
begin
    :new.DATUMIPL := sysdate;
    :new.USER_IPL := user;
end;
/

grant select, insert, update, delete on KA023GRP to ZEZEZE;

-- PO011HC0: povezave grupa 023 - HC
create table PO011HC0 (
    IDPO_011 NUMBER(10) not null,
    SIFRA023 NUMBER(10) not null,
    SIFRA055 NUMBER(10) not null,
    ORDIN011 NUMBER(5),
    CARD_011 NUMBER(5),
    INF__011 VARCHAR2(40),
    STAT_011 CHAR(1),
    USER_CRE VARCHAR2(30),
    DATUMCRE DATE,
    DATUMIPL DATE,
    USER_IPL VARCHAR2(30),
    constraint PK_PO011HC0 primary key (IDPO_011)
);

create or replace trigger BTPO011HC0
before insert or update on PO011HC0
for each row
begin
    :new.DATUMIPL := sysdate;
    :new.USER_IPL := user;
end;
/

grant select, insert, update, delete on PO011HC0 to ZEZEZE;

-- PO023GRP: povezave grupa 023 - storitev
create table PO023GRP (
    IDPO_023 NUMBER(10) not null,
    SIFRA023 NUMBER(10) not null,
    SIFRA011 NUMBER(10) not null,
    STAT_023 CHAR(1),
    USER_CRE VARCHAR2(30),
    DATUMCRE DATE,
    DATUMIPL DATE,
    USER_IPL VARCHAR2(30),
    constraint PK_PO023GRP primary key (IDPO_023)
);

create or replace trigger BTPO023GRP
before insert or update on PO023GRP
for each row
begin
    :new.DATUMIPL := sysdate;
    :new.USER_IPL := user;
end;
/

grant select, insert, update, delete on PO023GRP to ZEZEZE;

-- KA116PAL: palete
create table KA116PAL (
    SIFRA116 NUMBER(10) not null,
    CODE_116 VARCHAR2(10) not null,
    DESC_116 VARCHAR2(60),
    SERV_116 VARCHAR2(5),
    STAT_116 CHAR(1),
    SIFRA031 NUMBER(10),
    DATUMIPL DATE,
    USER_IPL VARCHAR2(30),
    constraint PK_KA116PAL primary key (SIFRA116)
);

create or replace trigger BTKA116PAL
before insert or update on KA116PAL
for each row
begin
    :new.DATUMIPL := sysdate;
    :new.USER_IPL := user;
end;
/

grant select, insert, update, delete on KA116PAL to ZEZEZE;

-- PO116NHC: povezave paleta - storitev
create table PO116NHC (
    IDPO_116 NUMBER(10) not null,
    SIFRA116 NUMBER(10) not null,
    SIFRA011 NUMBER(10) not null,
    DATUMIPL DATE,
    USER_IPL VARCHAR2(30),
    constraint PK_PO116NHC primary key (IDPO_116)
);

create or replace trigger BTPO116NHC
before insert or update on PO116NHC
for each row
begin
    :new.DATUMIPL := sysdate;
    :new.USER_IPL := user;
end;
/

grant select, insert, update, delete on PO116NHC to ZEZEZE;

-- Next numbers for the general refresh's NEXTVAL mode (structure files that name it).
create sequence SEQ_KR031ORG start with 1000;
