/*
 * Implements the database-free half of the script language. preberiSkripto turns a file into
 * lines, decoding by byte-order mark. ukazVrstice drops comments and unselected tagged lines and
 * passes the rest to RazcleniVrstico for the command word and slots. razcleniSeznam and
 * razcleniFilter split a REFRESH or PREPARE slot into items, a table name and a filter.
 * ZamenjajBesedo and zamenjajSheme rewrite schema prefixes in SQL text. All splitting trims with
 * obrezi, which treats every code unit up to 32 as a blank.
 */
#include "app/script.h"

#include <QStringDecoder>

#include "app/text.h"
#include "dbf/file_system.h"

// Every code unit at or below 32 counts as a blank, so a text made only of blanks and control
// characters comes back empty.
QString obrezi(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s[b].unicode() <= 32) ++b;
    while (e > b && s[e - 1].unicode() <= 32) --e;
    return s.mid(b, e - b);
}

namespace {

QString obreziLevo(const QString& s) {
    qsizetype b = 0;
    while (b < s.size() && s[b].unicode() <= 32) ++b;
    return s.mid(b);
}

// The text up to the first blank (all of it when there is none) and the text after
// that blank.
void naslednjaBeseda(const QString& s, QString& beseda, QString& ostanek) {
    const qsizetype k = s.indexOf(u' ');
    if (k < 0) {
        beseda = s;
        ostanek.clear();
    } else {
        beseda = s.left(k);
        ostanek = s.mid(k + 1);
    }
}

}  // namespace

RazclenjenaVrstica RazcleniVrstico(const QString& vrstica) {
    RazclenjenaVrstica r;
    // The appended blank means indexOf always finds one, so a bare command word still splits:
    // "CONNECT" gives k = 7, command "CONNECT" and an empty rest.
    QString s = vrstica + u' ';
    const qsizetype k = s.indexOf(u' ');
    r.ukaz = obrezi(s.left(k)).toUpper();
    s = s.mid(k + 1, 500);
    // QString::contains is a substring test, so any piece of the list (such as "SQL" or "REF")
    // takes this path; the empty check is needed because an empty word is contained in every text.
    if (!r.ukaz.isEmpty() && QStringLiteral("PREPARE,REFRESH,SQL").contains(r.ukaz)) {
        r.uporabnik = obrezi(s);
        return r;
    }
    QString beseda;
    // s is both the input and the rest; this works because the word is copied out before s is
    // reassigned.
    naslednjaBeseda(s, beseda, s);
    r.uporabnik = obrezi(beseda).toUpper();
    s = s.left(500);
    // Leading blanks are dropped before each further word, so extra blanks between the password
    // and the database do not yield empty slots.
    if (!obreziLevo(s).isEmpty()) {
        naslednjaBeseda(obreziLevo(s), beseda, s);
        r.geslo = obrezi(beseda).toUpper();
        s = s.left(100);
        if (!obreziLevo(s).isEmpty()) {
            naslednjaBeseda(obreziLevo(s), beseda, s);
            r.baza = obrezi(beseda).toUpper();
        }
    }
    return r;
}

QString oznakaVrstice(const QString& vrstica) {
    // Trace: "/AB_CONNECT x" has '_' at index 3, so k = 4 and the tag is mid(1, 2) = "AB". With
    // '_' at index 1 the tag is empty, and with no '_' k is 0 and "XXX" is returned.
    const qsizetype k = vrstica.indexOf(u'_') + 1;  // 1-based, 0 when none
    if (k > 1 && k < 13) return vrstica.mid(1, k - 2);
    return QStringLiteral("XXX");
}

QString ukazVrstice(const QString& vrstica, const QString& include, RazclenjenaVrstica& r) {
    r = {};
    const QString komentar = QStringLiteral("KOMENTAR");
    if (vrstica.startsWith(u'#')) return komentar;
    // With include "ALL" a tagged line is parsed whole, so its command word keeps the "/tag_"
    // prefix.
    if (vrstica.startsWith(u'/') && include != QStringLiteral("ALL")) {
        const QString oznaka = oznakaVrstice(vrstica);
        // An empty tag is found in no list.
        if (oznaka.isEmpty() || !include.contains(oznaka)) return komentar;
        r = RazcleniVrstico(vrstica);
        const qsizetype k = vrstica.indexOf(u'_') + 1;
        // The parsed word still holds "/tag_": for "/AB_CONNECT", k = 4 and mid(4, 30) leaves
        // "CONNECT".
        r.ukaz = r.ukaz.mid(k, 30);
        return r.ukaz;
    }
    r = RazcleniVrstico(vrstica);
    return r.ukaz;
}

