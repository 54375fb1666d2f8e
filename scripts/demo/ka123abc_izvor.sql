-- Notices of the source installation. SIFRA031 holds IZVOR's department numbers.
alter trigger BTKA123ABC disable;
insert into KA123ABC (SIFRA123, CODE_123, NASLO123, DATUM123, BESED123, SIFRA031, STAT_123, DATUMIPL, USER_IPL)
    values (1, 'OBV001', 'Prenova ambulante', to_date('04.03.2024 07:30:00','DD.MM.YYYY HH24:MI:SS'),
            'Ambulanta interne klinike bo od 11. marca do 22. marca zaprta zaradi prenove.
Bolnike naročamo v ambulanto v 2. nadstropju.', 1, '1',
            to_date('04.03.2024 07:30:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA123ABC (SIFRA123, CODE_123, NASLO123, DATUM123, BESED123, SIFRA031, STAT_123, DATUMIPL, USER_IPL)
    values (2, 'OBV002', 'Novi delovni čas laboratorija', to_date('01.02.2024 00:00:00','DD.MM.YYYY HH24:MI:SS'),
            'Sprejem vzorcev vsak delavnik od 6.30 do 14.00, ob sobotah od 7.00 do 10.00.', 4, '1',
            to_date('01.02.2024 09:15:00','DD.MM.YYYY HH24:MI:SS'), 'MKRAJNC');
insert into KA123ABC (SIFRA123, CODE_123, NASLO123, DATUM123, BESED123, SIFRA031, STAT_123, DATUMIPL, USER_IPL)
    values (3, 'OBV003', 'Cepljenje zaposlenih', to_date('15.10.2023 00:00:00','DD.MM.YYYY HH24:MI:SS'),
            'Cepljenje proti gripi bo v sejni sobi pediatrične klinike.
Prijave zbira glavna medicinska sestra.
Žiga Čebašek, dr. med.', 3, '0',
            to_date('15.10.2023 11:00:00','DD.MM.YYYY HH24:MI:SS'), 'ŽPEČNIK');
insert into KA123ABC (SIFRA123, CODE_123, NASLO123, DATUM123, BESED123, SIFRA031, STAT_123, DATUMIPL, USER_IPL)
    values (4, 'OBV004', 'Dežurstva med prazniki', NULL, NULL, 6, '1',
            to_date('20.12.2023 13:45:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
alter trigger BTKA123ABC enable;
