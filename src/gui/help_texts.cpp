// The texts of the help page's three tabs: how to call the program and write scripts,
// how to prepare data on the source installation, how to refresh it on the target.
#include "gui/pages.h"

namespace zep {

QString helpKlicniParametri() {
    return QString::fromUtf8(R"HELP(KLICNI PARAMETRI

Brez parametrov program odpre okno: prijavite se v bazo (Prijava/Nastavitev -> Prijava),
delo pa izberete v menijih Priprava in Osveževanje.

S parametri program dela sam, brez vprašanj: ob zagonu se prijavi, po pol sekunde izvede
ukaz ali skripto in se zapre. Izhodna koda je 0, ko je vse uspelo, sicer je različna od 0;
razlogi so izpisani na standardni izhod za napake.

   olva_zep  P1  P2  P3  P4  P5  P6

 P1  ukaz (npr. REFRESH) ali znak @ in ime datoteke s skripto, npr. @prenos.txt
     (upošteva se največ 50 znakov imena). Če se ime začne z @MU_, se program ob
     zagonu prijavi sam tudi takrat, ko prva vrstica skripte ni CONNECT (z uporabnikom
     in geslom iz nastavitev).
 P2  pri skripti: baza, ki v vrsticah CONNECT nadomesti XXXXXS (izvorna baza);
     pri enem ukazu: prvi argument ukaza. NULL pomeni, da baza ni podana.
 P3  pri skripti: baza, ki nadomesti druge oznake, ki se začnejo z XXXXX (npr. XXXXXC,
     ciljna baza); pri enem ukazu: drugi argument ukaza. NULL pomeni, da baza ni podana.
 P4  pri skripti: seznam oznak, ki izbere označene vrstice (glej spodaj);
     pri enem ukazu: tretji argument ukaza.
 P5  pot za datoteke in za log datoteko.
 P6  pot za log datoteko.

Poti iz P5 in P6 veljajo le za ta zagon; v MONITOR.INI se ne zapišejo.

Na bazi z več instalacijami (v datoteki vecInstalacij v delovni mapi je vrstica
BAZA=TRUE) se skripta izvede za vsako instalacijo iz tabele
OLVA_UTIL.OLVA_INSTALATIONS posebej.

UKAZI SKRIPTE

Skripta je besedilna datoteka z enim ukazom v vrstici (UTF-8, UTF-16 ali Windows-1250).
Prva vrstica naj bo CONNECT, da se program z njo prijavi že ob zagonu.

CONNECT uporabnik geslo baza
    Prijava v bazo. Namesto gesla lahko napišete en sam znak (npr. *): program vzame
    geslo, shranjeno v MONITOR.INI. Baza XXXXXS je parameter P2, druge baze, ki se
    začnejo z XXXXX, pa parameter P3.
PREPARE seznam
    Pripravi datoteke v poti za datoteke. Seznam je ločen z vejicami: SKS (skupni
    šifranti), OBR (obrazci), PARAM (parametri), GRUPE (grupe in aktivnosti), PALETE
    (palete in storitve) ali ime splošne tabele, ki ima strukturno datoteko ime.str.
    Za eno samo splošno tabelo lahko za imenom v dvojnih narekovajih podate filter.
REFRESH seznam
    Osveži tabele iz datotek. Seznam je ločen z vejicami: SKS, OBR, PARAM, GRUPE,
    GRUPE023, PALETE, ANALIZEHC (analize medicinskih podatkov) ali ime splošne tabele.
SQL "stavek"
    Izvede stavek SQL med narekovajema in ga takoj potrdi.
LARGERB
    Vklopi velik rollback segment (ime je v MONITOR.INI, razdelek [PL/SQL], ključ
    CURR_LARGERB) in ga po zadnji vrstici skripte spet izklopi. LARGERB OFF ga
    izklopi takoj.
REPLIKACIJA
    Preostanek skripte teče v načinu replikacije: datoteke in log so v poteh za
    replikacijo, priprava splošne tabele vzame le vrstice, spremenjene po zadnjem
    uspešnem osveževanju tabele (stolpec DATUMIPL), osveževanje splošne tabele pa med
    delom izklopi prožilce (triggerje) tabele.

# besedilo
    Komentar; vrstica se ne izvede.
/OZNAKA_UKAZ argumenti
    Označena vrstica: izvede se le, ko seznam oznak (P4) vsebuje OZNAKO in ni ALL.
    Besede označene vrstice se pretvorijo v velike črke, zato seznam tabel v njej
    pišite brez presledkov.

Imena SKS, OBR, PARAM, ... pišite z velikimi črkami; vse drugo je ime splošne tabele.

PRIMER SKRIPTE (datoteka prenos.txt)

CONNECT ZAMO * XXXXXS
# priprava na izvorni bazi
PREPARE SKS,OBR,KR031ORG
PREPARE KA116PAL "where stat_116='1'"
/NOC_PREPARE GRUPE,PALETE
CONNECT ZAMO * XXXXXC
LARGERB
REFRESH SKS,OBR,KR031ORG,KA116PAL
/NOC_REFRESH GRUPE,PALETE

Zagon:

   olva_zep @prenos.txt IZVOR CILJ NOC d:\prenos\ d:\prenos\log\

Skripta se prijavi v bazo IZVOR, pripravi skupne šifrante, obrazce in splošni tabeli
KR031ORG in KA116PAL (iz KA116PAL le vrstice s statusom 1), se prijavi v bazo CILJ in
vse štiri osveži, medtem ko je vklopljen velik rollback segment; ker je oznaka NOC
v parametru P4, pripravi in osveži še grupe in aktivnosti ter palete in storitve.
Datoteke so v d:\prenos\, log v d:\prenos\log\.

En sam ukaz:

   olva_zep REFRESH KR031ORG

Ukaz se izvede, ko je program prijavljen; ker ukaz sam ne vsebuje prijave, jo je treba
potrditi v oknu za prijavo.
)HELP");
}

// Returns the text of the preparation tab: writing table rows into dBase files (.DBF, with longer
// texts in .DBT), the steps for general tables, the structure editors, the special tables and
// replication. The menu paths it names, such as "Prijava/Nastavitev -> Nastavitev", "Kreiranje
// strukture za splošne tabele" and "Kreiranje Master/Detail strukture", are the captions
// TfmZEP::buildMenus gives its menus and actions. Renaming one of those needs the same change in
// this text. Like the other two texts, it is a raw UTF-8 literal decoded with fromUtf8.
QString helpPripravaPodatkov() {
    return QString::fromUtf8(R"HELP(PRIPRAVA PODATKOV

Priprava prepiše vrstice tabel iz baze, v katero ste prijavljeni (izvorna instalacija),
v datoteke dBase (.DBF, daljša besedila v .DBT). Datoteke nato prenesete na ciljno
instalacijo in jih tam osvežite. Datoteke so v poti za datoteke (Prijava/Nastavitev ->
Nastavitev, "Pot za datoteke:").

SPLOŠNE TABELE (Priprava -> Splošne tabele)

1. Z gumbom ob polju "Strukturna datoteka:" izberite strukturno datoteko (.str). Za
   tabelo master/detail najprej označite "Detail tabela", nato izberite datoteko .mst.
   Mapa izbrane datoteke postane pot za datoteke.
2. V polje "Filter:" lahko vpišete pogoj in vrstni red, npr.
      where stat_031='1' order by code_031
   Prazen filter vzame vse vrstice.
3. Pritisnite "Priprava" (ali Enter). Datoteka TABELA.DBF se najprej izprazni, nato
   dobi po en zapis za vsako vrstico; "Zapisov:" kaže, koliko zapisov je zapisanih.
4. "Prekini" ustavi pripravo; datoteka obdrži zapise, zapisane do tedaj.
5. "Pregled DBF" pokaže pripravljeno datoteko.

Strukturno datoteko in prazno datoteko .DBF naredite v meniju Priprava -> Kreiranje
strukture za splošne tabele (ali Kreiranje Master/Detail strukture): izberete lastnika
in tabelo, določite stolpce, ključ in samodejno številčenje, pritisnete "Pripravi" in
nato "Shrani".

POSEBNE TABELE

- Skupni šifranti: v polju "Filter:" naštejte šifrante (npr. Z%,P1%,G34; % za vse),
  "PripravaSKS" pripravi glave in vrednosti šifrantov.
- Obrazci: filter s številkami obrazcev (npr. 40,41,42 ali % za vse), gumb "Priprava".
- Parametri: filter za KA007PAR in za PR107PAR; "Samo default podatki iz PR107PAR".
- Grupe in aktivnosti, palete: nastavitve (katere grupe oziroma palete) uredite v
  besedilu strani; "Shrani inicializacijo" jih shrani v datoteko XG_GRUPE.STR oziroma
  XP_PALET.STR v poti za datoteke, od koder se preberejo ob odprtju strani.
- Analize medicinskih podatkov: filter s šiframi analiz (npr. 'POR','AND' ali % za vse).
- Grupe 023: v besedilu strani po ena šifra grupe v vrstici; "Shrani inicializacijo"
  jih shrani v XG_023.STR.

Prenos, ki ga ta različica programa še ne izvaja, ob pritisku gumba to pove.

REPLIKACIJA

Ko skripta vsebuje ukaz REPLIKACIJA, priprava splošne tabele s stolpcem DATUMIPL vzame
le vrstice, spremenjene po zadnjem uspešnem osveževanju te tabele, datoteke pa so v
poti za replikacijo (Nastavitev -> Replikacija -> "Pot za datoteke:").
)HELP");
}

// Returns the text of the refresh tab: how records are matched by key, what the counters mean, the
// result and log files, how internal numbers are translated through codes, replication, the
// settings page and the LargeRB item. The "LargeRB ON" item it describes is the checkable
// mmLargeRB action from buildMenus. Its tick follows the model field mmLargeRB rather than the
// click itself. The quoted captions in the text are plain characters, so changing a button or menu
// caption does not change them.
QString helpOsvezevanje() {
    return QString::fromUtf8(R"HELP(OSVEŽEVANJE

Osveževanje prenese datoteke, pripravljene na izvorni instalaciji, v tabele baze, v
katero ste prijavljeni (ciljna instalacija). Vsak zapis poišče v tabeli po ključu:
vrstico, ki je ni, doda, vrstico, ki se razlikuje v stolpcih za popravljanje, popravi.
Vsaka sprememba se takoj potrdi (commit), zato prekinjeno osveževanje obdrži vse, kar
je zapisalo.

SPLOŠNE TABELE (Osveževanje -> Splošne tabele)

1. Z gumbom ob polju "Strukturna datoteka:" izberite strukturno datoteko (.str);
   datoteka TABELA.DBF mora biti v isti mapi. Okvir pokaže ime tabele, ključ in
   samodejno številčeni stolpec.
2. "Samo preverjanje" le pregleda, kaj bi se spremenilo, in v tabelo ne zapiše ničesar.
3. "Osveži" (ali Enter) začne osveževanje. Števci kažejo:
      Zapisov:         prebrani zapisi datoteke
      Novih:           zapisi, ki jih v tabeli ni
      Različnih:       zapisi, ki se razlikujejo od vrstice v tabeli
      Dodanih:         dodane vrstice
      Popravljenih :   popravljene vrstice
      Napak:           neuspela dodajanja in popravki
   Vrstica pod števci kaže, do katerega zapisa datoteke je osveževanje prišlo.
4. "Prekini" ustavi osveževanje pred naslednjim zapisom.
5. Zapis se doda ali popravi le, če ima v polju POPRAVI zvezdico (*).
6. Ob napaki program vpraša, ali naj nadaljuje; "Ne" konča osveževanje.
7. Na koncu lahko spremembe pregledate v oknu "Spremembe".

Kar je osveževanje našlo, je zapisano v datoteki rezultati\TABELA.rez v poti za
datoteke: NOVO: za nove vrstice, POPR: za različne vrstice s starimi in novimi
vrednostmi. Povzetek (datum, uporabnik, tabela, INS, UPD, ERR) se doda v log datoteko
OLVA_SYS.LOG v poti za log datoteko (na bazi z več instalacijami v ZEP_uporabnik.LOG);
če ima baza tabelo OLVA_UTIL.OLVA_ZEP, se vanjo zapiše še vrstica o zagonu.

Stolpci, ki hranijo notranje številke drugih tabel (npr. SIFRA031), se prevedejo prek
šifer: program poišče šifro v datoteki tiste tabele, nato pa v ciljni bazi številko
vrstice s to šifro. Zapis, za katerega šifre ni, preskoči. Zato najprej osvežite
tabele, na katere se druge sklicujejo (npr. oddelke pred paletami).

V načinu replikacije (nastavitev "Replikacija" ali ukaz REPLIKACIJA v skripti)
osveževanje splošne tabele med delom izklopi prožilce (triggerje) tabele in jih na
koncu spet vklopi.

POSEBNE TABELE

Skupni šifranti in obrazci berejo datoteke iz poti v polju "Pot:" (pot za datoteke iz
nastavitev). "samo pregled" oziroma "samo preveri" le preveri, kaj bi se spremenilo;
"brez sporočil" pri skupnih šifrantih ob napakah ne sprašuje. Parametri, grupe in
aktivnosti, palete, analize medicinskih podatkov in grupe 023 imajo svoje strani v
meniju Osveževanje.

NASTAVITVE (Prijava/Nastavitev -> Nastavitev)

"Pot za datoteke:" in "Pot za Log datoteko" veljata za običajno delo, poti pod
"Replikacija" pa za način replikacije. "Samo preverjanje:" je privzeta vrednost polj za
preverjanje na straneh osveževanja. "Lastnik tabel:" je lastnik, ki ga ponudi urejevalnik
strukture. "Shrani" preveri, ali mapi obstajata (če ne, ju na vašo željo naredi), in
shrani nastavitve v MONITOR.INI.

Prijava/Nastavitev -> LargeRB ON vklopi velik rollback segment (ob postavki se pokaže
kljukica); ponoven klik ga izklopi.
)HELP");
}

}  // namespace zep
