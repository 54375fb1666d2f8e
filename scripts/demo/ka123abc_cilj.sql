-- Notices of the target installation: one as on the source, one with an older text.
-- SIFRA031 holds CILJ's department numbers (INT is 101 there, LAB 104).
alter trigger BTKA123ABC disable;
insert into KA123ABC (SIFRA123, CODE_123, NASLO123, DATUM123, BESED123, SIFRA031, STAT_123, DATUMIPL, USER_IPL)
    values (17, 'OBV001', 'Prenova ambulante', to_date('04.03.2024 07:30:00','DD.MM.YYYY HH24:MI:SS'),
            'Ambulanta interne klinike bo od 11. marca do 22. marca zaprta zaradi prenove.
Bolnike naročamo v ambulanto v 2. nadstropju.', 101, '1',
            to_date('04.03.2024 07:40:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
insert into KA123ABC (SIFRA123, CODE_123, NASLO123, DATUM123, BESED123, SIFRA031, STAT_123, DATUMIPL, USER_IPL)
    values (18, 'OBV002', 'Delovni čas laboratorija', to_date('01.09.2023 00:00:00','DD.MM.YYYY HH24:MI:SS'),
            'Sprejem vzorcev vsak delavnik od 7.00 do 13.00.', 104, '1',
            to_date('01.09.2023 08:00:00','DD.MM.YYYY HH24:MI:SS'), 'ZAMO');
alter trigger BTKA123ABC enable;
