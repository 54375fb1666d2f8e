/*
 * Turns a table description into the refresh's SQL texts and bind-variable lists without touching
 * a database. sestaviStavke walks the columns once, gives each a ColumnRole, and builds the insert
 * and the update together. Every non-automatic column goes into the insert, key columns go into
 * the update's where clause, and updatable ones into its set list. DATE values pass through
 * to_date, and MEMO columns through an empty CLOB returned as a locator. The key look-up is built
 * separately from aKljuc.
 */
#include "general/refresh_statements.h"

#include "db/oracle.h"

namespace zep {

namespace {
// Oracle to_date format with day, month, year and 24-hour time; the key look-up uses only the date
// part instead.
const QString kDateFormat = QStringLiteral("'DD.MM.YYYY HH24:MI:SS'");
}

int variableTypeFor(const QString& type, bool* wrong) {
    // wrong is reset on entry and set only when no rule matched; the tests run in this order and
    // the first match decides.
    if (wrong) *wrong = false;
    if (occursIn(type, QStringLiteral("CHAR,VARCHAR2"))) return otString;
    if (occursIn(type, QStringLiteral("INTEGER"))) return otInteger;
    if (occursIn(type, QStringLiteral("NUMBER"))) return otFloat;
    if (type == QStringLiteral("DATE")) return otString;
    if (occursIn(type, QStringLiteral("CLOB,BLOB"))) return otString;
    if (type == QStringLiteral("MEMO")) return otCLOB;
    if (wrong) *wrong = true;
    return otString;
}

RefreshStatements sestaviStavke(const opisTabele& opis) {
    RefreshStatements s;
    const QString autoName = opis.poljeAuto.toUpper();
    const std::size_t n = opis.aKolone.size();
    // roles holds one entry per column, the automatic one included, so roles[i] always belongs to
    // aKolone[i].
    s.roles.resize(n);

    for (const tipKljuc& k : opis.aKljuc) s.keyColumns.push_back(opis.kolona(k.imePolja));
    auto isKey = [&](int i) {
        for (int k : s.keyColumns)
            if (k == i) return true;
        return false;
    };

    QString insertColumns, insertValues, assignments, condition, returningCols, returningVars;
    QString updReturningCols, updReturningVars;
    // The automatic column opens the insert as an integer variable; the loop skips it below, so it
    // is never listed twice and never updated.
    if (!opis.poljeAuto.isEmpty()) {
        insertColumns = opis.poljeAuto;
        insertValues = QStringLiteral(":") + opis.poljeAuto;
        s.insertVars.push_back({opis.poljeAuto, otInteger});
    }
    for (std::size_t i = 0; i < n; ++i) {
        const tipKolone& c = opis.aKolone[i];
        ColumnRole& r = s.roles[i];
        const QString& name = c.imePolja;
        r.automatic = !autoName.isEmpty() && name.toUpper() == autoName;
        r.key = isKey(static_cast<int>(i));
        r.updatable = c.update && !r.key && !r.automatic;
        r.translated = !c.mKolona.isEmpty();
        r.date = c.tipPolja == QStringLiteral("DATE");
        r.memo = c.tipPolja == QStringLiteral("MEMO");
        bool wrong = false;
        r.variableType = variableTypeFor(c.tipPolja, &wrong);
        if (r.automatic) continue;
        // Each unknown type is listed once, and its column is still carried as text in both
        // statements.
        if (wrong && !s.wrongTypes.contains(c.tipPolja)) s.wrongTypes.append(c.tipPolja);

        if (!insertColumns.isEmpty()) insertColumns += QLatin1Char(',');
        insertColumns += name;
        if (!insertValues.isEmpty()) insertValues += QLatin1Char(',');
        if (r.memo) {
            // The new row gets an empty CLOB; the returning clause hands its locator
            // back, and the memo text is written through it.
            insertValues += QStringLiteral("empty_clob()");
            if (!returningCols.isEmpty()) {
                returningCols += QLatin1Char(',');
                returningVars += QLatin1Char(',');
            }
            returningCols += name;
            returningVars += QStringLiteral(":") + name;
            s.memoColumns.push_back(static_cast<int>(i));
            s.insertVars.push_back({name, otCLOB});
        } else if (r.date) {
            insertValues += QStringLiteral("to_date(:") + name + QStringLiteral(",") + kDateFormat +
                            QStringLiteral(")");
            s.insertVars.push_back({name, r.variableType});
        } else {
            insertValues += QStringLiteral(":") + name;
            s.insertVars.push_back({name, r.variableType});
        }

        // Columns that are neither key nor updatable appear only in the insert. updateVars follow
        // column order, so key and set variables are interleaved rather than grouped by clause.
        if (r.key) {
            if (!condition.isEmpty()) condition += QStringLiteral(" and ");
            // A DATE key is compared as a date: its text alone would match no row, and
            // the update would change nothing while it counted as done.
            if (r.date)
                condition += name + QStringLiteral("=to_date(:") + name + QStringLiteral(",") +
                             kDateFormat + QStringLiteral(")");
            else
                condition += name + QStringLiteral("=:") + name;
            s.updateVars.push_back({name, r.variableType});
        } else if (r.updatable) {
            if (!assignments.isEmpty()) assignments += QLatin1Char(',');
            if (r.memo) {
                // Like the insert: an empty CLOB, then the text through its locator.
                assignments += name + QStringLiteral("=empty_clob()");
                if (!updReturningCols.isEmpty()) {
                    updReturningCols += QLatin1Char(',');
                    updReturningVars += QLatin1Char(',');
                }
                updReturningCols += name;
                updReturningVars += QStringLiteral(":") + name;
                s.updateVars.push_back({name, otCLOB});
            } else if (r.date) {
                assignments += name + QStringLiteral("=to_date(:") + name + QStringLiteral(",") +
                               kDateFormat + QStringLiteral(")");
                s.updateVars.push_back({name, r.variableType});
            } else {
                assignments += name + QStringLiteral("=:") + name;
                s.updateVars.push_back({name, r.variableType});
            }
        }
    }

    // For columns ST (automatic), ID (INTEGER key) and NAZIV (VARCHAR2, U) of table T, the parts
    // are "insert into T", " (ST,ID,NAZIV) " and " values(:ST,:ID,:NAZIV) ", and "update T", " set
    // NAZIV=:NAZIV " and "  where ID=:ID".
    s.insertSql << QStringLiteral("insert into ") + opis.tabela
                << QStringLiteral(" (") + insertColumns + QStringLiteral(") ")
                << QStringLiteral(" values(") + insertValues + QStringLiteral(") ");
    // The returning clause is added only when a MEMO column exists, and then forms a fourth part
    // of the list.
    if (!returningCols.isEmpty())
        s.insertSql << QStringLiteral(" returning ") + returningCols + QStringLiteral(" into ") +
                           returningVars;
    s.updateSql << QStringLiteral("update ") + opis.tabela
                << QStringLiteral(" set ") + assignments + QStringLiteral(" ")
                << QStringLiteral("  where ") + condition;
    if (!updReturningCols.isEmpty())
        s.updateSql << QStringLiteral(" returning ") + updReturningCols + QStringLiteral(" into ") +
                           updReturningVars;

    QString lookup = QStringLiteral("select * from ") + opis.tabela + QStringLiteral(" where ");
    // Built from aKljuc in key order, using each key part's own type; a DATE key is converted with
    // the date-only format.
    for (std::size_t k = 0; k < opis.aKljuc.size(); ++k) {
        const tipKljuc& key = opis.aKljuc[k];
        if (k > 0) lookup += QStringLiteral(" and ");
        if (key.tipPolja == QStringLiteral("DATE"))
            lookup += key.imePolja + QStringLiteral("=to_date(:") + key.imePolja +
                      QStringLiteral(",'DD.MM.YYYY')");
        else
            lookup += key.imePolja + QStringLiteral("=:") + key.imePolja;
        // Look-up variables are text for CHAR, VARCHAR2 and DATE keys and integers for every other
        // type, NUMBER included.
        const bool text = occursIn(key.tipPolja, QStringLiteral("CHAR,VARCHAR2")) ||
                          occursIn(key.tipPolja, QStringLiteral("DATE"));
        s.lookupVars.push_back({key.imePolja, text ? otString : otInteger});
    }
    s.lookupSql << lookup;
    return s;
}

}  // namespace zep