QStringList razcleniSeznam(const QString& seznam, bool priprava) {
    QStringList out;
    QString s = seznam;
    // A filtered PREPARE item may hold commas inside its quotes, so the whole list stays one item.
    const bool sFiltrom = priprava && s.contains(u'"');
    if (sFiltrom) {
        out << s;
        return out;
    }
    // The trailing comma makes the last item end like the others: "A, B" becomes "A, B," and
    // yields "A" and "B". An empty list yields one empty item.
    if (!s.endsWith(u',')) s += u',';
    while (!s.isEmpty()) {
        const qsizetype k = s.indexOf(u',');
        if (k < 0) {
            // The rest lost its last comma when it was cut to 100 characters: what is
            // left is the last item.
            out << obrezi(s);
            break;
        }
        out << obrezi(s.left(k));
        s = s.mid(k + 1, 100);
    }
    return out;
}

void razcleniFilter(const QString& postavka, QString& tabela, QString& filter) {
    filter.clear();
    const qsizetype q = postavka.indexOf(u'"');
    if (q < 0) {
        // Without a quote the table name is used as given, untrimmed.
        tabela = postavka;
        return;
    }
    // Trace: ART "x>1" gives table "ART" and filter "x>1"; without a closing quote the filter
    // stays empty.
    tabela = obrezi(postavka.left(q));
    const QString ostanek = postavka.mid(q + 1, 500);
    const qsizetype q2 = ostanek.indexOf(u'"');
    if (q2 >= 0) filter = obrezi(ostanek.left(q2));
}

bool preberiSkripto(zep::FileSystem& fs, const std::string& path, QStringList& vrstice) {
    std::string bytes;
    if (!zep::readWholeFile(fs, path, bytes)) return false;
    QString text;
    auto starts = [&](std::initializer_list<unsigned char> bom) {
        if (bytes.size() < bom.size()) return false;
        std::size_t i = 0;
        for (unsigned char b : bom)
            if (static_cast<unsigned char>(bytes[i++]) != b) return false;
        return true;
    };
    if (starts({0xEF, 0xBB, 0xBF})) {
        text = QString::fromUtf8(bytes.data() + 3, static_cast<qsizetype>(bytes.size() - 3));
    } else if (starts({0xFF, 0xFE}) || starts({0xFE, 0xFF})) {
        QStringDecoder dec(starts({0xFF, 0xFE}) ? QStringConverter::Utf16LE
                                                : QStringConverter::Utf16BE);
        text = dec(QByteArrayView(bytes.data() + 2, static_cast<qsizetype>(bytes.size() - 2)));
    } else {
        text = zep::fromAnsi(bytes);
    }
    // Lines end with CR LF, LF or CR alone.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    vrstice = text.split(u'\n');
    // Only the single empty element left by a final line end is removed, so an empty file yields
    // an empty list.
    if (!vrstice.isEmpty() && vrstice.last().isEmpty()) vrstice.removeLast();
    return true;
}

QString ZamenjajBesedo(const QString& niz, const QString& beseda, const QString& zamenjava) {
    const QString w = beseda.toUpper();
    const qsizetype n = w.size();
    // An empty word would match at every position without advancing, so the text is returned
    // unchanged.
    if (n == 0) return niz;
    static const QString pred = QStringLiteral("*. (=,<>");
    QString out;
    // The search ignores case character by character: upper-casing the whole text could
    // change its length (a sharp s becomes two letters) and move every later position.
    qsizetype zacetek = 0;  // start of the rest not yet copied
    for (;;) {
        const qsizetype p = niz.indexOf(w, zacetek, Qt::CaseInsensitive);
        if (p < 0) {
            out += QStringView(niz).mid(zacetek);
            break;
        }
        // Trace: in "(zamo.a" the word "ZAMO." is found at 1, after '(', so the result is "(" +
        // zamenjava + "a". A match at 0, or at the point where the previous match ended, is copied
        // as it stands.
        if (p > zacetek && pred.contains(niz[p - 1])) {
            out += QStringView(niz).mid(zacetek, p - zacetek);
            out += zamenjava;
        } else {
            out += QStringView(niz).mid(zacetek, p + n - zacetek);
        }
        // The search always resumes after the match, so replacement text that contains the word is
        // never searched again.
        zacetek = p + n;
    }
    return out;
}

QString zamenjajSheme(const QString& niz, const QString& userAsZamo, const QString& userAsFaktur) {
    QString s = ZamenjajBesedo(niz, QStringLiteral("ZAMO."), userAsZamo + u'.');
    // The second pass works on the output of the first.
    return ZamenjajBesedo(s, QStringLiteral("ZEZEZE."), userAsFaktur + u'.');
}
