#include "general/general_prepare.h"

#include <vector>

#include "app/text.h"
#include "dbf/xbase.h"
#include "general/general_refresh.h"
#include "general/transfer_support.h"

namespace zep {

bool obstajaKolona(RunState& rs, const QString& owner, const QString& table, const QString& column,
                   bool show) {
    TOracleDataSet& q = rs.quDyn;
    if (column == QStringLiteral("#####")) {
        q.setActive(false);
        q.sql().clear();
        q.DeleteVariables();
        q.sql() << QStringLiteral(
            "select count(*) obstaja from dba_tab_columns where owner=:lastnik  and "
            "table_name=:tabela "
            "and column_name=:kolona");
        q.DeclareVariable(QStringLiteral("lastnik"), otString);
        q.DeclareVariable(QStringLiteral("tabela"), otString);
        q.DeclareVariable(QStringLiteral("kolona"), otString);
        q.SetVariable(QStringLiteral("lastnik"), owner);
        q.SetVariable(QStringLiteral("tabela"), table);
        return true;
    }
    q.setActive(false);
    q.SetVariable(QStringLiteral("kolona"), column);
    q.setActive(true);
    const bool exists = !q.Eof() && q.FieldByName(QStringLiteral("obstaja")).AsInteger() == 1;
    q.setActive(false);
    if (!exists && show)
        rs.person.showMessage(owner + QStringLiteral(".") + table + QStringLiteral("  polje: ") +
                              column + QStringLiteral("  NE OBSTAJA!"));
    return exists;
}

namespace {

// One column of the preparation: where its value comes from and where it goes.
struct Target {
    int resultColumn = -1;   // index in the result set
    int field = 0;           // field number in the table file
    bool date = false;       // DATE column: trailing blanks removed
    bool memo = false;       // memo field: the text goes into the memo file
    bool dateField = false;  // a date field (D): stored as YYYYMMDD
    std::string name;        // field name, for the date field
};

}  // namespace

PrepareCounts pripraviSplosnoTabelo(RunState& rs, const opisTabele& opis) {
    TabPrSplosnePage& page = rs.pages.tabPrSplosne;
    const bool detail = page.cbDetail;
    PrepareCounts counts;
    const QStringList problems = preveriZaPrenos(opis, detail);
    if (!problems.isEmpty()) {
        rs.person.showMessage(problems.join(QStringLiteral("\r\n")));
        rs.noteFailure(exitTransferErrors, problems.join(QStringLiteral("; ")));
        return counts;
    }

    TXBase& f = rs.taDBF;
    if (f.Active()) f.Close();
    f.setFilename(imeTabeleIzStrukture(opis.datoteka, detail).toUtf8().toStdString());
    const QString fileName = QString::fromUtf8(f.Filename().c_str());
    f.Open();  // a missing file raises "DBF FILE NOT EXISTING ; OPEN impossible "

    struct Closer {
        TXBase& f;
        TOracleDataSet& q;
        ~Closer() {
            try {
                q.setActive(false);
            } catch (...) {
            }
            try {
                if (f.Active()) f.Close();
            } catch (...) {
            }
        }
    } closer{f, rs.quDyn};

    // Every column needs its field before the file is emptied: a value put into a field
    // the file does not have would be dropped without a word.
    std::vector<Target> targets(opis.aKolone.size());
    QStringList missing;
    if (!detail && f.GetFieldNumberFromName("POPRAVI") == 0) missing << QStringLiteral("POPRAVI");
    for (std::size_t i = 0; i < opis.aKolone.size(); ++i) {
        const tipKolone& k = opis.aKolone[i];
        Target& t = targets[i];
        t.name = toAnsi(k.imePolja.toUpper());
        t.field = f.GetFieldNumberFromName(t.name);
        if (t.field == 0) {
            missing << QStringLiteral("%1 (vrstica %2)").arg(k.imePolja).arg(opis.vrsticeKolon[i]);
            continue;
        }
        t.date = k.tipPolja == QStringLiteral("DATE");
        t.memo = f.GetFieldType(t.field) == xbfMemo;
        t.dateField = f.GetFieldType(t.field) == xbfDate;
    }
    if (!missing.isEmpty())
        throw TransferError(
            QStringLiteral("Tabela %1 se ne ujema s strukturno datoteko %2: manjkajo polja %3")
                .arg(fileName, opis.datoteka, missing.join(QStringLiteral(", "))));
    f.DBFZap(0);

    // Replication: only the rows changed since the table's last error-free refresh.
    if (rs.p_replikacija) {
        obstajaKolona(rs, opis.lastnik, opis.imeTabele, QStringLiteral("#####"), false);
        if (obstajaKolona(rs, opis.lastnik, opis.imeTabele, QStringLiteral("DATUMIPL"), false)) {
            const QString old = page.edSplosnoFilter;
            page.edSplosnoFilter =
                old + (old.isEmpty() ? QStringLiteral(" where ") : QStringLiteral(" and ")) +
                QStringLiteral(" datumipl>= to_date('") +
                rs.najdizadnjiRefresh(opis.tabela.toUpper()) +
                QStringLiteral("','DD.MM.YYYY HH24:MI')");
        }
    }

    TOracleDataSet& q = rs.quDyn;
    q.setActive(false);
    q.sql().clear();
    q.DeleteVariables();
    q.sql() << QStringLiteral("select * from ") + opis.tabela + QStringLiteral(" ");
    if (!page.edSplosnoFilter.isEmpty()) q.sql() << page.edSplosnoFilter.get();
    q.setActive(true);
    rs.person.processEvents();
    counts.ran = true;

    // Result columns by name, once.
    QStringList absent;
    for (std::size_t i = 0; i < opis.aKolone.size(); ++i) {
        for (int c = 0; c < q.FieldCount(); ++c)
            if (q.FieldName(c).compare(opis.aKolone[i].imePolja, Qt::CaseInsensitive) == 0) {
                targets[i].resultColumn = c;
                break;
            }
        if (targets[i].resultColumn < 0)
            absent << QStringLiteral("%1 (vrstica %2)")
                          .arg(opis.aKolone[i].imePolja)
                          .arg(opis.vrsticeKolon[i]);
    }
    if (!absent.isEmpty())
        throw TransferError(
            QStringLiteral("Tabela %1 nima kolon strukturne datoteke %2: %3")
                .arg(opis.tabela, opis.datoteka, absent.join(QStringLiteral(", "))));

    page.edPrStevec = QString();
    while (!q.Eof() && !rs.pKonec) {
        f.AppendBlank();
        if (!detail) f.PutFieldByName("POPRAVI", "*");
        for (const Target& t : targets) {
            QString value = q.FieldAsString(t.resultColumn);
            if (t.date) value = rtrim(value);
            if (t.memo) {
                // An empty text needs no memo: a blank field reads as an empty memo.
                if (!value.isEmpty()) f.UpdateMemoData(t.field, toAnsi(value));
            } else if (t.dateField) {
                // A date field holds YYYYMMDD; the day-first text is turned into it
                // rather than cut to the field's eight characters.
                f.UpdFieldDat(t.name, toAnsi(value));
            } else {
                f.PutFieldByNumber(t.field, toAnsi(value));
            }
        }
        f.Post();
        ++counts.vrstic;
        q.Next();
        if (counts.vrstic % 100 == 0) {
            page.edPrStevec = QString::number(counts.vrstic);
            rs.person.processEvents();
        }
    }
    q.setActive(false);
    page.edPrStevec = QString::number(counts.vrstic);
    f.Close();
    if (!rs.pAutomatika) rs.person.showMessage(QStringLiteral("PODATKI SO PRIPRAVLJENI"));
    return counts;
}

}  // namespace zep
