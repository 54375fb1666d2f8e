-- Demo rows of the installation IZVOR. Run as ZAMO after zamo.sql and zezeze.sql.
-- The source installation: the full set of code tables, departments, forms,
-- parameters, analyses, groups, pallets and services.
-- The row triggers are off while the rows go in, so that each row keeps the change
-- time and user written here.

alter trigger BTKA000HED disable;
alter trigger BTKG000SS0 disable;
alter trigger BTKR031ORG disable;
alter trigger BTKA900REP disable;
alter trigger BTKA901RAT disable;
alter trigger BTKA902RPR disable;
alter trigger BTKA007PAR disable;
alter trigger BTPR107PAR disable;
alter trigger BTPR207EXT disable;
alter trigger BTKA055HC0 disable;
alter trigger BTI_XML_X03 disable;
alter trigger BTPR908CXR disable;
alter trigger BTKA061GRP disable;
alter trigger BTKA060AK0 disable;
alter trigger BTPO061GRP disable;
alter trigger BTPO061SPG disable;
alter trigger BTPO065HC0 disable;
alter trigger BT055SHC disable;
alter trigger BTKA010RES disable;
alter trigger BTPR170DK0 disable;
alter trigger BTKA011NHC disable;
alter trigger BTKA062NHC disable;
alter trigger BTKA055LAB disable;
alter trigger BTKA062NHH disable;
alter trigger BTKA023GRP disable;
alter trigger BTPO011HC0 disable;
alter trigger BTPO023GRP disable;
alter trigger BTKA116PAL disable;
alter trigger BTPO116NHC disable;
alter trigger ZEZEZE.BTKC012CEN disable;

