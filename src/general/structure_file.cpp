/*
 * Turns the bytes of a structure file into lines, reads the header and column lines into an
 * opisTabele, checks that description for a transfer and derives the table-file fields from it.
 * structureLines comes first, then razcleniStrukturo, which fills opis and reports unknown columns
 * through the context's dictionary. preveriZaPrenos and postavitevTabele only read the filled
 * description and rely on vrsticeKolon running parallel to aKolone. Trimming cuts every character
 * up to the blank, and each rest after a comma or "=" keeps at most 100 characters.
 */
#include "general/structure_file.h"

#include <algorithm>

#include "app/text.h"

namespace {

// Trims what the system trims: every character up to and including the blank,
// control characters too, at both ends.
QString trimmed(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s[b].unicode() <= 0x20) ++b;
    while (e > b && s[e - 1].unicode() <= 0x20) --e;
    return s.mid(b, e - b);
}

// Takes the text before the first "," of `rest` as the next item (trimmed) and keeps
// at most 100 characters after that "," as the new rest. The last item of a line that
// does not end in "," is the whole rest, so a shortened line still yields its items.
QString nextItem(QString& rest) {
    const qsizetype comma = rest.indexOf(QLatin1Char(','));
    if (comma < 0) {
        QString item = trimmed(rest);
        rest.clear();
        return item;
    }
    QString item = trimmed(rest.left(comma));
    // Text more than 100 characters past the comma is lost; for "ID,U,NUMBER,10" the calls yield
    // ID, U and NUMBER, then 10 as the whole rest.
    rest = rest.mid(comma + 1, 100);
    return item;
}

// A whole number as the system reads one: optional sign, decimal digits, nothing else.
bool wholeNumber(const QString& text, int& out) {
    bool ok = false;
    // Base 10 only; an empty text fails, so an empty width is an error, and out is left untouched
    // on failure.
    const int v = text.toInt(&ok, 10);
    if (!ok) return false;
    out = v;
    return true;
}

}  // namespace