-- KR031ORG
insert into KR031ORG (SIFRA031, CODE_031, DESC_031, KRAJ_031, DATOD031, LEZIS031, ODSTO031, STAT_031, DATUMIPL, USER_IPL)
    values (1, 'INT', 'Interna klinika', 'Ljubljana', to_date('01.01.1995 00:00:00','DD.MM.YYYY HH24:MI:SS'), 120, 87.5, '1', to_date('15.01.2024 08:30:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KR031ORG (SIFRA031, CODE_031, DESC_031, KRAJ_031, DATOD031, LEZIS031, ODSTO031, STAT_031, DATUMIPL, USER_IPL)
    values (2, 'KIR', 'Kirurška klinika', 'Ljubljana', to_date('01.01.1995 00:00:00','DD.MM.YYYY HH24:MI:SS'), 150, 91.25, '1', to_date('15.01.2024 08:30:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KR031ORG (SIFRA031, CODE_031, DESC_031, KRAJ_031, DATOD031, LEZIS031, ODSTO031, STAT_031, DATUMIPL, USER_IPL)
    values (3, 'PED', 'Pediatrična klinika', 'Ljubljana', to_date('01.03.1998 00:00:00','DD.MM.YYYY HH24:MI:SS'), 80, 72.4, '1', to_date('02.02.2024 10:12:45','DD.MM.YYYY HH24:MI:SS'), 'MKRAJNC');
insert into KR031ORG (SIFRA031, CODE_031, DESC_031, KRAJ_031, DATOD031, LEZIS031, ODSTO031, STAT_031, DATUMIPL, USER_IPL)
    values (4, 'LAB', 'Centralni laboratorij', 'Ljubljana', to_date('01.01.1995 00:00:00','DD.MM.YYYY HH24:MI:SS'), NULL, NULL, '1', to_date('15.01.2024 08:30:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KR031ORG (SIFRA031, CODE_031, DESC_031, KRAJ_031, DATOD031, LEZIS031, ODSTO031, STAT_031, DATUMIPL, USER_IPL)
    values (5, 'RTG', 'Klinični inštitut za radiologijo', 'Ljubljana', to_date('01.06.2001 00:00:00','DD.MM.YYYY HH24:MI:SS'), NULL, NULL, '1', to_date('20.02.2024 14:05:10','DD.MM.YYYY HH24:MI:SS'), 'MKRAJNC');
insert into KR031ORG (SIFRA031, CODE_031, DESC_031, KRAJ_031, DATOD031, LEZIS031, ODSTO031, STAT_031, DATUMIPL, USER_IPL)
    values (6, 'NEV', 'Nevrološka klinika', 'Ljubljana', to_date('01.09.2003 00:00:00','DD.MM.YYYY HH24:MI:SS'), 60, 95.0, '1', to_date('15.01.2024 08:30:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KR031ORG (SIFRA031, CODE_031, DESC_031, KRAJ_031, DATOD031, LEZIS031, ODSTO031, STAT_031, DATUMIPL, USER_IPL)
    values (7, 'GIN', 'Ginekološka klinika', 'Ljubljana', to_date('01.01.1995 00:00:00','DD.MM.YYYY HH24:MI:SS'), 70, 68.75, '1', to_date('15.01.2024 08:30:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KR031ORG (SIFRA031, CODE_031, DESC_031, KRAJ_031, DATOD031, LEZIS031, ODSTO031, STAT_031, DATUMIPL, USER_IPL)
    values (8, 'ORL', 'Klinika za otorinolaringologijo', 'Ljubljana', to_date('01.01.1995 00:00:00','DD.MM.YYYY HH24:MI:SS'), 45, 81.3, '1', to_date('15.01.2024 08:30:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KR031ORG (SIFRA031, CODE_031, DESC_031, KRAJ_031, DATOD031, LEZIS031, ODSTO031, STAT_031, DATUMIPL, USER_IPL)
    values (9, 'OKU', 'Očesna klinika', 'Ljubljana', to_date('01.01.1995 00:00:00','DD.MM.YYYY HH24:MI:SS'), 40, 77.0, '1', to_date('15.01.2024 08:30:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KR031ORG (SIFRA031, CODE_031, DESC_031, KRAJ_031, DATOD031, LEZIS031, ODSTO031, STAT_031, DATUMIPL, USER_IPL)
    values (10, 'DER', 'Dermatovenerološka klinika', 'Ljubljana', to_date('01.01.1995 00:00:00','DD.MM.YYYY HH24:MI:SS'), 30, 55.5, '0', to_date('01.03.2024 09:00:00','DD.MM.YYYY HH24:MI:SS'), 'ŽPEČNIK');

-- KA000HED
insert into KA000HED (SIFRA000, DOL__000, DESC_000, TYPE_000, PROD1000, PROD2000, PROD3000, PROD4000, STAT_000, DATUMIPL, USER_IPL)
    values ('Z01', 1, 'Spol', 'S', 'BIS', 'AMB', NULL, NULL, '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA000HED (SIFRA000, DOL__000, DESC_000, TYPE_000, PROD1000, PROD2000, PROD3000, PROD4000, STAT_000, DATUMIPL, USER_IPL)
    values ('Z02', 3, 'Krvna skupina', 'S', 'BIS', 'LAB', 'TRANSF', NULL, '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA000HED (SIFRA000, DOL__000, DESC_000, TYPE_000, PROD1000, PROD2000, PROD3000, PROD4000, STAT_000, DATUMIPL, USER_IPL)
    values ('Z03', 1, 'Zakonski stan', 'S', 'BIS', NULL, NULL, NULL, '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA000HED (SIFRA000, DOL__000, DESC_000, TYPE_000, PROD1000, PROD2000, PROD3000, PROD4000, STAT_000, DATUMIPL, USER_IPL)
    values ('P10', 1, 'Način plačila', 'S', 'BIS', 'FAKT', NULL, NULL, '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA000HED (SIFRA000, DOL__000, DESC_000, TYPE_000, PROD1000, PROD2000, PROD3000, PROD4000, STAT_000, DATUMIPL, USER_IPL)
    values ('P11', 3, 'Vrsta zavarovanja', 'S', 'BIS', 'FAKT', NULL, NULL, '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA000HED (SIFRA000, DOL__000, DESC_000, TYPE_000, PROD1000, PROD2000, PROD3000, PROD4000, STAT_000, DATUMIPL, USER_IPL)
    values ('G34', 3, 'Občine', 'S', 'BIS', 'AMB', 'FAKT', 'STAT', '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA000HED (SIFRA000, DOL__000, DESC_000, TYPE_000, PROD1000, PROD2000, PROD3000, PROD4000, STAT_000, DATUMIPL, USER_IPL)
    values ('X01', 1, 'Interni statusi obravnave', 'I', 'BIS', NULL, NULL, NULL, '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA000HED (SIFRA000, DOL__000, DESC_000, TYPE_000, PROD1000, PROD2000, PROD3000, PROD4000, STAT_000, DATUMIPL, USER_IPL)
    values ('Z09', 2, 'Ukinjen šifrant poklicev', 'S', 'BIS', NULL, NULL, NULL, '0', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');

-- KG000SS0
insert into KG000SS0 (ID___000, SIFRA000, KLJUC000, OPIS_000, OPIS1000, STAT_000, DATUMIPL, USER_IPL)
    values (1, 'Z01', 'M', 'Moški', 'moški spol', '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KG000SS0 (ID___000, SIFRA000, KLJUC000, OPIS_000, OPIS1000, STAT_000, DATUMIPL, USER_IPL)
    values (2, 'Z01', 'Z', 'Ženski', 'ženski spol', '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KG000SS0 (ID___000, SIFRA000, KLJUC000, OPIS_000, OPIS1000, STAT_000, DATUMIPL, USER_IPL)
    values (3, 'Z01', 'N', 'Neznano', NULL, '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KG000SS0 (ID___000, SIFRA000, KLJUC000, OPIS_000, OPIS1000, STAT_000, DATUMIPL, USER_IPL)
    values (4, 'Z02', '0+', '0 Rh pozitivna', '0 Rh+', '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KG000SS0 (ID___000, SIFRA000, KLJUC000, OPIS_000, OPIS1000, STAT_000, DATUMIPL, USER_IPL)
    values (5, 'Z02', '0-', '0 Rh negativna', '0 Rh-', '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KG000SS0 (ID___000, SIFRA000, KLJUC000, OPIS_000, OPIS1000, STAT_000, DATUMIPL, USER_IPL)
    values (6, 'Z02', 'A+', 'A Rh pozitivna', 'A Rh+', '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KG000SS0 (ID___000, SIFRA000, KLJUC000, OPIS_000, OPIS1000, STAT_000, DATUMIPL, USER_IPL)
    values (7, 'Z02', 'A-', 'A Rh negativna', 'A Rh-', '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KG000SS0 (ID___000, SIFRA000, KLJUC000, OPIS_000, OPIS1000, STAT_000, DATUMIPL, USER_IPL)
    values (8, 'Z02', 'B+', 'B Rh pozitivna', 'B Rh+', '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KG000SS0 (ID___000, SIFRA000, KLJUC000, OPIS_000, OPIS1000, STAT_000, DATUMIPL, USER_IPL)
    values (9, 'Z02', 'B-', 'B Rh negativna', 'B Rh-', '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KG000SS0 (ID___000, SIFRA000, KLJUC000, OPIS_000, OPIS1000, STAT_000, DATUMIPL, USER_IPL)
    values (10, 'Z02', 'AB+', 'AB Rh pozitivna', 'AB Rh+', '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KG000SS0 (ID___000, SIFRA000, KLJUC000, OPIS_000, OPIS1000, STAT_000, DATUMIPL, USER_IPL)
    values (11, 'Z02', 'AB-', 'AB Rh negativna', 'AB Rh-', '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KG000SS0 (ID___000, SIFRA000, KLJUC000, OPIS_000, OPIS1000, STAT_000, DATUMIPL, USER_IPL)
    values (12, 'Z02', 'A2', 'A2 (podskupina)', NULL, '0', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KG000SS0 (ID___000, SIFRA000, KLJUC000, OPIS_000, OPIS1000, STAT_000, DATUMIPL, USER_IPL)
    values (13, 'Z03', 'S', 'Samski/samska', NULL, '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KG000SS0 (ID___000, SIFRA000, KLJUC000, OPIS_000, OPIS1000, STAT_000, DATUMIPL, USER_IPL)
    values (14, 'Z03', 'P', 'Poročen/poročena', NULL, '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KG000SS0 (ID___000, SIFRA000, KLJUC000, OPIS_000, OPIS1000, STAT_000, DATUMIPL, USER_IPL)
    values (15, 'Z03', 'L', 'Ločen/ločena', NULL, '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KG000SS0 (ID___000, SIFRA000, KLJUC000, OPIS_000, OPIS1000, STAT_000, DATUMIPL, USER_IPL)
    values (16, 'Z03', 'V', 'Vdovec/vdova', NULL, '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KG000SS0 (ID___000, SIFRA000, KLJUC000, OPIS_000, OPIS1000, STAT_000, DATUMIPL, USER_IPL)
    values (17, 'Z03', 'Z', 'Zunajzakonska skupnost', NULL, '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KG000SS0 (ID___000, SIFRA000, KLJUC000, OPIS_000, OPIS1000, STAT_000, DATUMIPL, USER_IPL)
    values (18, 'P10', 'G', 'Gotovina', NULL, '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KG000SS0 (ID___000, SIFRA000, KLJUC000, OPIS_000, OPIS1000, STAT_000, DATUMIPL, USER_IPL)
    values (19, 'P10', 'K', 'Plačilna kartica', NULL, '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KG000SS0 (ID___000, SIFRA000, KLJUC000, OPIS_000, OPIS1000, STAT_000, DATUMIPL, USER_IPL)
    values (20, 'P10', 'Z', 'Zavarovalnica', 'plačnik ZZZS ali dopolnilno', '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KG000SS0 (ID___000, SIFRA000, KLJUC000, OPIS_000, OPIS1000, STAT_000, DATUMIPL, USER_IPL)
    values (21, 'P10', 'N', 'Nakazilo na TRR', NULL, '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KG000SS0 (ID___000, SIFRA000, KLJUC000, OPIS_000, OPIS1000, STAT_000, DATUMIPL, USER_IPL)
    values (22, 'P11', 'OZZ', 'Obvezno zdravstveno zavarovanje', 'ZZZS', '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KG000SS0 (ID___000, SIFRA000, KLJUC000, OPIS_000, OPIS1000, STAT_000, DATUMIPL, USER_IPL)
    values (23, 'P11', 'DZZ', 'Dopolnilno zdravstveno zavarovanje', NULL, '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KG000SS0 (ID___000, SIFRA000, KLJUC000, OPIS_000, OPIS1000, STAT_000, DATUMIPL, USER_IPL)
    values (24, 'P11', 'SAM', 'Samoplačnik', NULL, '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KG000SS0 (ID___000, SIFRA000, KLJUC000, OPIS_000, OPIS1000, STAT_000, DATUMIPL, USER_IPL)
    values (25, 'G34', '061', 'Ljubljana', 'Osrednjeslovenska', '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KG000SS0 (ID___000, SIFRA000, KLJUC000, OPIS_000, OPIS1000, STAT_000, DATUMIPL, USER_IPL)
    values (26, 'G34', '070', 'Maribor', 'Podravska', '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KG000SS0 (ID___000, SIFRA000, KLJUC000, OPIS_000, OPIS1000, STAT_000, DATUMIPL, USER_IPL)
    values (27, 'G34', '050', 'Koper', 'Obalno-kraška', '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KG000SS0 (ID___000, SIFRA000, KLJUC000, OPIS_000, OPIS1000, STAT_000, DATUMIPL, USER_IPL)
    values (28, 'G34', '052', 'Kranj', 'Gorenjska', '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KG000SS0 (ID___000, SIFRA000, KLJUC000, OPIS_000, OPIS1000, STAT_000, DATUMIPL, USER_IPL)
    values (29, 'G34', '085', 'Novo mesto', 'Jugovzhodna Slovenija', '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KG000SS0 (ID___000, SIFRA000, KLJUC000, OPIS_000, OPIS1000, STAT_000, DATUMIPL, USER_IPL)
    values (30, 'G34', '011', 'Celje', 'Savinjska', '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KG000SS0 (ID___000, SIFRA000, KLJUC000, OPIS_000, OPIS1000, STAT_000, DATUMIPL, USER_IPL)
    values (31, 'G34', '080', 'Murska Sobota', 'Pomurska', '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KG000SS0 (ID___000, SIFRA000, KLJUC000, OPIS_000, OPIS1000, STAT_000, DATUMIPL, USER_IPL)
    values (32, 'G34', '112', 'Slovenj Gradec', 'Koroška', '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KG000SS0 (ID___000, SIFRA000, KLJUC000, OPIS_000, OPIS1000, STAT_000, DATUMIPL, USER_IPL)
    values (33, 'G34', '039', 'Ivančna Gorica', 'Osrednjeslovenska', '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KG000SS0 (ID___000, SIFRA000, KLJUC000, OPIS_000, OPIS1000, STAT_000, DATUMIPL, USER_IPL)
    values (34, 'G34', '122', 'Škofja Loka', 'Gorenjska', '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KG000SS0 (ID___000, SIFRA000, KLJUC000, OPIS_000, OPIS1000, STAT_000, DATUMIPL, USER_IPL)
    values (35, 'G34', '128', 'Tolmin', 'Goriška', '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KG000SS0 (ID___000, SIFRA000, KLJUC000, OPIS_000, OPIS1000, STAT_000, DATUMIPL, USER_IPL)
    values (36, 'G34', '183', 'Šempeter-Vrtojba', 'Goriška', '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KG000SS0 (ID___000, SIFRA000, KLJUC000, OPIS_000, OPIS1000, STAT_000, DATUMIPL, USER_IPL)
    values (37, 'X01', 'A', 'Aktivna obravnava', NULL, '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KG000SS0 (ID___000, SIFRA000, KLJUC000, OPIS_000, OPIS1000, STAT_000, DATUMIPL, USER_IPL)
    values (38, 'X01', 'Z', 'Zaključena obravnava', NULL, '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KG000SS0 (ID___000, SIFRA000, KLJUC000, OPIS_000, OPIS1000, STAT_000, DATUMIPL, USER_IPL)
    values (39, 'Z09', '01', 'Čevljar', NULL, '1', to_date('05.02.2024 11:20:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');

-- KA900REP
insert into KA900REP (SIFRA900, DESC_900, LEFT_900, TOP_900, RELX_900, RELY_900, SIFRAX03, CODE_900, CLASS900, NAME_900, ACTIV900, NAME2900, PARAM900, STAT_900, DATUMIPL, USER_IPL)
    values (40, 'Laboratorijski izvid', 10, 20, 0, 0, NULL, 'LABIZV', 'TfrmIzvid', 'izvid_lab', 'D', NULL, 'format=A4;kopij=1', '1', to_date('12.02.2024 09:45:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA900REP (SIFRA900, DESC_900, LEFT_900, TOP_900, RELX_900, RELY_900, SIFRAX03, CODE_900, CLASS900, NAME_900, ACTIV900, NAME2900, PARAM900, STAT_900, DATUMIPL, USER_IPL)
    values (41, 'Napotnica', 10, 15, 0, 0, NULL, 'NAPOT', 'TfrmNapotnica', 'napotnica', 'D', 'napotnica_kopija', 'format=A5', '1', to_date('12.02.2024 09:45:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA900REP (SIFRA900, DESC_900, LEFT_900, TOP_900, RELX_900, RELY_900, SIFRAX03, CODE_900, CLASS900, NAME_900, ACTIV900, NAME2900, PARAM900, STAT_900, DATUMIPL, USER_IPL)
    values (42, 'Odpustno pismo', 15, 20, 0, 0, NULL, 'ODPUST', 'TfrmOdpust', 'odpustnica', 'D', NULL, 'format=A4;glava=D', '1', to_date('12.02.2024 09:45:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA900REP (SIFRA900, DESC_900, LEFT_900, TOP_900, RELX_900, RELY_900, SIFRAX03, CODE_900, CLASS900, NAME_900, ACTIV900, NAME2900, PARAM900, STAT_900, DATUMIPL, USER_IPL)
    values (43, 'Recept', 5, 5, 0, 0, NULL, 'RECEPT', 'TfrmRecept', 'recept', 'D', NULL, 'format=A6', '1', to_date('12.02.2024 09:45:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA900REP (SIFRA900, DESC_900, LEFT_900, TOP_900, RELX_900, RELY_900, SIFRAX03, CODE_900, CLASS900, NAME_900, ACTIV900, NAME2900, PARAM900, STAT_900, DATUMIPL, USER_IPL)
    values (44, 'Delovni nalog za laboratorij', 10, 10, 2, 2, NULL, 'DNLAB', 'TfrmNalog', 'nalog_lab', 'N', NULL, NULL, '1', to_date('12.02.2024 09:45:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA900REP (SIFRA900, DESC_900, LEFT_900, TOP_900, RELX_900, RELY_900, SIFRAX03, CODE_900, CLASS900, NAME_900, ACTIV900, NAME2900, PARAM900, STAT_900, DATUMIPL, USER_IPL)
    values (45, 'Stari izvid (ukinjen)', 0, 0, 0, 0, NULL, 'STARI', 'TfrmIzvid', 'stari', 'N', NULL, NULL, '0', to_date('12.02.2024 09:45:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');

-- KA901RAT
insert into KA901RAT (SIFRA901, SIFRA900, TYPE_901, AXISX901, AXISY901, LENG_901, PICT_901, FONT_901, COND_901, ORDIN901, DEFLT901, INFO901, DESC_901, RATID901, STAT_901, DATUMIPL, USER_IPL)
    values (1, 40, 'C', 10, 30, 40, NULL, 'Arial,10', NULL, 1, NULL, 'Priimek in ime bolnika', 'Ime in priimek', 'PRIIMEK', '1', to_date('12.02.2024 09:45:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA901RAT (SIFRA901, SIFRA900, TYPE_901, AXISX901, AXISY901, LENG_901, PICT_901, FONT_901, COND_901, ORDIN901, DEFLT901, INFO901, DESC_901, RATID901, STAT_901, DATUMIPL, USER_IPL)
    values (2, 40, 'D', 120, 30, 10, 'dd.mm.yyyy', 'Arial,10', NULL, 2, NULL, NULL, 'Datum rojstva', 'DATROJ', '1', to_date('12.02.2024 09:45:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA901RAT (SIFRA901, SIFRA900, TYPE_901, AXISX901, AXISY901, LENG_901, PICT_901, FONT_901, COND_901, ORDIN901, DEFLT901, INFO901, DESC_901, RATID901, STAT_901, DATUMIPL, USER_IPL)
    values (3, 40, 'N', 10, 50, 12, '999999999999', 'Arial,10,B', NULL, 3, NULL, 'Enolična številka izvida', 'Številka izvida', 'STIZV', '1', to_date('12.02.2024 09:45:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA901RAT (SIFRA901, SIFRA900, TYPE_901, AXISX901, AXISY901, LENG_901, PICT_901, FONT_901, COND_901, ORDIN901, DEFLT901, INFO901, DESC_901, RATID901, STAT_901, DATUMIPL, USER_IPL)
    values (4, 40, 'C', 10, 70, 60, NULL, 'Courier New,9', 'STATUS=''Z''', 4, '/', 'Opomba laboratorija', 'Opomba', 'OPOMBA', '1', to_date('12.02.2024 09:45:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA901RAT (SIFRA901, SIFRA900, TYPE_901, AXISX901, AXISY901, LENG_901, PICT_901, FONT_901, COND_901, ORDIN901, DEFLT901, INFO901, DESC_901, RATID901, STAT_901, DATUMIPL, USER_IPL)
    values (5, 41, 'C', 10, 20, 40, NULL, 'Arial,10', NULL, 1, NULL, NULL, 'Ime in priimek', 'PRIIMEK', '1', to_date('12.02.2024 09:45:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA901RAT (SIFRA901, SIFRA900, TYPE_901, AXISX901, AXISY901, LENG_901, PICT_901, FONT_901, COND_901, ORDIN901, DEFLT901, INFO901, DESC_901, RATID901, STAT_901, DATUMIPL, USER_IPL)
    values (6, 41, 'C', 10, 35, 9, '999999999', 'Arial,10', NULL, 2, NULL, 'Številka kartice zdravstvenega zavarovanja', 'ZZZS številka', 'KZZ', '1', to_date('12.02.2024 09:45:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA901RAT (SIFRA901, SIFRA900, TYPE_901, AXISX901, AXISY901, LENG_901, PICT_901, FONT_901, COND_901, ORDIN901, DEFLT901, INFO901, DESC_901, RATID901, STAT_901, DATUMIPL, USER_IPL)
    values (7, 41, 'C', 10, 50, 80, NULL, 'Arial,10', NULL, 3, NULL, NULL, 'Razlog napotitve', 'RAZLOG', '1', to_date('12.02.2024 09:45:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA901RAT (SIFRA901, SIFRA900, TYPE_901, AXISX901, AXISY901, LENG_901, PICT_901, FONT_901, COND_901, ORDIN901, DEFLT901, INFO901, DESC_901, RATID901, STAT_901, DATUMIPL, USER_IPL)
    values (8, 42, 'C', 15, 25, 40, NULL, 'Times New Roman,11', NULL, 1, NULL, NULL, 'Bolnik', 'PRIIMEK', '1', to_date('12.02.2024 09:45:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA901RAT (SIFRA901, SIFRA900, TYPE_901, AXISX901, AXISY901, LENG_901, PICT_901, FONT_901, COND_901, ORDIN901, DEFLT901, INFO901, DESC_901, RATID901, STAT_901, DATUMIPL, USER_IPL)
    values (9, 42, 'M', 15, 40, 2000, NULL, 'Times New Roman,11', NULL, 2, NULL, 'Epikriza zdravljenja', 'Epikriza', 'EPIKRIZA', '1', to_date('12.02.2024 09:45:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA901RAT (SIFRA901, SIFRA900, TYPE_901, AXISX901, AXISY901, LENG_901, PICT_901, FONT_901, COND_901, ORDIN901, DEFLT901, INFO901, DESC_901, RATID901, STAT_901, DATUMIPL, USER_IPL)
    values (10, 43, 'C', 5, 10, 40, NULL, 'Arial,8', NULL, 1, NULL, NULL, 'Zdravilo', 'ZDRAVILO', '1', to_date('12.02.2024 09:45:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA901RAT (SIFRA901, SIFRA900, TYPE_901, AXISX901, AXISY901, LENG_901, PICT_901, FONT_901, COND_901, ORDIN901, DEFLT901, INFO901, DESC_901, RATID901, STAT_901, DATUMIPL, USER_IPL)
    values (11, 43, 'N', 5, 20, 3, '999', 'Arial,8', NULL, 2, '1', NULL, 'Število škatel', 'KOLICINA', '1', to_date('12.02.2024 09:45:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA901RAT (SIFRA901, SIFRA900, TYPE_901, AXISX901, AXISY901, LENG_901, PICT_901, FONT_901, COND_901, ORDIN901, DEFLT901, INFO901, DESC_901, RATID901, STAT_901, DATUMIPL, USER_IPL)
    values (12, 44, 'C', 10, 10, 20, NULL, 'Arial,9', NULL, 1, NULL, NULL, 'Naročnik', 'NAROCNIK', '1', to_date('12.02.2024 09:45:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA901RAT (SIFRA901, SIFRA900, TYPE_901, AXISX901, AXISY901, LENG_901, PICT_901, FONT_901, COND_901, ORDIN901, DEFLT901, INFO901, DESC_901, RATID901, STAT_901, DATUMIPL, USER_IPL)
    values (13, 45, 'C', 0, 0, 10, NULL, NULL, NULL, 1, NULL, NULL, 'Staro polje', 'STARO', '0', to_date('12.02.2024 09:45:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');

-- KA902RPR
insert into KA902RPR (SIFRA902, SIFRA900, DESC_902, INIT_902, LEFT_902, TOP__902, RELX_902, RELY_902, STAT_902, DATUMIPL, USER_IPL)
    values (1, 40, 'Naslov', 'LABORATORIJSKI IZVID', 200, 10, 0, 0, '1', to_date('12.02.2024 09:45:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA902RPR (SIFRA902, SIFRA900, DESC_902, INIT_902, LEFT_902, TOP__902, RELX_902, RELY_902, STAT_902, DATUMIPL, USER_IPL)
    values (2, 40, 'Podpis', 'Odgovorni zdravnik: ________________', 10, 270, 0, 0, '1', to_date('12.02.2024 09:45:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA902RPR (SIFRA902, SIFRA900, DESC_902, INIT_902, LEFT_902, TOP__902, RELX_902, RELY_902, STAT_902, DATUMIPL, USER_IPL)
    values (3, 40, 'Noga', 'Univerzitetni klinični center Ljubljana, Zaloška cesta 2', 10, 285, 0, 0, '1', to_date('12.02.2024 09:45:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA902RPR (SIFRA902, SIFRA900, DESC_902, INIT_902, LEFT_902, TOP__902, RELX_902, RELY_902, STAT_902, DATUMIPL, USER_IPL)
    values (4, 41, 'Naslov', 'NAPOTNICA', 150, 5, 0, 0, '1', to_date('12.02.2024 09:45:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA902RPR (SIFRA902, SIFRA900, DESC_902, INIT_902, LEFT_902, TOP__902, RELX_902, RELY_902, STAT_902, DATUMIPL, USER_IPL)
    values (5, 41, 'Podpis', 'Žig in podpis zdravnika', 120, 130, 0, 0, '1', to_date('12.02.2024 09:45:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA902RPR (SIFRA902, SIFRA900, DESC_902, INIT_902, LEFT_902, TOP__902, RELX_902, RELY_902, STAT_902, DATUMIPL, USER_IPL)
    values (6, 42, 'Naslov', 'ODPUSTNO PISMO', 180, 10, 0, 0, '1', to_date('12.02.2024 09:45:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA902RPR (SIFRA902, SIFRA900, DESC_902, INIT_902, LEFT_902, TOP__902, RELX_902, RELY_902, STAT_902, DATUMIPL, USER_IPL)
    values (7, 43, 'Naslov', 'RECEPT', 60, 2, 0, 0, '1', to_date('12.02.2024 09:45:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA902RPR (SIFRA902, SIFRA900, DESC_902, INIT_902, LEFT_902, TOP__902, RELX_902, RELY_902, STAT_902, DATUMIPL, USER_IPL)
    values (8, 44, 'Naslov', 'DELOVNI NALOG', 100, 5, 0, 0, '1', to_date('12.02.2024 09:45:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');

-- KA007PAR
insert into KA007PAR (SIFRA007, APP__007, CLASS007, ATTR_007, DESC_007, DEPEN007, PCODE007, DESCL007, STAT_007, DATUMIPL, USER_IPL)
    values (1, 'BIS', 'LAB', 'IZPIS_GLAVA', 'Glava laboratorijskega izvida', '0000', 'LAB01', 'Besedilo, ki se izpiše v glavi vsakega izvida.', '1', to_date('20.02.2024 16:00:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA007PAR (SIFRA007, APP__007, CLASS007, ATTR_007, DESC_007, DEPEN007, PCODE007, DESCL007, STAT_007, DATUMIPL, USER_IPL)
    values (2, 'BIS', 'LAB', 'ENOTE_SI', 'Rezultati v enotah SI', '0000', 'LAB02', NULL, '1', to_date('20.02.2024 16:00:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA007PAR (SIFRA007, APP__007, CLASS007, ATTR_007, DESC_007, DEPEN007, PCODE007, DESCL007, STAT_007, DATUMIPL, USER_IPL)
    values (3, 'BIS', 'SPL', 'JEZIK', 'Jezik uporabniškega vmesnika', '0000', 'SPL01', 'sl - slovenščina, en - angleščina', '1', to_date('20.02.2024 16:00:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA007PAR (SIFRA007, APP__007, CLASS007, ATTR_007, DESC_007, DEPEN007, PCODE007, DESCL007, STAT_007, DATUMIPL, USER_IPL)
    values (4, 'BIS', 'SPL', 'VALUTA', 'Privzeta valuta', '0000', 'SPL02', NULL, '1', to_date('20.02.2024 16:00:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA007PAR (SIFRA007, APP__007, CLASS007, ATTR_007, DESC_007, DEPEN007, PCODE007, DESCL007, STAT_007, DATUMIPL, USER_IPL)
    values (5, 'BIS', 'BOL', 'ODPUST_URA', 'Privzeta ura odpusta', '0000', 'BOL01', 'Ura, ki se ponudi ob odpustu bolnika.', '1', to_date('20.02.2024 16:00:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA007PAR (SIFRA007, APP__007, CLASS007, ATTR_007, DESC_007, DEPEN007, PCODE007, DESCL007, STAT_007, DATUMIPL, USER_IPL)
    values (6, 'BIS', 'BOL', 'STARO_POLJE', 'Ukinjen parameter', '0000', 'BOL99', NULL, '0', to_date('20.02.2024 16:00:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');

-- PR107PAR
insert into PR107PAR (SIFRA107, SIFRA007, APP__007, CLASS007, ATTR_007, DEPEN107, WKSID107, SIFRAX31, USERDEF1, VAL1_107, TIP__X31, STAT_107, DATUMIPL, USER_IPL)
    values (101, 1, 'BIS', 'LAB', 'IZPIS_GLAVA', '0000', NULL, NULL, NULL, 'UNIVERZITETNI KLINIČNI CENTER LJUBLJANA', 'C', '1', to_date('20.02.2024 16:00:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PR107PAR (SIFRA107, SIFRA007, APP__007, CLASS007, ATTR_007, DEPEN107, WKSID107, SIFRAX31, USERDEF1, VAL1_107, TIP__X31, STAT_107, DATUMIPL, USER_IPL)
    values (102, 1, 'BIS', 'LAB', 'IZPIS_GLAVA', '0001', 'LAB-PC01', NULL, NULL, 'Centralni laboratorij - Zaloška cesta 2', 'C', '1', to_date('20.02.2024 16:00:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PR107PAR (SIFRA107, SIFRA007, APP__007, CLASS007, ATTR_007, DEPEN107, WKSID107, SIFRAX31, USERDEF1, VAL1_107, TIP__X31, STAT_107, DATUMIPL, USER_IPL)
    values (103, 2, 'BIS', 'LAB', 'ENOTE_SI', '0000', NULL, NULL, NULL, 'D', 'L', '1', to_date('20.02.2024 16:00:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PR107PAR (SIFRA107, SIFRA007, APP__007, CLASS007, ATTR_007, DEPEN107, WKSID107, SIFRAX31, USERDEF1, VAL1_107, TIP__X31, STAT_107, DATUMIPL, USER_IPL)
    values (104, 3, 'BIS', 'SPL', 'JEZIK', '0000', NULL, NULL, NULL, 'sl', 'C', '1', to_date('20.02.2024 16:00:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PR107PAR (SIFRA107, SIFRA007, APP__007, CLASS007, ATTR_007, DEPEN107, WKSID107, SIFRAX31, USERDEF1, VAL1_107, TIP__X31, STAT_107, DATUMIPL, USER_IPL)
    values (105, 3, 'BIS', 'SPL', 'JEZIK', '0100', NULL, NULL, 'JNOVAK', 'en', 'C', '1', to_date('20.02.2024 16:00:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PR107PAR (SIFRA107, SIFRA007, APP__007, CLASS007, ATTR_007, DEPEN107, WKSID107, SIFRAX31, USERDEF1, VAL1_107, TIP__X31, STAT_107, DATUMIPL, USER_IPL)
    values (106, 4, 'BIS', 'SPL', 'VALUTA', '0000', NULL, NULL, NULL, 'EUR', 'C', '1', to_date('20.02.2024 16:00:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PR107PAR (SIFRA107, SIFRA007, APP__007, CLASS007, ATTR_007, DEPEN107, WKSID107, SIFRAX31, USERDEF1, VAL1_107, TIP__X31, STAT_107, DATUMIPL, USER_IPL)
    values (107, 5, 'BIS', 'BOL', 'ODPUST_URA', '0000', NULL, NULL, NULL, '10:00', 'C', '1', to_date('20.02.2024 16:00:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PR107PAR (SIFRA107, SIFRA007, APP__007, CLASS007, ATTR_007, DEPEN107, WKSID107, SIFRAX31, USERDEF1, VAL1_107, TIP__X31, STAT_107, DATUMIPL, USER_IPL)
    values (108, 5, 'BIS', 'BOL', 'ODPUST_URA', '0200', 'ODD-KIR', 12, NULL, '12:00', 'C', '1', to_date('20.02.2024 16:00:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');

-- PR207EXT
insert into PR207EXT (SIFRA207, SIFRA107, VAL1_207, STAT_207, DATUMIPL, USER_IPL)
    values (201, 101, 'Zaloška cesta 2, 1000 Ljubljana; tel. 01 522 50 50', '1', to_date('20.02.2024 16:00:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PR207EXT (SIFRA207, SIFRA107, VAL1_207, STAT_207, DATUMIPL, USER_IPL)
    values (202, 102, 'Vodja: prim. Marija Žagar, dr. med.', '1', to_date('20.02.2024 16:00:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PR207EXT (SIFRA207, SIFRA107, VAL1_207, STAT_207, DATUMIPL, USER_IPL)
    values (203, 106, 'Simbol: €; decimalna vejica', '1', to_date('20.02.2024 16:00:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');

-- KA055HC0
insert into KA055HC0 (SIFRA055, KONC_055, STRU_055, SIFRA000, TYPE_055, VALID055, DESC_055, STAT_055, CODE_055, INFO_055, CRIT_055, COTX_055, COTXD055, COTXL055, DATUMIPL, USER_IPL)
    values (1, 'g/L', 'KKS', 'Z05', 'N', 'D', 'Hemoglobin', '1', 'HB', 'Koncentracija hemoglobina v polni krvi.
Odvzem: venska kri (K3EDTA).', '<70 ali >200', NULL, NULL, 3, to_date('18.01.2024 07:55:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA055HC0 (SIFRA055, KONC_055, STRU_055, SIFRA000, TYPE_055, VALID055, DESC_055, STAT_055, CODE_055, INFO_055, CRIT_055, COTX_055, COTXD055, COTXL055, DATUMIPL, USER_IPL)
    values (2, '10^9/L', 'KKS', 'Z05', 'N', 'D', 'Levkociti', '1', 'L', 'Število levkocitov.', '<1 ali >50', NULL, NULL, 1, to_date('18.01.2024 07:55:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA055HC0 (SIFRA055, KONC_055, STRU_055, SIFRA000, TYPE_055, VALID055, DESC_055, STAT_055, CODE_055, INFO_055, CRIT_055, COTX_055, COTXD055, COTXL055, DATUMIPL, USER_IPL)
    values (3, '10^12/L', 'KKS', 'Z05', 'N', 'D', 'Eritrociti', '1', 'E', 'Število eritrocitov.', NULL, NULL, NULL, 2, to_date('18.01.2024 07:55:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA055HC0 (SIFRA055, KONC_055, STRU_055, SIFRA000, TYPE_055, VALID055, DESC_055, STAT_055, CODE_055, INFO_055, CRIT_055, COTX_055, COTXD055, COTXL055, DATUMIPL, USER_IPL)
    values (4, '10^9/L', 'KKS', 'Z05', 'N', 'D', 'Trombociti', '1', 'TRO', 'Število trombocitov.', '<20', NULL, NULL, 0, to_date('18.01.2024 07:55:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA055HC0 (SIFRA055, KONC_055, STRU_055, SIFRA000, TYPE_055, VALID055, DESC_055, STAT_055, CODE_055, INFO_055, CRIT_055, COTX_055, COTXD055, COTXL055, DATUMIPL, USER_IPL)
    values (5, NULL, NULL, NULL, 'P', 'D', 'Kompletna krvna slika', '1', 'KKS', 'Sestavljena preiskava: HB, L, E, TRO.', NULL, NULL, NULL, NULL, to_date('18.01.2024 07:55:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA055HC0 (SIFRA055, KONC_055, STRU_055, SIFRA000, TYPE_055, VALID055, DESC_055, STAT_055, CODE_055, INFO_055, CRIT_055, COTX_055, COTXD055, COTXL055, DATUMIPL, USER_IPL)
    values (6, 'mmol/L', 'BIO', 'Z05', 'N', 'D', 'Glukoza', '1', 'GLU', 'Glukoza na tešče v serumu.
Vrednost nad 7,0 mmol/L ponovi.', '<2,5 ali >25', NULL, NULL, 1, to_date('22.02.2024 13:40:12','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA055HC0 (SIFRA055, KONC_055, STRU_055, SIFRA000, TYPE_055, VALID055, DESC_055, STAT_055, CODE_055, INFO_055, CRIT_055, COTX_055, COTXD055, COTXL055, DATUMIPL, USER_IPL)
    values (7, 'mmol/L', 'LIP', 'Z05', 'N', 'D', 'Holesterol', '1', 'HOL', 'Skupni holesterol v serumu.', NULL, NULL, NULL, 1, to_date('22.02.2024 13:40:12','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA055HC0 (SIFRA055, KONC_055, STRU_055, SIFRA000, TYPE_055, VALID055, DESC_055, STAT_055, CODE_055, INFO_055, CRIT_055, COTX_055, COTXD055, COTXL055, DATUMIPL, USER_IPL)
    values (8, 'mmol/L', 'LIP', 'Z05', 'N', 'D', 'HDL holesterol', '1', 'HDL', NULL, NULL, NULL, NULL, 2, to_date('22.02.2024 13:40:12','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA055HC0 (SIFRA055, KONC_055, STRU_055, SIFRA000, TYPE_055, VALID055, DESC_055, STAT_055, CODE_055, INFO_055, CRIT_055, COTX_055, COTXD055, COTXL055, DATUMIPL, USER_IPL)
    values (9, 'mmol/L', 'LIP', 'Z05', 'N', 'D', 'LDL holesterol', '1', 'LDL', 'Izračunan po Friedewaldu.', NULL, NULL, NULL, 2, to_date('22.02.2024 13:40:12','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA055HC0 (SIFRA055, KONC_055, STRU_055, SIFRA000, TYPE_055, VALID055, DESC_055, STAT_055, CODE_055, INFO_055, CRIT_055, COTX_055, COTXD055, COTXL055, DATUMIPL, USER_IPL)
    values (10, NULL, NULL, NULL, 'P', 'D', 'Lipidogram', '1', 'LIP', 'Sestavljena preiskava: HOL, HDL, LDL.', NULL, NULL, NULL, NULL, to_date('22.02.2024 13:40:12','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA055HC0 (SIFRA055, KONC_055, STRU_055, SIFRA000, TYPE_055, VALID055, DESC_055, STAT_055, CODE_055, INFO_055, CRIT_055, COTX_055, COTXD055, COTXL055, DATUMIPL, USER_IPL)
    values (11, 'µmol/L', 'BIO', 'Z05', 'N', 'D', 'Kreatinin', '1', 'KREA', 'Kreatinin v serumu (encimska metoda).', NULL, NULL, NULL, 0, to_date('22.02.2024 13:40:12','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA055HC0 (SIFRA055, KONC_055, STRU_055, SIFRA000, TYPE_055, VALID055, DESC_055, STAT_055, CODE_055, INFO_055, CRIT_055, COTX_055, COTXD055, COTXL055, DATUMIPL, USER_IPL)
    values (12, 'mg/L', 'BIO', 'Z05', 'N', 'D', 'C-reaktivni protein', '1', 'CRP', NULL, '>200', NULL, NULL, 0, to_date('22.02.2024 13:40:12','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA055HC0 (SIFRA055, KONC_055, STRU_055, SIFRA000, TYPE_055, VALID055, DESC_055, STAT_055, CODE_055, INFO_055, CRIT_055, COTX_055, COTXD055, COTXL055, DATUMIPL, USER_IPL)
    values (13, 'mIU/L', 'HOR', 'Z05', 'N', 'D', 'Tirotropin', '1', 'TSH', 'Ščitnico stimulirajoči hormon.', NULL, NULL, NULL, 2, to_date('22.02.2024 13:40:12','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA055HC0 (SIFRA055, KONC_055, STRU_055, SIFRA000, TYPE_055, VALID055, DESC_055, STAT_055, CODE_055, INFO_055, CRIT_055, COTX_055, COTXD055, COTXL055, DATUMIPL, USER_IPL)
    values (14, 'g', 'POR', 'Z05', 'N', 'D', 'Porodna teža', '1', 'PORT', 'Teža novorojenčka ob rojstvu.', NULL, NULL, NULL, 0, to_date('22.02.2024 13:40:12','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA055HC0 (SIFRA055, KONC_055, STRU_055, SIFRA000, TYPE_055, VALID055, DESC_055, STAT_055, CODE_055, INFO_055, CRIT_055, COTX_055, COTXD055, COTXL055, DATUMIPL, USER_IPL)
    values (15, 'kg/m2', 'ANT', 'Z05', 'N', 'D', 'Indeks telesne mase', '1', 'BMI', 'ITM = teža (kg) / kvadrat višine (m).', NULL, NULL, NULL, 1, to_date('22.02.2024 13:40:12','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA055HC0 (SIFRA055, KONC_055, STRU_055, SIFRA000, TYPE_055, VALID055, DESC_055, STAT_055, CODE_055, INFO_055, CRIT_055, COTX_055, COTXD055, COTXL055, DATUMIPL, USER_IPL)
    values (16, 'mmHg', 'VIT', 'Z05', 'N', 'D', 'Krvni tlak', '1', 'RR', 'Sistolični/diastolični tlak.', NULL, NULL, NULL, 0, to_date('22.02.2024 13:40:12','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');

-- I_XML_X03
insert into I_XML_X03 (SIFRAX03, TYPE_X03, XML__003, STAT_X03, DATUMIPL, USER_IPL)
    values (1, 'ANALIZA', '<?xml version="1.0" encoding="UTF-8"?>
<analiza koda="POR" naziv="Porodniški podatki">
  <parameter koda="PORT" naziv="Porodna teža" enota="g"/>
  <parameter koda="PORD" naziv="Porodna dolžina" enota="cm"/>
  <parameter koda="APGAR" naziv="Ocena po Apgarjevi" enota=""/>
</analiza>', '1', to_date('01.03.2024 10:00:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into I_XML_X03 (SIFRAX03, TYPE_X03, XML__003, STAT_X03, DATUMIPL, USER_IPL)
    values (2, 'ANALIZA', '<?xml version="1.0" encoding="UTF-8"?>
<analiza koda="AND" naziv="Antropometrični podatki">
  <parameter koda="BMI" naziv="Indeks telesne mase" enota="kg/m2"/>
  <parameter koda="TEZA" naziv="Telesna teža" enota="kg"/>
  <parameter koda="VISINA" naziv="Telesna višina" enota="cm"/>
</analiza>', '1', to_date('01.03.2024 10:00:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into I_XML_X03 (SIFRAX03, TYPE_X03, XML__003, STAT_X03, DATUMIPL, USER_IPL)
    values (3, 'ANALIZA', '<?xml version="1.0" encoding="UTF-8"?>
<analiza koda="BOD" naziv="Vitalni znaki">
  <parameter koda="RR" naziv="Krvni tlak" enota="mmHg"/>
  <parameter koda="PULZ" naziv="Srčni utrip" enota="/min"/>
  <parameter koda="TEMP" naziv="Telesna temperatura" enota="°C"/>
</analiza>', '1', to_date('01.03.2024 10:00:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into I_XML_X03 (SIFRAX03, TYPE_X03, XML__003, STAT_X03, DATUMIPL, USER_IPL)
    values (4, 'ANALIZA', '<?xml version="1.0" encoding="UTF-8"?>
<analiza koda="LIP" naziv="Lipidni profil - trend">
  <parameter koda="HOL" naziv="Holesterol" enota="mmol/L"/>
  <parameter koda="HDL" naziv="HDL holesterol" enota="mmol/L"/>
  <parameter koda="LDL" naziv="LDL holesterol" enota="mmol/L"/>
  <parameter koda="TRIG" naziv="Trigliceridi" enota="mmol/L"/>
  <pravilo zap="1">Če je vrednost izven referenčnega območja, označi rezultat in obvesti lečečega zdravnika (pravilo 1).</pravilo>
  <pravilo zap="2">Če je vrednost izven referenčnega območja, označi rezultat in obvesti lečečega zdravnika (pravilo 2).</pravilo>
  <pravilo zap="3">Če je vrednost izven referenčnega območja, označi rezultat in obvesti lečečega zdravnika (pravilo 3).</pravilo>
  <pravilo zap="4">Če je vrednost izven referenčnega območja, označi rezultat in obvesti lečečega zdravnika (pravilo 4).</pravilo>
  <pravilo zap="5">Če je vrednost izven referenčnega območja, označi rezultat in obvesti lečečega zdravnika (pravilo 5).</pravilo>
  <pravilo zap="6">Če je vrednost izven referenčnega območja, označi rezultat in obvesti lečečega zdravnika (pravilo 6).</pravilo>
  <pravilo zap="7">Če je vrednost izven referenčnega območja, označi rezultat in obvesti lečečega zdravnika (pravilo 7).</pravilo>
  <pravilo zap="8">Če je vrednost izven referenčnega območja, označi rezultat in obvesti lečečega zdravnika (pravilo 8).</pravilo>
  <pravilo zap="9">Če je vrednost izven referenčnega območja, označi rezultat in obvesti lečečega zdravnika (pravilo 9).</pravilo>
  <pravilo zap="10">Če je vrednost izven referenčnega območja, označi rezultat in obvesti lečečega zdravnika (pravilo 10).</pravilo>
  <pravilo zap="11">Če je vrednost izven referenčnega območja, označi rezultat in obvesti lečečega zdravnika (pravilo 11).</pravilo>
  <pravilo zap="12">Če je vrednost izven referenčnega območja, označi rezultat in obvesti lečečega zdravnika (pravilo 12).</pravilo>
</analiza>', '1', to_date('01.03.2024 10:00:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into I_XML_X03 (SIFRAX03, TYPE_X03, XML__003, STAT_X03, DATUMIPL, USER_IPL)
    values (5, 'OSNUTEK', '<analiza koda="" naziv="Osnutek"/>', '1', to_date('01.03.2024 10:00:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into I_XML_X03 (SIFRAX03, TYPE_X03, XML__003, STAT_X03, DATUMIPL, USER_IPL)
    values (6, 'ANALIZA', '<analiza koda="OLD" naziv="Ukinjena"/>', '0', to_date('01.03.2024 10:00:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');

-- PR908CXR
insert into PR908CXR (SIFRA908, SIFRD908, SIFRA055, SIFRAX03, DESC_908, TYPE_908, FILTR908, DATE_908, STAT_908, CODE_908, DATUMIPL, USER_IPL)
    values (1, NULL, 14, 1, 'Porodniški podatki', 'XML', 'tip=''POR''', to_date('01.03.2023 00:00:00','DD.MM.YYYY HH24:MI:SS'), '1', 'POR', to_date('01.03.2024 10:00:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PR908CXR (SIFRA908, SIFRD908, SIFRA055, SIFRAX03, DESC_908, TYPE_908, FILTR908, DATE_908, STAT_908, CODE_908, DATUMIPL, USER_IPL)
    values (2, NULL, 15, 2, 'Antropometrični podatki', 'XML', NULL, to_date('15.06.2023 00:00:00','DD.MM.YYYY HH24:MI:SS'), '1', 'AND', to_date('01.03.2024 10:00:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PR908CXR (SIFRA908, SIFRD908, SIFRA055, SIFRAX03, DESC_908, TYPE_908, FILTR908, DATE_908, STAT_908, CODE_908, DATUMIPL, USER_IPL)
    values (3, NULL, 16, 3, 'Vitalni znaki', 'XML', 'tip in (''RR'',''PULZ'')', to_date('15.06.2023 00:00:00','DD.MM.YYYY HH24:MI:SS'), '1', 'BOD', to_date('01.03.2024 10:00:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PR908CXR (SIFRA908, SIFRD908, SIFRA055, SIFRAX03, DESC_908, TYPE_908, FILTR908, DATE_908, STAT_908, CODE_908, DATUMIPL, USER_IPL)
    values (4, 1, 10, 4, 'Lipidni profil - trend', 'XML', NULL, to_date('20.02.2024 08:00:00','DD.MM.YYYY HH24:MI:SS'), '1', 'LIP', to_date('04.03.2024 12:30:45','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PR908CXR (SIFRA908, SIFRD908, SIFRA055, SIFRAX03, DESC_908, TYPE_908, FILTR908, DATE_908, STAT_908, CODE_908, DATUMIPL, USER_IPL)
    values (5, NULL, 6, 5, 'Osnutek analize glukoze', 'XML', NULL, NULL, '1', NULL, to_date('04.03.2024 12:30:45','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PR908CXR (SIFRA908, SIFRD908, SIFRA055, SIFRAX03, DESC_908, TYPE_908, FILTR908, DATE_908, STAT_908, CODE_908, DATUMIPL, USER_IPL)
    values (6, NULL, 1, 6, 'Ukinjena analiza', 'XML', NULL, to_date('01.01.2020 00:00:00','DD.MM.YYYY HH24:MI:SS'), '0', 'OLD', to_date('01.01.2021 00:00:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');

-- PR170DK0
insert into PR170DK0 (SIFRA170, CODE_170, DESC_170, STOP_170, STAT_170, DATUMIPL, USER_IPL)
    values (1, 'DDV0', 'Oproščeno plačila DDV', 0, '1', to_date('10.01.2024 10:00:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PR170DK0 (SIFRA170, CODE_170, DESC_170, STOP_170, STAT_170, DATUMIPL, USER_IPL)
    values (2, 'DDV95', 'Znižana stopnja DDV', 9.5, '1', to_date('10.01.2024 10:00:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PR170DK0 (SIFRA170, CODE_170, DESC_170, STOP_170, STAT_170, DATUMIPL, USER_IPL)
    values (3, 'DDV22', 'Splošna stopnja DDV', 22, '1', to_date('10.01.2024 10:00:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');

-- KA010RES
insert into KA010RES (SIFRA010, CODE_010, DESC_010, STAT_010, DATUMIPL, USER_IPL)
    values (1, 'ART01', 'Vakuumska epruveta K3EDTA, 3 ml', '1', to_date('10.01.2024 10:00:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA010RES (SIFRA010, CODE_010, DESC_010, STAT_010, DATUMIPL, USER_IPL)
    values (2, 'ART02', 'Vakuumska epruveta za serum, 5 ml', '1', to_date('10.01.2024 10:00:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA010RES (SIFRA010, CODE_010, DESC_010, STAT_010, DATUMIPL, USER_IPL)
    values (3, 'ART03', 'Elektrode za EKG (komplet 10 kosov)', '1', to_date('10.01.2024 10:00:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA010RES (SIFRA010, CODE_010, DESC_010, STAT_010, DATUMIPL, USER_IPL)
    values (4, 'ART04', 'Gel za ultrazvočne preiskave', '1', to_date('10.01.2024 10:00:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');

-- KA011NHC
insert into KA011NHC (SIFRA011, CODE_011, TYPE_011, OPIS_011, SSIF_K05, KOL__011, SSIF_P23, SIFRA081, SSIF_P11, SSIF_Z07, SIFRA170, SSIF_Z17, COEF_011, SIFRA013, KONTO011, DATOD011, DATDO011, SSIF_Z68, SSIF_Z67, DODOP011, DEJOB011, SIFRA010, STAT_011, DECL_011, SSIF_P20, INFO_011, DATUMIPL, USER_IPL)
    values (1, 'S001', 'L', 'Odvzem venske krvi', 'K05', 1, NULL, NULL, 'P11', NULL, 1, NULL, 1.0, NULL, '760100', to_date('01.01.2020 00:00:00','DD.MM.YYYY HH24:MI:SS'), NULL, NULL, NULL, 'N', 'D', 1, '1', NULL, NULL, NULL, to_date('25.01.2024 09:10:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA011NHC (SIFRA011, CODE_011, TYPE_011, OPIS_011, SSIF_K05, KOL__011, SSIF_P23, SIFRA081, SSIF_P11, SSIF_Z07, SIFRA170, SSIF_Z17, COEF_011, SIFRA013, KONTO011, DATOD011, DATDO011, SSIF_Z68, SSIF_Z67, DODOP011, DEJOB011, SIFRA010, STAT_011, DECL_011, SSIF_P20, INFO_011, DATUMIPL, USER_IPL)
    values (2, 'S010', 'L', 'Hemogram - kompletna krvna slika', 'K05', 1, NULL, NULL, 'P11', NULL, 1, NULL, 1.35, NULL, '760100', to_date('01.01.2020 00:00:00','DD.MM.YYYY HH24:MI:SS'), NULL, NULL, NULL, 'N', 'D', 1, '1', NULL, NULL, NULL, to_date('25.01.2024 09:10:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA011NHC (SIFRA011, CODE_011, TYPE_011, OPIS_011, SSIF_K05, KOL__011, SSIF_P23, SIFRA081, SSIF_P11, SSIF_Z07, SIFRA170, SSIF_Z17, COEF_011, SIFRA013, KONTO011, DATOD011, DATDO011, SSIF_Z68, SSIF_Z67, DODOP011, DEJOB011, SIFRA010, STAT_011, DECL_011, SSIF_P20, INFO_011, DATUMIPL, USER_IPL)
    values (3, 'S020', 'L', 'Glukoza v serumu', 'K05', 1, NULL, NULL, 'P11', NULL, 1, NULL, 0.45, NULL, '760100', to_date('01.01.2020 00:00:00','DD.MM.YYYY HH24:MI:SS'), NULL, NULL, NULL, 'N', 'D', 2, '1', NULL, NULL, NULL, to_date('25.01.2024 09:10:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA011NHC (SIFRA011, CODE_011, TYPE_011, OPIS_011, SSIF_K05, KOL__011, SSIF_P23, SIFRA081, SSIF_P11, SSIF_Z07, SIFRA170, SSIF_Z17, COEF_011, SIFRA013, KONTO011, DATOD011, DATDO011, SSIF_Z68, SSIF_Z67, DODOP011, DEJOB011, SIFRA010, STAT_011, DECL_011, SSIF_P20, INFO_011, DATUMIPL, USER_IPL)
    values (4, 'S021', 'L', 'Holesterol v serumu', 'K05', 1, NULL, NULL, 'P11', NULL, 1, NULL, 0.5, NULL, '760100', to_date('01.01.2020 00:00:00','DD.MM.YYYY HH24:MI:SS'), NULL, NULL, NULL, 'N', 'D', 2, '1', NULL, NULL, NULL, to_date('25.01.2024 09:10:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA011NHC (SIFRA011, CODE_011, TYPE_011, OPIS_011, SSIF_K05, KOL__011, SSIF_P23, SIFRA081, SSIF_P11, SSIF_Z07, SIFRA170, SSIF_Z17, COEF_011, SIFRA013, KONTO011, DATOD011, DATDO011, SSIF_Z68, SSIF_Z67, DODOP011, DEJOB011, SIFRA010, STAT_011, DECL_011, SSIF_P20, INFO_011, DATUMIPL, USER_IPL)
    values (5, 'S022', 'L', 'Kreatinin v serumu', 'K05', 1, NULL, NULL, 'P11', NULL, 1, NULL, 0.55, NULL, '760100', to_date('01.01.2021 00:00:00','DD.MM.YYYY HH24:MI:SS'), NULL, NULL, NULL, 'N', 'D', 2, '1', NULL, NULL, NULL, to_date('25.01.2024 09:10:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA011NHC (SIFRA011, CODE_011, TYPE_011, OPIS_011, SSIF_K05, KOL__011, SSIF_P23, SIFRA081, SSIF_P11, SSIF_Z07, SIFRA170, SSIF_Z17, COEF_011, SIFRA013, KONTO011, DATOD011, DATDO011, SSIF_Z68, SSIF_Z67, DODOP011, DEJOB011, SIFRA010, STAT_011, DECL_011, SSIF_P20, INFO_011, DATUMIPL, USER_IPL)
    values (6, 'S050', 'D', 'Elektrokardiogram (EKG)', 'K05', 1, NULL, NULL, 'P11', NULL, 1, NULL, 2.1, NULL, '760200', to_date('01.01.2020 00:00:00','DD.MM.YYYY HH24:MI:SS'), NULL, NULL, NULL, 'N', 'D', 3, '1', NULL, NULL, NULL, to_date('25.01.2024 09:10:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA011NHC (SIFRA011, CODE_011, TYPE_011, OPIS_011, SSIF_K05, KOL__011, SSIF_P23, SIFRA081, SSIF_P11, SSIF_Z07, SIFRA170, SSIF_Z17, COEF_011, SIFRA013, KONTO011, DATOD011, DATDO011, SSIF_Z68, SSIF_Z67, DODOP011, DEJOB011, SIFRA010, STAT_011, DECL_011, SSIF_P20, INFO_011, DATUMIPL, USER_IPL)
    values (7, 'S060', 'D', 'Ultrazvočna preiskava srca', 'K05', 1, NULL, NULL, 'P11', NULL, 1, NULL, 8.75, NULL, '760200', to_date('01.01.2020 00:00:00','DD.MM.YYYY HH24:MI:SS'), NULL, NULL, NULL, 'N', 'D', 4, '1', NULL, NULL, NULL, to_date('25.01.2024 09:10:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA011NHC (SIFRA011, CODE_011, TYPE_011, OPIS_011, SSIF_K05, KOL__011, SSIF_P23, SIFRA081, SSIF_P11, SSIF_Z07, SIFRA170, SSIF_Z17, COEF_011, SIFRA013, KONTO011, DATOD011, DATDO011, SSIF_Z68, SSIF_Z67, DODOP011, DEJOB011, SIFRA010, STAT_011, DECL_011, SSIF_P20, INFO_011, DATUMIPL, USER_IPL)
    values (8, 'S070', 'P', 'Specialistični internistični pregled', 'K05', 1, NULL, NULL, 'P11', NULL, 1, NULL, 6.0, NULL, '760300', to_date('01.01.2020 00:00:00','DD.MM.YYYY HH24:MI:SS'), NULL, NULL, NULL, 'N', 'D', NULL, '1', NULL, NULL, NULL, to_date('25.01.2024 09:10:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA011NHC (SIFRA011, CODE_011, TYPE_011, OPIS_011, SSIF_K05, KOL__011, SSIF_P23, SIFRA081, SSIF_P11, SSIF_Z07, SIFRA170, SSIF_Z17, COEF_011, SIFRA013, KONTO011, DATOD011, DATDO011, SSIF_Z68, SSIF_Z67, DODOP011, DEJOB011, SIFRA010, STAT_011, DECL_011, SSIF_P20, INFO_011, DATUMIPL, USER_IPL)
    values (9, 'S080', 'P', 'Kontrolni pregled', 'K05', 1, NULL, NULL, 'P11', NULL, 1, NULL, 3.0, NULL, '760300', to_date('01.01.2020 00:00:00','DD.MM.YYYY HH24:MI:SS'), NULL, NULL, NULL, 'N', 'D', NULL, '1', NULL, NULL, NULL, to_date('25.01.2024 09:10:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA011NHC (SIFRA011, CODE_011, TYPE_011, OPIS_011, SSIF_K05, KOL__011, SSIF_P23, SIFRA081, SSIF_P11, SSIF_Z07, SIFRA170, SSIF_Z17, COEF_011, SIFRA013, KONTO011, DATOD011, DATDO011, SSIF_Z68, SSIF_Z67, DODOP011, DEJOB011, SIFRA010, STAT_011, DECL_011, SSIF_P20, INFO_011, DATUMIPL, USER_IPL)
    values (10, 'S090', 'P', 'Zdravniško potrdilo za voznike', 'K05', 1, NULL, NULL, 'P11', NULL, 3, NULL, 4.5, NULL, '760400', to_date('01.07.2022 00:00:00','DD.MM.YYYY HH24:MI:SS'), NULL, NULL, NULL, 'N', 'D', NULL, '1', NULL, NULL, NULL, to_date('25.01.2024 09:10:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');

-- KA055LAB
insert into KA055LAB (SIFRA055, IZVID055, SSIF_GP1, REF__055, REFMI055, REFMA055, VRMIN055, VRMAX055, VRED_055, TOL__055, OPOZ_055, PREV_055, STIZP055, STDEC055, RESUL055, SIFRA031, SIFRA, INSTRU, INSTR, LAB, ULAB, TIP_IZPIS, SK_IZPIS, RSIFRA, PIKE, RED, VKLOP, RMIMO055, RMAMO055, RMIZE055, RMAZE055, SIFRA069, DATUMIPL, USER_IPL)
    values (1, 'D', 'HEM', '120 - 160', 120, 160, 20, 250, NULL, 5, 70, 'D', 'N', 0, 'Hemoglobin', 4, 1, 2, 1, 1, 1, 1, 1, NULL, 1, 1, 1, NULL, NULL, NULL, NULL, NULL, to_date('18.01.2024 07:55:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA055LAB (SIFRA055, IZVID055, SSIF_GP1, REF__055, REFMI055, REFMA055, VRMIN055, VRMAX055, VRED_055, TOL__055, OPOZ_055, PREV_055, STIZP055, STDEC055, RESUL055, SIFRA031, SIFRA, INSTRU, INSTR, LAB, ULAB, TIP_IZPIS, SK_IZPIS, RSIFRA, PIKE, RED, VKLOP, RMIMO055, RMAMO055, RMIZE055, RMAZE055, SIFRA069, DATUMIPL, USER_IPL)
    values (2, 'D', 'HEM', '4 - 10', 4, 10, 0.5, 100, NULL, 0.5, 1, 'D', 'N', 1, 'Levkociti', 4, 1, 2, 1, 1, 1, 1, 1, NULL, 1, 1, 1, NULL, NULL, NULL, NULL, NULL, to_date('18.01.2024 07:55:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA055LAB (SIFRA055, IZVID055, SSIF_GP1, REF__055, REFMI055, REFMA055, VRMIN055, VRMAX055, VRED_055, TOL__055, OPOZ_055, PREV_055, STIZP055, STDEC055, RESUL055, SIFRA031, SIFRA, INSTRU, INSTR, LAB, ULAB, TIP_IZPIS, SK_IZPIS, RSIFRA, PIKE, RED, VKLOP, RMIMO055, RMAMO055, RMIZE055, RMAZE055, SIFRA069, DATUMIPL, USER_IPL)
    values (3, 'D', 'HEM', '4,2 - 5,4', 4.2, 5.4, 1, 8, NULL, 0.2, NULL, 'D', 'N', 2, 'Eritrociti', 4, 1, 2, 1, 1, 1, 1, 1, NULL, 1, 1, 1, NULL, NULL, NULL, NULL, NULL, to_date('18.01.2024 07:55:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA055LAB (SIFRA055, IZVID055, SSIF_GP1, REF__055, REFMI055, REFMA055, VRMIN055, VRMAX055, VRED_055, TOL__055, OPOZ_055, PREV_055, STIZP055, STDEC055, RESUL055, SIFRA031, SIFRA, INSTRU, INSTR, LAB, ULAB, TIP_IZPIS, SK_IZPIS, RSIFRA, PIKE, RED, VKLOP, RMIMO055, RMAMO055, RMIZE055, RMAZE055, SIFRA069, DATUMIPL, USER_IPL)
    values (4, 'D', 'HEM', '150 - 350', 150, 350, 5, 1500, NULL, 10, 20, 'D', 'N', 0, 'Trombociti', 4, 1, 2, 1, 1, 1, 1, 1, NULL, 1, 1, 1, NULL, NULL, NULL, NULL, NULL, to_date('18.01.2024 07:55:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA055LAB (SIFRA055, IZVID055, SSIF_GP1, REF__055, REFMI055, REFMA055, VRMIN055, VRMAX055, VRED_055, TOL__055, OPOZ_055, PREV_055, STIZP055, STDEC055, RESUL055, SIFRA031, SIFRA, INSTRU, INSTR, LAB, ULAB, TIP_IZPIS, SK_IZPIS, RSIFRA, PIKE, RED, VKLOP, RMIMO055, RMAMO055, RMIZE055, RMAZE055, SIFRA069, DATUMIPL, USER_IPL)
    values (6, 'D', 'BIO', '3,6 - 6,1', 3.6, 6.1, 0.5, 40, NULL, 0.2, 2.5, 'D', 'N', 1, 'Glukoza', 4, 1, 2, 1, 1, 1, 1, 1, NULL, 1, 1, 1, NULL, NULL, NULL, NULL, NULL, to_date('18.01.2024 07:55:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA055LAB (SIFRA055, IZVID055, SSIF_GP1, REF__055, REFMI055, REFMA055, VRMIN055, VRMAX055, VRED_055, TOL__055, OPOZ_055, PREV_055, STIZP055, STDEC055, RESUL055, SIFRA031, SIFRA, INSTRU, INSTR, LAB, ULAB, TIP_IZPIS, SK_IZPIS, RSIFRA, PIKE, RED, VKLOP, RMIMO055, RMAMO055, RMIZE055, RMAZE055, SIFRA069, DATUMIPL, USER_IPL)
    values (7, 'D', 'BIO', '< 5,0', NULL, 5, 0.5, 20, NULL, 0.3, NULL, 'D', 'N', 1, 'Holesterol', 4, 1, 2, 1, 1, 1, 1, 1, NULL, 1, 1, 1, NULL, NULL, NULL, NULL, NULL, to_date('18.01.2024 07:55:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA055LAB (SIFRA055, IZVID055, SSIF_GP1, REF__055, REFMI055, REFMA055, VRMIN055, VRMAX055, VRED_055, TOL__055, OPOZ_055, PREV_055, STIZP055, STDEC055, RESUL055, SIFRA031, SIFRA, INSTRU, INSTR, LAB, ULAB, TIP_IZPIS, SK_IZPIS, RSIFRA, PIKE, RED, VKLOP, RMIMO055, RMAMO055, RMIZE055, RMAZE055, SIFRA069, DATUMIPL, USER_IPL)
    values (11, 'D', 'BIO', '44 - 97', 44, 97, 5, 2000, NULL, 5, NULL, 'D', 'N', 0, 'Kreatinin', 4, 1, 2, 1, 1, 1, 1, 1, NULL, 1, 1, 1, NULL, NULL, NULL, NULL, NULL, to_date('18.01.2024 07:55:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');

-- KA061GRP
insert into KA061GRP (SIFRA061, CODE_061, DESC_061, LEVEL231, EMPTY061, TYPE_061, STAT_061, SIFRA038, DATUMIPL, USER_IPL)
    values (1, 'G01', 'Hematologija', '1', 'N', 'L', '1', NULL, to_date('15.01.2024 08:30:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA061GRP (SIFRA061, CODE_061, DESC_061, LEVEL231, EMPTY061, TYPE_061, STAT_061, SIFRA038, DATUMIPL, USER_IPL)
    values (2, 'G02', 'Klinična biokemija', '1', 'N', 'L', '1', NULL, to_date('16.02.2024 11:11:11','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA061GRP (SIFRA061, CODE_061, DESC_061, LEVEL231, EMPTY061, TYPE_061, STAT_061, SIFRA038, DATUMIPL, USER_IPL)
    values (3, 'G03', 'Internistična ambulanta', '2', 'N', 'A', '1', NULL, to_date('01.03.2024 00:00:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA061GRP (SIFRA061, CODE_061, DESC_061, LEVEL231, EMPTY061, TYPE_061, STAT_061, SIFRA038, DATUMIPL, USER_IPL)
    values (4, 'G04', 'Kardiološka diagnostika', '2', 'N', 'H', '1', 3, to_date('01.03.2024 09:15:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA061GRP (SIFRA061, CODE_061, DESC_061, LEVEL231, EMPTY061, TYPE_061, STAT_061, SIFRA038, DATUMIPL, USER_IPL)
    values (5, NULL, 'Grupa brez kode', '3', 'D', 'A', '1', NULL, to_date('01.03.2024 09:15:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA061GRP (SIFRA061, CODE_061, DESC_061, LEVEL231, EMPTY061, TYPE_061, STAT_061, SIFRA038, DATUMIPL, USER_IPL)
    values (6, 'G09', 'Ukinjena grupa', '3', 'D', 'A', '0', NULL, to_date('01.01.2022 00:00:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');

-- KA060AK0
insert into KA060AK0 (SIFRA060, CODE_060, SIFRA031, SIFR1061, TIP__060, OPIS_060, TIPIZ060, DOD__060, IZVID060, TRAJ_060, SOCT_060, CASE_060, SSIF_NE4, PREV_060, EXSTC060, STAT_060, TR_TP060, TR_PA060, TRTPR060, TRTEX060, TRTAD060, TEZ__060, TTER_060, INFO_060, SIFR2060, DATUMIPL, USER_IPL)
    values (1, 'A100', 4, NULL, 'A', 'Odvzem krvi', 'I', 'N', 'D', 5, NULL, NULL, NULL, 'N', NULL, '1', 0, 0, NULL, NULL, NULL, 1, NULL, NULL, NULL, to_date('15.01.2024 08:30:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA060AK0 (SIFRA060, CODE_060, SIFRA031, SIFR1061, TIP__060, OPIS_060, TIPIZ060, DOD__060, IZVID060, TRAJ_060, SOCT_060, CASE_060, SSIF_NE4, PREV_060, EXSTC060, STAT_060, TR_TP060, TR_PA060, TRTPR060, TRTEX060, TRTAD060, TEZ__060, TTER_060, INFO_060, SIFR2060, DATUMIPL, USER_IPL)
    values (2, 'A200', 4, NULL, 'A', 'Hemogram', 'I', 'N', 'D', 10, NULL, NULL, NULL, 'N', NULL, '1', 0, 0, NULL, NULL, NULL, 1, NULL, NULL, NULL, to_date('15.01.2024 08:30:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA060AK0 (SIFRA060, CODE_060, SIFRA031, SIFR1061, TIP__060, OPIS_060, TIPIZ060, DOD__060, IZVID060, TRAJ_060, SOCT_060, CASE_060, SSIF_NE4, PREV_060, EXSTC060, STAT_060, TR_TP060, TR_PA060, TRTPR060, TRTEX060, TRTAD060, TEZ__060, TTER_060, INFO_060, SIFR2060, DATUMIPL, USER_IPL)
    values (3, 'A300', 4, NULL, 'A', 'Biokemične preiskave', 'I', 'N', 'D', 30, NULL, NULL, NULL, 'N', NULL, '1', 0, 0, NULL, NULL, NULL, 1, NULL, NULL, NULL, to_date('16.02.2024 11:11:11','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA060AK0 (SIFRA060, CODE_060, SIFRA031, SIFR1061, TIP__060, OPIS_060, TIPIZ060, DOD__060, IZVID060, TRAJ_060, SOCT_060, CASE_060, SSIF_NE4, PREV_060, EXSTC060, STAT_060, TR_TP060, TR_PA060, TRTPR060, TRTEX060, TRTAD060, TEZ__060, TTER_060, INFO_060, SIFR2060, DATUMIPL, USER_IPL)
    values (4, 'A400', 1, NULL, 'A', 'Pregled internista', 'I', 'N', 'D', 30, NULL, NULL, NULL, 'N', NULL, '1', 0, 0, NULL, NULL, NULL, 1, NULL, NULL, NULL, to_date('01.03.2024 09:15:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA060AK0 (SIFRA060, CODE_060, SIFRA031, SIFR1061, TIP__060, OPIS_060, TIPIZ060, DOD__060, IZVID060, TRAJ_060, SOCT_060, CASE_060, SSIF_NE4, PREV_060, EXSTC060, STAT_060, TR_TP060, TR_PA060, TRTPR060, TRTEX060, TRTAD060, TEZ__060, TTER_060, INFO_060, SIFR2060, DATUMIPL, USER_IPL)
    values (5, 'A500', 1, NULL, 'A', 'Elektrokardiogram', 'I', 'N', 'D', 15, NULL, NULL, NULL, 'N', NULL, '1', 0, 0, NULL, NULL, NULL, 1, NULL, NULL, NULL, to_date('01.03.2024 09:15:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA060AK0 (SIFRA060, CODE_060, SIFRA031, SIFR1061, TIP__060, OPIS_060, TIPIZ060, DOD__060, IZVID060, TRAJ_060, SOCT_060, CASE_060, SSIF_NE4, PREV_060, EXSTC060, STAT_060, TR_TP060, TR_PA060, TRTPR060, TRTEX060, TRTAD060, TEZ__060, TTER_060, INFO_060, SIFR2060, DATUMIPL, USER_IPL)
    values (6, 'A600', 1, NULL, 'A', 'Ultrazvok srca', 'I', 'N', 'D', 45, NULL, NULL, NULL, 'N', NULL, '1', 0, 0, NULL, NULL, NULL, 1, NULL, NULL, NULL, to_date('01.03.2024 09:15:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA060AK0 (SIFRA060, CODE_060, SIFRA031, SIFR1061, TIP__060, OPIS_060, TIPIZ060, DOD__060, IZVID060, TRAJ_060, SOCT_060, CASE_060, SSIF_NE4, PREV_060, EXSTC060, STAT_060, TR_TP060, TR_PA060, TRTPR060, TRTEX060, TRTAD060, TEZ__060, TTER_060, INFO_060, SIFR2060, DATUMIPL, USER_IPL)
    values (7, 'A700', NULL, NULL, 'A', 'Posvet po telefonu', 'I', 'N', 'D', 10, NULL, NULL, NULL, 'N', NULL, '1', 0, 0, NULL, NULL, NULL, 1, NULL, NULL, NULL, to_date('01.03.2024 09:15:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');

-- PO061GRP
insert into PO061GRP (IDPO_061, SIFRA061, SIFRA060, DATUMIPL, USER_IPL)
    values (1, 1, 1, to_date('15.01.2024 08:30:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PO061GRP (IDPO_061, SIFRA061, SIFRA060, DATUMIPL, USER_IPL)
    values (2, 1, 2, to_date('15.01.2024 08:30:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PO061GRP (IDPO_061, SIFRA061, SIFRA060, DATUMIPL, USER_IPL)
    values (3, 2, 1, to_date('15.01.2024 08:30:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PO061GRP (IDPO_061, SIFRA061, SIFRA060, DATUMIPL, USER_IPL)
    values (4, 2, 3, to_date('15.01.2024 08:30:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PO061GRP (IDPO_061, SIFRA061, SIFRA060, DATUMIPL, USER_IPL)
    values (5, 3, 4, to_date('15.01.2024 08:30:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PO061GRP (IDPO_061, SIFRA061, SIFRA060, DATUMIPL, USER_IPL)
    values (6, 3, 5, to_date('15.01.2024 08:30:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PO061GRP (IDPO_061, SIFRA061, SIFRA060, DATUMIPL, USER_IPL)
    values (7, 3, 7, to_date('15.01.2024 08:30:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PO061GRP (IDPO_061, SIFRA061, SIFRA060, DATUMIPL, USER_IPL)
    values (8, 4, 5, to_date('15.01.2024 08:30:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PO061GRP (IDPO_061, SIFRA061, SIFRA060, DATUMIPL, USER_IPL)
    values (9, 4, 6, to_date('15.01.2024 08:30:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');

-- PO061SPG
insert into PO061SPG (IDPO_061, SIFRA061, SIFRA031, ORDR_061, PERF_061, LABG_061, DATUMIPL, USER_IPL)
    values (51, 1, 4, '1', 'D', 'HEM', to_date('15.01.2024 08:30:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PO061SPG (IDPO_061, SIFRA061, SIFRA031, ORDR_061, PERF_061, LABG_061, DATUMIPL, USER_IPL)
    values (52, 2, 4, '1', 'D', 'BIO', to_date('15.01.2024 08:30:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PO061SPG (IDPO_061, SIFRA061, SIFRA031, ORDR_061, PERF_061, LABG_061, DATUMIPL, USER_IPL)
    values (53, 3, 1, '1', 'D', NULL, to_date('15.01.2024 08:30:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PO061SPG (IDPO_061, SIFRA061, SIFRA031, ORDR_061, PERF_061, LABG_061, DATUMIPL, USER_IPL)
    values (54, 4, 1, '1', 'D', NULL, to_date('15.01.2024 08:30:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PO061SPG (IDPO_061, SIFRA061, SIFRA031, ORDR_061, PERF_061, LABG_061, DATUMIPL, USER_IPL)
    values (55, 4, 2, '2', 'N', NULL, to_date('15.01.2024 08:30:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');

-- PO065HC0
insert into PO065HC0 (IDPO_065, SIFRA061, SIFRA055, ORDIN065, CARD_065, DATUMIPL, USER_IPL)
    values (1, 1, 5, '1', '1', to_date('18.01.2024 07:55:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PO065HC0 (IDPO_065, SIFRA061, SIFRA055, ORDIN065, CARD_065, DATUMIPL, USER_IPL)
    values (2, 1, 1, '2', '1', to_date('18.01.2024 07:55:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PO065HC0 (IDPO_065, SIFRA061, SIFRA055, ORDIN065, CARD_065, DATUMIPL, USER_IPL)
    values (3, 1, 2, '3', '1', to_date('18.01.2024 07:55:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PO065HC0 (IDPO_065, SIFRA061, SIFRA055, ORDIN065, CARD_065, DATUMIPL, USER_IPL)
    values (4, 1, 3, '4', '1', to_date('18.01.2024 07:55:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PO065HC0 (IDPO_065, SIFRA061, SIFRA055, ORDIN065, CARD_065, DATUMIPL, USER_IPL)
    values (5, 1, 4, '5', '1', to_date('18.01.2024 07:55:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PO065HC0 (IDPO_065, SIFRA061, SIFRA055, ORDIN065, CARD_065, DATUMIPL, USER_IPL)
    values (6, 2, 6, '1', '1', to_date('18.01.2024 07:55:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PO065HC0 (IDPO_065, SIFRA061, SIFRA055, ORDIN065, CARD_065, DATUMIPL, USER_IPL)
    values (7, 2, 10, '2', '1', to_date('18.01.2024 07:55:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PO065HC0 (IDPO_065, SIFRA061, SIFRA055, ORDIN065, CARD_065, DATUMIPL, USER_IPL)
    values (8, 2, 11, '3', '1', to_date('18.01.2024 07:55:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PO065HC0 (IDPO_065, SIFRA061, SIFRA055, ORDIN065, CARD_065, DATUMIPL, USER_IPL)
    values (9, 4, 12, '1', '1', to_date('18.01.2024 07:55:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PO065HC0 (IDPO_065, SIFRA061, SIFRA055, ORDIN065, CARD_065, DATUMIPL, USER_IPL)
    values (10, 4, 16, '2', '1', to_date('18.01.2024 07:55:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');

-- PO055SHC
insert into PO055SHC (IDPO_055, SIFRA055, SIFNA055, ORDIN055, CARD_055, DATUMIPL, USER_IPL)
    values (1, 5, 1, '1', '1', to_date('18.01.2024 07:55:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PO055SHC (IDPO_055, SIFRA055, SIFNA055, ORDIN055, CARD_055, DATUMIPL, USER_IPL)
    values (2, 5, 2, '2', '1', to_date('18.01.2024 07:55:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PO055SHC (IDPO_055, SIFRA055, SIFNA055, ORDIN055, CARD_055, DATUMIPL, USER_IPL)
    values (3, 5, 3, '3', '1', to_date('18.01.2024 07:55:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PO055SHC (IDPO_055, SIFRA055, SIFNA055, ORDIN055, CARD_055, DATUMIPL, USER_IPL)
    values (4, 5, 4, '4', '1', to_date('18.01.2024 07:55:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PO055SHC (IDPO_055, SIFRA055, SIFNA055, ORDIN055, CARD_055, DATUMIPL, USER_IPL)
    values (5, 10, 7, '1', '1', to_date('18.01.2024 07:55:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PO055SHC (IDPO_055, SIFRA055, SIFNA055, ORDIN055, CARD_055, DATUMIPL, USER_IPL)
    values (6, 10, 8, '2', '1', to_date('18.01.2024 07:55:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PO055SHC (IDPO_055, SIFRA055, SIFNA055, ORDIN055, CARD_055, DATUMIPL, USER_IPL)
    values (7, 10, 9, '3', '1', to_date('18.01.2024 07:55:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');

-- KA062NHC
insert into KA062NHC (SIFRA062, SIFRA060, SIFRA011, KOL1_062, STAT_062, OBV__110, DAY__231, TYPE_231, TYPES231, DATUMIPL, USER_IPL)
    values (1, 1, 1, 1, '1', 'D', NULL, 'R', NULL, to_date('25.01.2024 09:10:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA062NHC (SIFRA062, SIFRA060, SIFRA011, KOL1_062, STAT_062, OBV__110, DAY__231, TYPE_231, TYPES231, DATUMIPL, USER_IPL)
    values (2, 2, 2, 1, '1', 'D', NULL, 'R', NULL, to_date('25.01.2024 09:10:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA062NHC (SIFRA062, SIFRA060, SIFRA011, KOL1_062, STAT_062, OBV__110, DAY__231, TYPE_231, TYPES231, DATUMIPL, USER_IPL)
    values (3, 3, 3, 1, '1', 'D', NULL, 'R', NULL, to_date('25.01.2024 09:10:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA062NHC (SIFRA062, SIFRA060, SIFRA011, KOL1_062, STAT_062, OBV__110, DAY__231, TYPE_231, TYPES231, DATUMIPL, USER_IPL)
    values (4, 3, 4, 1, '1', 'D', NULL, 'R', NULL, to_date('25.01.2024 09:10:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA062NHC (SIFRA062, SIFRA060, SIFRA011, KOL1_062, STAT_062, OBV__110, DAY__231, TYPE_231, TYPES231, DATUMIPL, USER_IPL)
    values (5, 3, 5, 1, '1', 'D', NULL, 'R', NULL, to_date('25.01.2024 09:10:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA062NHC (SIFRA062, SIFRA060, SIFRA011, KOL1_062, STAT_062, OBV__110, DAY__231, TYPE_231, TYPES231, DATUMIPL, USER_IPL)
    values (6, 4, 8, 1, '1', 'D', NULL, 'R', NULL, to_date('25.01.2024 09:10:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA062NHC (SIFRA062, SIFRA060, SIFRA011, KOL1_062, STAT_062, OBV__110, DAY__231, TYPE_231, TYPES231, DATUMIPL, USER_IPL)
    values (7, 5, 6, 1, '1', 'D', NULL, 'R', NULL, to_date('25.01.2024 09:10:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA062NHC (SIFRA062, SIFRA060, SIFRA011, KOL1_062, STAT_062, OBV__110, DAY__231, TYPE_231, TYPES231, DATUMIPL, USER_IPL)
    values (8, 6, 7, 1, '1', 'D', NULL, 'R', NULL, to_date('25.01.2024 09:10:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');

-- KA062NHH
insert into KA062NHH (SIFRA062, SIFRA055, SIFRA011, KOL1_062, STAT_062, DATUMIPL, USER_IPL)
    values (31, 1, 2, 1, '1', to_date('25.01.2024 09:10:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA062NHH (SIFRA062, SIFRA055, SIFRA011, KOL1_062, STAT_062, DATUMIPL, USER_IPL)
    values (32, 2, 2, 1, '1', to_date('25.01.2024 09:10:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA062NHH (SIFRA062, SIFRA055, SIFRA011, KOL1_062, STAT_062, DATUMIPL, USER_IPL)
    values (33, 6, 3, 1, '1', to_date('25.01.2024 09:10:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA062NHH (SIFRA062, SIFRA055, SIFRA011, KOL1_062, STAT_062, DATUMIPL, USER_IPL)
    values (34, 7, 4, 1, '1', to_date('25.01.2024 09:10:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA062NHH (SIFRA062, SIFRA055, SIFRA011, KOL1_062, STAT_062, DATUMIPL, USER_IPL)
    values (35, 11, 5, 1.5, '1', to_date('25.01.2024 09:10:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');

-- KA023GRP
insert into KA023GRP (SIFRA023, CODE_023, DESC_023, TYPE_023, STAT_023, DATUMCRE, DATUMIPL, USER_CRE, USER_IPL)
    values (1, 'L01', 'Hematološki profil', 'LAB', '1', to_date('10.01.2024 08:00:00','DD.MM.YYYY HH24:MI:SS'), to_date('12.02.2024 14:30:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO', 'ZAMO');
insert into KA023GRP (SIFRA023, CODE_023, DESC_023, TYPE_023, STAT_023, DATUMCRE, DATUMIPL, USER_CRE, USER_IPL)
    values (2, 'L02', 'Biokemijski profil', 'LAB', '1', to_date('10.01.2024 08:00:00','DD.MM.YYYY HH24:MI:SS'), to_date('12.02.2024 14:30:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO', 'ZAMO');
insert into KA023GRP (SIFRA023, CODE_023, DESC_023, TYPE_023, STAT_023, DATUMCRE, DATUMIPL, USER_CRE, USER_IPL)
    values (3, 'L03', 'Lipidni profil', 'LAB', '1', to_date('10.01.2024 08:00:00','DD.MM.YYYY HH24:MI:SS'), to_date('12.02.2024 14:30:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO', 'ZAMO');

-- PO011HC0
insert into PO011HC0 (IDPO_011, SIFRA023, SIFRA055, ORDIN011, CARD_011, INF__011, STAT_011, DATUMCRE, DATUMIPL, USER_CRE, USER_IPL)
    values (1, 1, 1, 1, 1, NULL, '1', to_date('10.01.2024 08:00:00','DD.MM.YYYY HH24:MI:SS'), to_date('12.02.2024 14:30:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO', 'ZAMO');
insert into PO011HC0 (IDPO_011, SIFRA023, SIFRA055, ORDIN011, CARD_011, INF__011, STAT_011, DATUMCRE, DATUMIPL, USER_CRE, USER_IPL)
    values (2, 1, 2, 2, 1, NULL, '1', to_date('10.01.2024 08:00:00','DD.MM.YYYY HH24:MI:SS'), to_date('12.02.2024 14:30:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO', 'ZAMO');
insert into PO011HC0 (IDPO_011, SIFRA023, SIFRA055, ORDIN011, CARD_011, INF__011, STAT_011, DATUMCRE, DATUMIPL, USER_CRE, USER_IPL)
    values (3, 1, 3, 3, 1, NULL, '1', to_date('10.01.2024 08:00:00','DD.MM.YYYY HH24:MI:SS'), to_date('12.02.2024 14:30:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO', 'ZAMO');
insert into PO011HC0 (IDPO_011, SIFRA023, SIFRA055, ORDIN011, CARD_011, INF__011, STAT_011, DATUMCRE, DATUMIPL, USER_CRE, USER_IPL)
    values (4, 1, 4, 4, 0, NULL, '1', to_date('10.01.2024 08:00:00','DD.MM.YYYY HH24:MI:SS'), to_date('12.02.2024 14:30:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO', 'ZAMO');
insert into PO011HC0 (IDPO_011, SIFRA023, SIFRA055, ORDIN011, CARD_011, INF__011, STAT_011, DATUMCRE, DATUMIPL, USER_CRE, USER_IPL)
    values (5, 2, 6, 1, 1, NULL, '1', to_date('10.01.2024 08:00:00','DD.MM.YYYY HH24:MI:SS'), to_date('12.02.2024 14:30:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO', 'ZAMO');
insert into PO011HC0 (IDPO_011, SIFRA023, SIFRA055, ORDIN011, CARD_011, INF__011, STAT_011, DATUMCRE, DATUMIPL, USER_CRE, USER_IPL)
    values (6, 2, 11, 2, 1, NULL, '1', to_date('10.01.2024 08:00:00','DD.MM.YYYY HH24:MI:SS'), to_date('12.02.2024 14:30:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO', 'ZAMO');
insert into PO011HC0 (IDPO_011, SIFRA023, SIFRA055, ORDIN011, CARD_011, INF__011, STAT_011, DATUMCRE, DATUMIPL, USER_CRE, USER_IPL)
    values (7, 2, 12, 3, 1, NULL, '1', to_date('10.01.2024 08:00:00','DD.MM.YYYY HH24:MI:SS'), to_date('12.02.2024 14:30:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO', 'ZAMO');
insert into PO011HC0 (IDPO_011, SIFRA023, SIFRA055, ORDIN011, CARD_011, INF__011, STAT_011, DATUMCRE, DATUMIPL, USER_CRE, USER_IPL)
    values (8, 3, 7, 1, 1, NULL, '1', to_date('10.01.2024 08:00:00','DD.MM.YYYY HH24:MI:SS'), to_date('12.02.2024 14:30:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO', 'ZAMO');
insert into PO011HC0 (IDPO_011, SIFRA023, SIFRA055, ORDIN011, CARD_011, INF__011, STAT_011, DATUMCRE, DATUMIPL, USER_CRE, USER_IPL)
    values (9, 3, 8, 2, 1, NULL, '1', to_date('10.01.2024 08:00:00','DD.MM.YYYY HH24:MI:SS'), to_date('12.02.2024 14:30:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO', 'ZAMO');
insert into PO011HC0 (IDPO_011, SIFRA023, SIFRA055, ORDIN011, CARD_011, INF__011, STAT_011, DATUMCRE, DATUMIPL, USER_CRE, USER_IPL)
    values (10, 3, 9, 3, 1, NULL, '1', to_date('10.01.2024 08:00:00','DD.MM.YYYY HH24:MI:SS'), to_date('12.02.2024 14:30:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO', 'ZAMO');

-- PO023GRP
insert into PO023GRP (IDPO_023, SIFRA023, SIFRA011, STAT_023, DATUMCRE, DATUMIPL, USER_CRE, USER_IPL)
    values (1, 1, 2, '1', to_date('10.01.2024 08:00:00','DD.MM.YYYY HH24:MI:SS'), to_date('12.02.2024 14:30:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO', 'ZAMO');
insert into PO023GRP (IDPO_023, SIFRA023, SIFRA011, STAT_023, DATUMCRE, DATUMIPL, USER_CRE, USER_IPL)
    values (2, 2, 3, '1', to_date('10.01.2024 08:00:00','DD.MM.YYYY HH24:MI:SS'), to_date('12.02.2024 14:30:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO', 'ZAMO');
insert into PO023GRP (IDPO_023, SIFRA023, SIFRA011, STAT_023, DATUMCRE, DATUMIPL, USER_CRE, USER_IPL)
    values (3, 2, 5, '1', to_date('10.01.2024 08:00:00','DD.MM.YYYY HH24:MI:SS'), to_date('12.02.2024 14:30:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO', 'ZAMO');
insert into PO023GRP (IDPO_023, SIFRA023, SIFRA011, STAT_023, DATUMCRE, DATUMIPL, USER_CRE, USER_IPL)
    values (4, 3, 4, '1', to_date('10.01.2024 08:00:00','DD.MM.YYYY HH24:MI:SS'), to_date('12.02.2024 14:30:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO', 'ZAMO');

-- KA116PAL
insert into KA116PAL (SIFRA116, CODE_116, DESC_116, SERV_116, STAT_116, SIFRA031, DATUMIPL, USER_IPL)
    values (1, 'PAL01', 'Osnovni laboratorijski paket', 'D', '1', 4, to_date('25.01.2024 09:10:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA116PAL (SIFRA116, CODE_116, DESC_116, SERV_116, STAT_116, SIFRA031, DATUMIPL, USER_IPL)
    values (2, 'PAL02', 'Kardiološki pregled', 'D', '1', 1, to_date('25.01.2024 09:10:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA116PAL (SIFRA116, CODE_116, DESC_116, SERV_116, STAT_116, SIFRA031, DATUMIPL, USER_IPL)
    values (3, 'PAL03', 'Preventivni pregled', 'D', '1', 1, to_date('25.01.2024 09:10:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA116PAL (SIFRA116, CODE_116, DESC_116, SERV_116, STAT_116, SIFRA031, DATUMIPL, USER_IPL)
    values (4, 'PAL04', 'Pregled za voznike', 'N', '1', 1, to_date('25.01.2024 09:10:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');

-- PO116NHC
insert into PO116NHC (IDPO_116, SIFRA116, SIFRA011, DATUMIPL, USER_IPL)
    values (1, 1, 1, to_date('25.01.2024 09:10:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PO116NHC (IDPO_116, SIFRA116, SIFRA011, DATUMIPL, USER_IPL)
    values (2, 1, 2, to_date('25.01.2024 09:10:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PO116NHC (IDPO_116, SIFRA116, SIFRA011, DATUMIPL, USER_IPL)
    values (3, 1, 3, to_date('25.01.2024 09:10:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PO116NHC (IDPO_116, SIFRA116, SIFRA011, DATUMIPL, USER_IPL)
    values (4, 1, 4, to_date('25.01.2024 09:10:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PO116NHC (IDPO_116, SIFRA116, SIFRA011, DATUMIPL, USER_IPL)
    values (5, 2, 6, to_date('25.01.2024 09:10:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PO116NHC (IDPO_116, SIFRA116, SIFRA011, DATUMIPL, USER_IPL)
    values (6, 2, 7, to_date('25.01.2024 09:10:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PO116NHC (IDPO_116, SIFRA116, SIFRA011, DATUMIPL, USER_IPL)
    values (7, 2, 8, to_date('25.01.2024 09:10:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PO116NHC (IDPO_116, SIFRA116, SIFRA011, DATUMIPL, USER_IPL)
    values (8, 3, 1, to_date('25.01.2024 09:10:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PO116NHC (IDPO_116, SIFRA116, SIFRA011, DATUMIPL, USER_IPL)
    values (9, 3, 2, to_date('25.01.2024 09:10:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PO116NHC (IDPO_116, SIFRA116, SIFRA011, DATUMIPL, USER_IPL)
    values (10, 3, 8, to_date('25.01.2024 09:10:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PO116NHC (IDPO_116, SIFRA116, SIFRA011, DATUMIPL, USER_IPL)
    values (11, 3, 9, to_date('25.01.2024 09:10:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PO116NHC (IDPO_116, SIFRA116, SIFRA011, DATUMIPL, USER_IPL)
    values (12, 4, 8, to_date('25.01.2024 09:10:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into PO116NHC (IDPO_116, SIFRA116, SIFRA011, DATUMIPL, USER_IPL)
    values (13, 4, 10, to_date('25.01.2024 09:10:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');

-- ZEZEZE.KC012CEN
insert into ZEZEZE.KC012CEN (CODE_012, OPIS_012, CENA_012, DATOD012, STAT_012, DATUMIPL, USER_IPL)
    values ('C001', 'Hemogram - kompletna krvna slika', 12.5, to_date('01.01.2024 00:00:00','DD.MM.YYYY HH24:MI:SS'), '1', to_date('05.01.2024 10:00:00','DD.MM.YYYY HH24:MI:SS'), 'ZEZEZE');
insert into ZEZEZE.KC012CEN (CODE_012, OPIS_012, CENA_012, DATOD012, STAT_012, DATUMIPL, USER_IPL)
    values ('C002', 'Glukoza v serumu', 3.2, to_date('01.01.2024 00:00:00','DD.MM.YYYY HH24:MI:SS'), '1', to_date('05.01.2024 10:00:00','DD.MM.YYYY HH24:MI:SS'), 'ZEZEZE');
insert into ZEZEZE.KC012CEN (CODE_012, OPIS_012, CENA_012, DATOD012, STAT_012, DATUMIPL, USER_IPL)
    values ('C003', 'Elektrokardiogram (EKG)', 18.9, to_date('01.01.2024 00:00:00','DD.MM.YYYY HH24:MI:SS'), '1', to_date('05.01.2024 10:00:00','DD.MM.YYYY HH24:MI:SS'), 'ZEZEZE');
insert into ZEZEZE.KC012CEN (CODE_012, OPIS_012, CENA_012, DATOD012, STAT_012, DATUMIPL, USER_IPL)
    values ('C004', 'Specialistični internistični pregled', 45, to_date('01.01.2024 00:00:00','DD.MM.YYYY HH24:MI:SS'), '1', to_date('05.01.2024 10:00:00','DD.MM.YYYY HH24:MI:SS'), 'ZEZEZE');
insert into ZEZEZE.KC012CEN (CODE_012, OPIS_012, CENA_012, DATOD012, STAT_012, DATUMIPL, USER_IPL)
    values ('C005', 'Ultrazvočna preiskava srca', 62.35, to_date('01.03.2024 00:00:00','DD.MM.YYYY HH24:MI:SS'), '1', to_date('05.01.2024 10:00:00','DD.MM.YYYY HH24:MI:SS'), 'ZEZEZE');

-- OLVA_UTIL: the installation register and the run log of earlier refreshes
insert into OLVA_UTIL.OLVA_INSTALATIONS (USERNAME, INSTANCE, USER_ZAMO, PASS_ZAMO, USER_FAKTUR, PASS_FAKTUR, USERINDEX)
    values ('ZAMO', 'IZVOR', 'ZAMO', 'ZAMO', 'ZEZEZE', 'ZEZEZE', 1);

alter trigger BTKA000HED enable;
alter trigger BTKG000SS0 enable;
alter trigger BTKR031ORG enable;
alter trigger BTKA900REP enable;
alter trigger BTKA901RAT enable;
alter trigger BTKA902RPR enable;
alter trigger BTKA007PAR enable;
alter trigger BTPR107PAR enable;
alter trigger BTPR207EXT enable;
alter trigger BTKA055HC0 enable;
alter trigger BTI_XML_X03 enable;
alter trigger BTPR908CXR enable;
alter trigger BTKA061GRP enable;
alter trigger BTKA060AK0 enable;
alter trigger BTPO061GRP enable;
alter trigger BTPO061SPG enable;
alter trigger BTPO065HC0 enable;
alter trigger BT055SHC enable;
alter trigger BTKA010RES enable;
alter trigger BTPR170DK0 enable;
alter trigger BTKA011NHC enable;
alter trigger BTKA062NHC enable;
alter trigger BTKA055LAB enable;
alter trigger BTKA062NHH enable;
alter trigger BTKA023GRP enable;
alter trigger BTPO011HC0 enable;
alter trigger BTPO023GRP enable;
alter trigger BTKA116PAL enable;
alter trigger BTPO116NHC enable;
alter trigger ZEZEZE.BTKC012CEN enable;

commit;