// Linear search: the first matching column wins, so of two columns with the same name only the
// first is ever found.
int opisTabele::kolona(const QString& name) const {
    for (std::size_t i = 0; i < aKolone.size(); ++i)
        if (aKolone[i].imePolja.compare(name, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

QString MissingColumn::message() const {
    return owner + QStringLiteral(".") + table + QStringLiteral("  polje: ") + column +
           QStringLiteral("  NE OBSTAJA!");
}

// The message is built twice from one pattern: as UTF-8 bytes for what(), and as a QString kept in
// text.
StructureError::StructureError(const QString& f, int l, const QString& what)
    : std::runtime_error(QStringLiteral("Strukturna datoteka %1, vrstica %2: %3")
                             .arg(f)
                             .arg(l)
                             .arg(what)
                             .toStdString()),
      file(f),
      line(l),
      text(QStringLiteral("Strukturna datoteka %1, vrstica %2: %3").arg(f).arg(l).arg(what)) {}

bool occursIn(const QString& needle, const QString& haystack) {
    // A substring test, not a test of comma-separated names: "CLOB" occurs in "LONG,CLOB,BLOB".
    return !needle.isEmpty() && haystack.contains(needle);
}

QStringList structureLines(const std::string& bytes) {
    QStringList lines;
    std::size_t start = 0;
    // A final newline adds no empty line, as the loop stops once start reaches the end: "A\r\nB\n"
    // gives "A" and "B", and empty input gives no lines.
    while (start < bytes.size()) {
        std::size_t nl = bytes.find('\n', start);
        std::size_t end = nl == std::string::npos ? bytes.size() : nl;
        std::size_t cut = end;
        // Only one CR right before the LF is dropped, so CR LF and LF files read alike.
        if (cut > start && bytes[cut - 1] == '\r') --cut;
        lines.append(zep::fromAnsi(std::string_view(bytes).substr(start, cut - start)));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

int razcleniStrukturo(const QStringList& lines, opisTabele& opis, const StructureContext& ctx,
                      std::vector<MissingColumn>* missing) {
    // Clearing first keeps nothing of an earlier file; the owner is the logged-in user until a
    // TABELA line sets it.
    opis.clear();
    opis.datoteka = ctx.fileName;
    opis.lastnik = ctx.loggedInUser;
    bool allFound = true;

    // Without a dictionary every column counts as present. A missing column is recorded with the
    // owner and table known at that moment, so one named before TABELA carries the default owner
    // and an empty table name.
    auto check = [&](const QString& column, int line) {
        if (!ctx.dictionary) return;
        if (ctx.dictionary->exists(column)) return;
        allFound = false;
        if (missing) missing->push_back({line, opis.lastnik, opis.imeTabele, column});
    };

    qsizetype i = 0;
    // Header part: keyword "=" value, up to the first line that holds "STRUKTURA".
    for (; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const int lineNo = static_cast<int>(i) + 1;
        // A substring anywhere in the line ends the header, and i stays on that line; with no such
        // line i ends at lines.size() and no columns are read.
        if (line.contains(QStringLiteral("STRUKTURA"))) {
            opis.imaStrukturo = true;
            break;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0) {
            // A line without "=" drops an AUTO setting read before it; vrsticaAuto keeps its line.
            opis.poljeAuto.clear();
            opis.sekAuto.clear();
            continue;
        }
        const QString keyword = trimmed(line.left(eq));
        // Only substitute sees the blank in front; the trim after it removes it again.
        QString value = QStringLiteral(" ") + line.mid(eq + 1, 100);
        if (ctx.substitute) value = ctx.substitute(value);
        value = trimmed(value);

        if (keyword == QStringLiteral("TABELA")) {
            opis.tabela = value;
            // "PROD.ARTIKLI" gives owner PROD and table ARTIKLI, the table cut to 30 characters;
            // without a dot the name is kept whole.
            const qsizetype dot = value.indexOf(QLatin1Char('.'));
            if (dot >= 0) {
                opis.lastnik = trimmed(value.left(dot));
                opis.imeTabele = trimmed(value.mid(dot + 1)).left(30);
            } else {
                opis.lastnik = ctx.loggedInUser;
                opis.imeTabele = value;
            }
            if (ctx.dictionary) ctx.dictionary->prepare(opis.lastnik, opis.imeTabele);
        } else if (keyword == QStringLiteral("KLJUC")) {
            opis.aKljuc.clear();
            opis.vrsticaKljuc = lineNo;
            // The closing comma lets the loop take the last entry too: "ID NUMBER, KOD CHAR"
            // yields ID/NUMBER and KOD/CHAR. An empty value, or one that is only ",", yields one
            // part with neither name nor type.
            if (value != QStringLiteral(",")) value += QLatin1Char(',');
            while (!value.isEmpty()) {
                const qsizetype comma = value.indexOf(QLatin1Char(','));
                // The entry is trimmed before it is split, so that a blank after the
                // comma ("A NUMBER, B CHAR") does not leave the second part nameless.
                const QString entry = trimmed(value.left(comma));
                value = value.mid(comma + 1, 100);
                // An entry without a blank has no name: the check reports it missing.
                const qsizetype blank = entry.indexOf(QLatin1Char(' '));
                tipKljuc k;
                // Without a blank the whole entry is the type: "ID" gives an empty name and type
                // ID, which preveriZaPrenos reports.
                k.imePolja = blank < 0 ? QString() : trimmed(entry.left(blank));
                k.tipPolja = trimmed(entry.mid(blank + 1)).toUpper();
                // Tested before the push, so after the throw opis holds exactly kMaxKljuc parts.
                if (static_cast<int>(opis.aKljuc.size()) == kMaxKljuc)
                    throw StructureError(
                        ctx.fileName, lineNo,
                        QStringLiteral("ključ ima več kot %1 delov").arg(kMaxKljuc));
                opis.aKljuc.push_back(k);
                check(k.imePolja, lineNo);
            }
        } else if (keyword == QStringLiteral("AUTO")) {
            opis.vrsticaAuto = lineNo;
            // "ID SEQ.NEXTVAL" gives column ID and statement SEQ.NEXTVAL; without a blank the name
            // is empty and the whole value is the statement.
            const qsizetype blank = value.indexOf(QLatin1Char(' '));
            opis.poljeAuto = blank < 0 ? QString() : trimmed(value.left(blank));
            opis.sekAuto = trimmed(value.mid(blank + 1, 100)).toUpper();
            check(opis.poljeAuto, lineNo);
        } else {
            // Any other keyword also drops an AUTO setting read before it.
            opis.poljeAuto.clear();
            opis.sekAuto.clear();
        }
    }

    // Column part: one line of eight items per column, up to the first empty name.
    int pozOd = 1;
    // ++i steps past the STRUKTURA line. The first line whose first item is empty, such as a blank
    // line, ends the columns; later lines are ignored.
    for (++i; i < lines.size(); ++i) {
        const int lineNo = static_cast<int>(i) + 1;
        QString rest = lines[i];
        tipKolone k;
        k.imePolja = nextItem(rest);
        if (k.imePolja.isEmpty()) break;
        // Tested before the check and the push, so the throwing line's column is in neither
        // aKolone nor missing.
        if (static_cast<int>(opis.aKolone.size()) == kMaxKolone)
            throw StructureError(ctx.fileName, lineNo,
                                 QStringLiteral("več kot %1 kolon").arg(kMaxKolone));
        check(k.imePolja, lineNo);
        // Only an exact upper-case "U" marks the column for update.
        k.update = nextItem(rest) == QStringLiteral("U");
        k.tipPolja = nextItem(rest).toUpper();
        const QString width = nextItem(rest);
        if (!wholeNumber(width, k.dolzina) || k.dolzina < 0)
            throw StructureError(
                ctx.fileName, lineNo,
                QStringLiteral("širina '%1' kolone %2 ni celo število").arg(width, k.imePolja));
        const QString decimals = nextItem(rest);
        // The width is required; empty decimals keep decMest as tipKolone initializes it.
        if (!decimals.isEmpty() && (!wholeNumber(decimals, k.decMest) || k.decMest < 0))
            throw StructureError(ctx.fileName, lineNo,
                                 QStringLiteral("decimalna mesta '%1' kolone %2 niso celo število")
                                     .arg(decimals, k.imePolja));
        nextItem(rest);  // item 6 is not used
        k.mKolona = nextItem(rest);
        k.mTabela = nextItem(rest);
        // Positions are 1-based and cumulative: widths 10 and 5 give pozOd 1 and 11, and a next
        // column starts at 16.
        k.pozOd = pozOd;
        pozOd += k.dolzina;
        opis.aKolone.push_back(k);
        // Pushed together with the column, so vrsticeKolon[i] is the line of aKolone[i].
        opis.vrsticeKolon.push_back(lineNo);
    }
    // -1 comes only after every line is read, so opis and missing are complete even then.
    return allFound ? static_cast<int>(opis.aKolone.size()) : -1;
}

QStringList preveriZaPrenos(const opisTabele& opis, bool detail) {
    QStringList problems;
    const QString& f = opis.datoteka;
    auto at = [&](int line, const QString& what) {
        problems.append(
            QStringLiteral("Strukturna datoteka %1, vrstica %2: %3").arg(f).arg(line).arg(what));
    };
    // A missing STRUKTURA line or an empty column list is reported alone; in detail mode only
    // these and the TABELA test run.
    if (!opis.imaStrukturo) {
        problems.append(QStringLiteral("Strukturna datoteka %1 nima vrstice \"STRUKTURA\"").arg(f));
        return problems;
    }
    if (opis.aKolone.empty()) {
        problems.append(QStringLiteral("Strukturna datoteka %1 ne navaja nobene kolone").arg(f));
        return problems;
    }
    if (opis.tabela.isEmpty())
        problems.append(QStringLiteral("Strukturna datoteka %1 nima vrstice \"TABELA=\"").arg(f));
    if (detail) return problems;
    // Each key part gets at most one message, the first that applies: no name, not a column, then
    // equal to the automatic column.
    for (const tipKljuc& k : opis.aKljuc) {
        if (k.imePolja.isEmpty())
            at(opis.vrsticaKljuc,
               QStringLiteral("del ključa '%1' nima imena ali tipa").arg(k.tipPolja));
        else if (opis.kolona(k.imePolja) < 0)
            at(opis.vrsticaKljuc,
               QStringLiteral("ključ %1 ni med kolonami strukture").arg(k.imePolja));
        // A key that is numbered anew on the target never finds the source's row.
        else if (!opis.poljeAuto.isEmpty() &&
                 k.imePolja.compare(opis.poljeAuto, Qt::CaseInsensitive) == 0)
            at(opis.vrsticaAuto,
               QStringLiteral("Polje za automatsko številčenje ne sme biti v ključu !"));
    }
    int translated = 0;
    for (std::size_t i = 0; i < opis.aKolone.size(); ++i) {
        const tipKolone& k = opis.aKolone[i];
        const int line = opis.vrsticeKolon[i];
        if (k.mKolona.isEmpty()) continue;
        // Counts only columns with a referenced column; the fifth and each later one get a
        // message.
        if (++translated > 4)
            at(line, QStringLiteral("več kot 4 kolone s prevajanjem šifer (%1)").arg(k.imePolja));
        if (k.mTabela.isEmpty())
            at(line, QStringLiteral("kolona %1 ima odvisno kolono %2, nima pa odvisne tabele")
                         .arg(k.imePolja, k.mKolona));
    }
    return problems;
}

std::vector<PoljeDBF> postavitevTabele(const opisTabele& opis, bool detail) {
    std::vector<PoljeDBF> fields;
    if (!detail) fields.push_back({"POPRAVI", 'C', 1, 0});
    for (const tipKolone& k : opis.aKolone) {
        // Type stays 'C' and decimalke 0 unless a branch changes them, so numbers are character
        // fields too.
        PoljeDBF p;
        p.ime = zep::toAnsi(k.imePolja.toUpper());
        const QString& t = k.tipPolja;
        const bool isNumber = t == QStringLiteral("NUMBER") || t == QStringLiteral("INTEGER");
        const bool isMemo =
            occursIn(t, QStringLiteral("LONG,CLOB,BLOB")) || t == QStringLiteral("MEMO");
        if (detail) {
            // In detail mode VARCHAR2 from 256 characters, types containing LONG or BLOB, and MEMO
            // become memo fields of 10.
            const bool longText = t == QStringLiteral("VARCHAR2") && k.dolzina >= 256;
            if (longText || t.contains(QStringLiteral("LONG")) ||
                t.contains(QStringLiteral("BLOB")) || t == QStringLiteral("MEMO")) {
                p.tip = 'M';
                p.dolzina = 10;
            } else if (isNumber) {
                // One more character holds the decimal point: NUMBER 10 with 2 decimals gives C
                // 11, with none C 10.
                p.dolzina = k.dolzina + (k.decMest != 0 ? 1 : 0);
            } else if (t == QStringLiteral("DATE")) {
                p.tip = 'D';
                p.dolzina = 8;
            } else {
                p.dolzina = std::min(k.dolzina, 255);
            }
        } else if (isNumber) {
            p.dolzina = k.dolzina + (k.decMest != 0 ? 1 : 0);
        } else if (t == QStringLiteral("DATE")) {
            // Outside detail mode a date is a character field of 19.
            p.dolzina = 19;
        } else if (isMemo) {
            p.tip = 'M';
            p.dolzina = 10;
        } else {
            // Longer text is cut to a C field of 255.
            p.dolzina = std::min(k.dolzina, 255);
        }
        fields.push_back(p);
    }
    return fields;
}
