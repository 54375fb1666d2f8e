#include "general/general_refresh.h"

#include <array>
#include <optional>
#include <vector>

#include "app/dbf_open.h"
#include "app/text.h"
#include "dbf/xbase.h"
#include "general/code_index.h"
#include "general/refresh_statements.h"
#include "general/transfer_support.h"

namespace zep {

TransferError::TransferError(const QString& m) : std::runtime_error(m.toStdString()), message(m) {}

namespace {

std::string path8(const QString& p) {
    return p.toUtf8().toStdString();
}

// Puts the statement's text and declares its variables.
template <class Stmt>
void setStatement(Stmt& st, const QStringList& sql, const std::vector<VariableDecl>& vars) {
    st.sql().clear();
    st.DeleteVariables();
    st.sql() << sql;
    for (const VariableDecl& v : vars) st.DeclareVariable(v.name, v.type);
}

enum class AutoMode { None, NextVal, GetSequence, Max };

// Shows what another routine shows, with the place in the structure file that led
// there appended (the open routine of the table files knows only the table's name).
class LocatingPerson : public Person {
  public:
    LocatingPerson(Person& inner, const QString& where) : inner_(inner), where_(where) {}
    int messageDlg(const QString& text, DlgType type, unsigned buttons, int helpContext) override {
        return inner_.messageDlg(text + where_, type, buttons, helpContext);
    }
    void showMessage(const QString& text) override { inner_.showMessage(text + where_); }
    void showResult(const QStringList& lines) override { inner_.showResult(lines); }
    QString chooseOpenFile(const QString& c, const QString& d, const QString& f) override {
        return inner_.chooseOpenFile(c, d, f);
    }
    QString chooseSaveFile(const QString& c, const QString& d, const QString& f) override {
        return inner_.chooseSaveFile(c, d, f);
    }
    void processEvents() override { inner_.processEvents(); }
    bool unattended() const override { return inner_.unattended(); }

  private:
    Person& inner_;
    QString where_;
};

// One translated column: the referenced table's file, its index and code look-up.
struct Translation {
    int column = -1;  // index into aKolone
    TXBase* file = nullptr;
    TOracleDataSet* lookup = nullptr;
    CodeIndex index;
    int codeField = 0;  // the field mKolona in the referenced file
    // The target's number found so far for each record of the referenced file (empty:
    // not looked up yet, or not found). Only found numbers are kept: a code that is
    // missing now may arrive later in the run (a table that refers to itself), and a
    // number found on the target does not change while the refresh runs.
    std::vector<QString> found;
};

QString utf8Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Restores the page's buttons however the run ends.
struct ButtonGuard {
    TabOsSplosnoPage& page;
    explicit ButtonGuard(TabOsSplosnoPage& p) : page(p) {
        page.btOsSplosno = false;
        page.btOsvPrekini = true;
    }
    ~ButtonGuard() {
        page.btOsSplosno = true;
        page.btOsvPrekini = false;
    }
};

class Refresh {
  public:
    Refresh(RunState& rs, const opisTabele& opis)
        : rs_(rs), opis_(opis), page_(rs.pages.tabOsSplosno), person_(rs.person) {}

    RefreshCounts run();

  private:
    bool setUp();
    bool openTranslations();
    bool prepareAutoNumbering();
    void openTableFile();
    void processRecord();
    void finish(bool interactiveEnd);

    // Reads the current record's field bytes (memo text for memo fields) into raw_.
    void readRecord();
    // The text of a column of the current record, decoded once per record.
    const QString& text(int column);
    // The value of a column of the current record for the insert and update, by type.
    QVariant valueByType(int column);
    // A number column's bytes: empty or a valid number, else the run ends (the check
    // every record gets, written or not).
    void checkNumber(int column);
    QVariant convert(int column, const QString& text, int variableType);
    std::optional<QString> translate(Translation& t, std::string_view value);
    // The look-up's column of each updatable column, resolved on the first row found.
    int lookupColumn(int column);
    qlonglong nextNumber();
    bool numberIsFree(qlonglong n);
    void failed(const QString& errorText, const QString& dbMessage);
    void resultLine(const QString& text);
    void resultLine(std::string_view bytes);  // in the file's encoding
    void showCounters();
    [[noreturn]] void badValue(int column, const QString& text, const QString& what);
    QString where(int column) const;

    RunState& rs_;
    const opisTabele& opis_;
    TabOsSplosnoPage& page_;
    Person& person_;
    RefreshCounts c_;
    RefreshStatements st_;
    std::vector<Translation> translations_;
    std::vector<int> translationOf_;  // per column: index into translations_, or -1
    std::vector<int> fieldNo_;        // per column: its field in the table file
    std::string scratch_;             // the look-up's column text, when not the driver's own
    std::vector<bool> memoField_;     // per column: the field is a memo field
    std::vector<std::unique_ptr<TLOBLocator>> insertLobs_, updateLobs_;
    int popraviField_ = 0;
    QString tableFile_;
    ResultFile result_;
    bool resultHasChanges_ = false;
    bool checkOnly_ = false;
    bool goOn_ = true;
    QString status_ = QStringLiteral("N");
    AutoMode autoMode_ = AutoMode::None;
    qlonglong pending_ = 0;  // a number fetched and not used yet; 0 when none
    qlonglong nextMax_ = 0;  // "MAX(" mode: the next candidate number

    // The current record.
    // Field bytes per column, trailing blanks removed: views of the table file's current
    // record, or of memo_ for a memo field (the record is not copied).
    std::vector<std::string_view> raw_;
    std::vector<std::string> memo_;
    std::vector<QString> texts_;  // decoded text per column, valid where haveText_
    std::vector<char> haveText_;
    std::vector<QString> translated_;  // translated value per column
    std::vector<int> lookupIndex_;     // per column: its column in the look-up's rows, -1: not yet
    std::vector<int> numberCheck_;     // per column: 0 none, otInteger or otFloat
    std::vector<std::string> keyNames_;  // per key: its column's name in the file's encoding
    std::string line_;                   // a result line being put together
};

QString Refresh::where(int column) const {
    return QStringLiteral("%1, zapis %2, kolona %3")
        .arg(tableFile_)
        .arg(c_.zapisov)
        .arg(opis_.aKolone[static_cast<std::size_t>(column)].imePolja);
}

void Refresh::badValue(int column, const QString& text, const QString& what) {
    throw TransferError(QStringLiteral("%1: '%2' %3").arg(where(column), text, what));
}

void Refresh::readRecord() {
    TXBase& f = rs_.taDBF;
    for (std::size_t i = 0; i < raw_.size(); ++i) {
        raw_[i] = f.FieldView(fieldNo_[i]);
        if (memoField_[i]) {
            long long block = 0;
            memo_[i] = f.GetMemoData(wholeNumber(raw_[i], block) ? block : 0);
            raw_[i] = memo_[i];
        }
        haveText_[i] = 0;
    }
}

const QString& Refresh::text(int column) {
    const std::size_t c = static_cast<std::size_t>(column);
    if (!haveText_[c]) {
        texts_[c] = fromAnsi(raw_[c]);
        haveText_[c] = 1;
    }
    return texts_[c];
}

void Refresh::checkNumber(int column) {
    const std::size_t c = static_cast<std::size_t>(column);
    if (numberCheck_[c] == 0 || isBlank(raw_[c])) return;
    long long whole = 0;
    if (numberCheck_[c] == otInteger ? !wholeNumber(raw_[c], whole) : !isFloatNumber(raw_[c]))
        badValue(column, text(column),
                 numberCheck_[c] == otInteger ? QStringLiteral("ni celo število")
                                              : QStringLiteral("ni število"));
}

QVariant Refresh::convert(int column, const QString& text, int variableType) {
    if (trimBoth(text).isEmpty()) return QVariant();
    if (variableType == otInteger) {
        qlonglong v = 0;
        if (!wholeNumber(text, v)) badValue(column, text, QStringLiteral("ni celo število"));
        return v;
    }
    if (variableType == otFloat) {
        double v = 0;
        if (!floatNumber(text, v)) badValue(column, text, QStringLiteral("ni število"));
        return v;
    }
    return text;
}

QVariant Refresh::valueByType(int column) {
    const std::size_t c = static_cast<std::size_t>(column);
    const ColumnRole& r = st_.roles[c];
    if (translationOf_[c] >= 0) return convert(column, translated_[c], r.variableType);
    if (r.automatic || r.memo) return QVariant();
    const tipKolone& k = opis_.aKolone[c];
    if (numberCheck_[c] != 0) {
        // Read from the field's bytes; only what they cannot give goes through the text,
        // which reports it.
        const std::string_view bytes = raw_[c];
        if (isBlank(bytes)) return QVariant();
        long long whole = 0;
        double real = 0;
        if (numberCheck_[c] == otInteger ? wholeNumber(bytes, whole) : floatNumber(bytes, real))
            return numberCheck_[c] == otInteger ? QVariant(static_cast<qlonglong>(whole))
                                                : QVariant(real);
        return convert(column, text(column), numberCheck_[c]);
    }
    if (r.date) {
        const QString d = text(column).left(k.dolzina);
        return d.isEmpty() ? QVariant() : QVariant(d);
    }
    return raw_[c].empty() ? QVariant() : QVariant(text(column));
}

std::optional<QString> Refresh::translate(Translation& t, std::string_view value) {
    if (isBlank(value)) return QString();
    const long long rec = t.index.find(value);
    if (rec < 0) return std::nullopt;
    QString& known = t.found[static_cast<std::size_t>(rec)];
    if (!known.isEmpty()) return known;
    t.file->GotoRecord(rec);
    const QString code = fromAnsi(t.file->GetFieldByNumber(t.codeField));
    t.lookup->setActive(false);
    t.lookup->SetVariable(QStringLiteral("KODA"), code);
    t.lookup->setActive(true);
    QString found;
    if (!t.lookup->Eof()) found = t.lookup->Field(0).AsString();
    t.lookup->setActive(false);
    if (found.isEmpty()) return std::nullopt;
    known = found;
    return found;
}

int Refresh::lookupColumn(int column) {
    int& index = lookupIndex_[static_cast<std::size_t>(column)];
    if (index < 0) {
        const QString& name = opis_.aKolone[static_cast<std::size_t>(column)].imePolja;
        for (int i = 0; i < rs_.quDyn.FieldCount() && index < 0; ++i)
            if (rs_.quDyn.FieldName(i).compare(name, Qt::CaseInsensitive) == 0) index = i;
        if (index < 0) rs_.quDyn.FieldByName(name);  // raises the database's error for it
    }
    return index;
}

bool Refresh::numberIsFree(qlonglong n) {
    TOracleDataSet& q = rs_.quDyn2;
    q.setActive(false);
    q.SetVariable(opis_.poljeAuto, n);
    q.setActive(true);
    const bool free = q.FieldByName(QStringLiteral("ZASEDENA")).AsInteger() == 0;
    q.setActive(false);
    return free;
}

qlonglong Refresh::nextNumber() {
    TOracleDataSet& q = rs_.quDyn1;
    switch (autoMode_) {
        case AutoMode::NextVal: {
            q.setActive(false);
            q.setActive(true);
            const qlonglong n =
                q.Eof() ? 0 : q.FieldByName(QStringLiteral("naslednji")).AsInteger();
            q.setActive(false);
            return n;
        }
        case AutoMode::GetSequence: {
            q.setActive(false);
            q.setActive(true);
            const qlonglong n = q.GetVariable(QStringLiteral("naslednji")).toLongLong();
            q.setActive(false);
            return n;
        }
        case AutoMode::Max: {
            // Numbers follow the statement's value upwards; one the table already holds
            // (a statement without "+1", or a row another session added) is passed over.
            while (!numberIsFree(nextMax_)) ++nextMax_;
            return nextMax_;
        }
        case AutoMode::None:
            break;
    }
    return 0;
}

void Refresh::resultLine(const QString& text) {
    resultLine(toAnsi(text));
}

void Refresh::resultLine(std::string_view bytes) {
    if (!result_.line(bytes))
        throw TransferError(QStringLiteral("Napaka pri pisanju v: ") +
                            QString::fromUtf8(result_.path().c_str()));
}

void Refresh::showCounters() {
    auto show = [](TextField& f, long long n) {
        if (n > 0) f = QString::number(n);
    };
    page_.edOsSplStevec = QString::number(c_.zapisov);
    show(page_.edOsSplNovih, c_.novih);
    show(page_.edOsSplPopr, c_.razlicnih);
    show(page_.edOsSplInsert, c_.dodanih);
    show(page_.edOsSplUpdate, c_.popravljenih);
    show(page_.edOsSplError, c_.napak);
}

void Refresh::failed(const QString& errorText, const QString& dbMessage) {
    ++c_.napak;
    status_ = QStringLiteral("D");
    page_.edOsSplError = QString::number(c_.napak);
    if (rs_.pAutomatika) return;
    const int answer = person_.messageDlg(
        QStringLiteral("NAPAKA \r\n") + errorText + QStringLiteral("\r\n\r\n") + dbMessage +
            QStringLiteral("\r\n\r\n") + QStringLiteral("NADALJEVANJE?"),
        DlgType::Warning, mbYes | mbNo);
    if (answer == mrNo) goOn_ = false;
}

bool Refresh::openTranslations() {
    const QString tabela = opis_.tabela;
    const qsizetype dot = tabela.indexOf(QLatin1Char('.'));
    const QString ownerPrefix = dot < 0 ? QString() : tabela.left(dot + 1);
    TXBase* files[] = {&rs_.taDBF1, &rs_.taDBF2, &rs_.taDBF3, &rs_.taDBF4};
    TOracleDataSet* lookups[] = {&rs_.quSeq1, &rs_.quSeq2, &rs_.quSeq3, &rs_.quSeq4};
    translationOf_.assign(opis_.aKolone.size(), -1);
    translations_.clear();
    translations_.reserve(4);
    for (std::size_t i = 0; i < opis_.aKolone.size(); ++i) {
        const tipKolone& k = opis_.aKolone[i];
        if (k.mKolona.isEmpty()) continue;
        const std::size_t slot = translations_.size();  // at most 4: checked before the run
        Translation t;
        t.column = static_cast<int>(i);
        t.file = files[slot];
        t.lookup = lookups[slot];
        QString name = k.mTabela;
        const qsizetype cut = name.indexOf(QLatin1Char('.'));
        if (cut >= 0) name = name.left(cut);
        const QString line = QStringLiteral("\r\n(strukturna datoteka %1, vrstica %2)")
                                 .arg(opis_.datoteka)
                                 .arg(opis_.vrsticeKolon[i]);
        LocatingPerson located(person_, line);
        if (!odpriDBF(located, rs_.currSaveDir, *t.file, name, k.imePolja)) return false;
        const int searchField = t.file->GetFieldNumberFromName(toAnsi(k.imePolja));
        t.codeField = t.file->GetFieldNumberFromName(toAnsi(k.mKolona));
        if (searchField == 0 || t.codeField == 0) {
            person_.showMessage(QStringLiteral("Tabela %1 nima polja %2")
                                    .arg(QString::fromUtf8(t.file->Filename().c_str()),
                                         searchField == 0 ? k.imePolja : k.mKolona) +
                                line);
            return false;
        }
        t.index.build(*t.file, searchField);
        t.found.assign(static_cast<std::size_t>(t.file->RecordCount()) + 1, QString());
        setStatement(
            *t.lookup,
            {QStringLiteral("select ") + k.imePolja + QStringLiteral(" SIFRA from ") + ownerPrefix +
             k.mTabela + QStringLiteral("  where ") + k.mKolona + QStringLiteral(" =:KODA")},
            {{QStringLiteral("KODA"), otString}});
        translationOf_[i] = static_cast<int>(slot);
        translations_.push_back(std::move(t));
    }
    return true;
}

bool Refresh::prepareAutoNumbering() {
    autoMode_ = AutoMode::None;
    if (opis_.poljeAuto.isEmpty()) return true;
    TOracleDataSet& q = rs_.quDyn1;
    q.setActive(false);
    q.sql().clear();
    q.DeleteVariables();
    q.sql() << opis_.sekAuto;
    const QString& s = opis_.sekAuto;
    if (s.contains(QStringLiteral("NEXTVAL"))) {
        autoMode_ = AutoMode::NextVal;
    } else if (s.contains(QStringLiteral("GETSEQUENCE"))) {
        autoMode_ = AutoMode::GetSequence;
        q.DeclareVariable(QStringLiteral("naslednji"), otInteger);
    } else if (s.contains(QStringLiteral("MAX("))) {
        autoMode_ = AutoMode::Max;
        try {
            q.setActive(true);
            nextMax_ = q.Eof() ? 0 : q.FieldByName(QStringLiteral("naslednji")).AsInteger();
            q.setActive(false);
        } catch (const EOracleError& e) {
            q.setActive(false);
            person_.showMessage(
                QStringLiteral("Napaka v stavku za automatično šifriranje\r\n\r\n") + e.message());
            return false;
        }
        if (nextMax_ < 1) nextMax_ = 1;
        setStatement(
            rs_.quDyn2,
            {QStringLiteral("select count(*) zasedena from ") + opis_.tabela +
             QStringLiteral(" where ") + opis_.poljeAuto + QStringLiteral("=:") + opis_.poljeAuto},
            {{opis_.poljeAuto, otInteger}});
    } else {
        person_.showMessage(QStringLiteral(
            "Stavek za automatično številčenje mora vsebovati NEXTVAL,GETSEQUENCE ali MAX!"));
        return false;
    }
    return true;
}

void Refresh::openTableFile() {
    TXBase& f = rs_.taDBF;
    if (f.Active()) f.Close();
    f.setFilename(path8(imeTabeleIzStrukture(opis_.datoteka, false)));
    tableFile_ = QString::fromUtf8(f.Filename().c_str());
    f.Open();
    // Every column must have its field: an unknown field would read as empty text and
    // the refresh would write NULLs over the target's values.
    QStringList missing;
    fieldNo_.assign(opis_.aKolone.size(), 0);
    memoField_.assign(opis_.aKolone.size(), false);
    for (std::size_t i = 0; i < opis_.aKolone.size(); ++i) {
        const int n = f.GetFieldNumberFromName(toAnsi(opis_.aKolone[i].imePolja.toUpper()));
        if (n == 0)
            missing << QStringLiteral("%1 (vrstica %2)")
                           .arg(opis_.aKolone[i].imePolja)
                           .arg(opis_.vrsticeKolon[i]);
        fieldNo_[i] = n;
        memoField_[i] = n != 0 && f.GetFieldType(n) == xbfMemo;
    }
    popraviField_ = f.GetFieldNumberFromName("POPRAVI");
    if (popraviField_ == 0) missing.prepend(QStringLiteral("POPRAVI"));
    if (!missing.isEmpty()) {
        f.Close();
        throw TransferError(
            QStringLiteral("Tabela %1 se ne ujema s strukturno datoteko %2: manjkajo polja %3")
                .arg(tableFile_, opis_.datoteka, missing.join(QStringLiteral(", "))));
    }
}

bool Refresh::setUp() {
    const QStringList problems = preveriZaPrenos(opis_, false);
    if (!problems.isEmpty()) {
        person_.showMessage(problems.join(QStringLiteral("\r\n")));
        return false;
    }
    rs_.uraStart();
    if (!openTranslations()) return false;

    // The result file, then the statements.
    const QString imeTabele = opis_.imeTabele.isEmpty() ? opis_.tabela : opis_.imeTabele;
    const QString resultPath =
        rs_.currSaveDir + QStringLiteral("rezultati\\") + imeTabele + QStringLiteral(".rez");
    if (!result_.create(rs_.fs, path8(resultPath))) {
        person_.showMessage(QStringLiteral("Napaka pri pisanju v: ") + resultPath);
        return false;
    }
    resultLine(QStringLiteral("TABELA :") + opis_.tabela);
    for (TextField* f : {&page_.edOsSplStevec, &page_.edOsSplNovih, &page_.edOsSplPopr,
                         &page_.edOsSplInsert, &page_.edOsSplUpdate, &page_.edOsSplError})
        *f = QString();
    rs_.quInsert.Clear();
    rs_.quUpdate.Clear();

    if (!prepareAutoNumbering()) return false;

    st_ = sestaviStavke(opis_);
    keyNames_.clear();
    for (int col : st_.keyColumns)
        keyNames_.push_back(toAnsi(opis_.aKolone[static_cast<std::size_t>(col)].imePolja));
    for (const QString& t : st_.wrongTypes)
        person_.showMessage(QStringLiteral("NAPAČEN TIP : ") + t);
    setStatement(rs_.quInsert, st_.insertSql, st_.insertVars);
    setStatement(rs_.quUpdate, st_.updateSql, st_.updateVars);
    rs_.quDyn.setActive(false);
    setStatement(rs_.quDyn, st_.lookupSql, st_.lookupVars);
    for (int m : st_.memoColumns) {
        const QString& name = opis_.aKolone[static_cast<std::size_t>(m)].imePolja;
        insertLobs_.push_back(std::make_unique<TLOBLocator>(&rs_.osOracle, otCLOB));
        rs_.quInsert.SetComplexVariable(name, insertLobs_.back().get());
        if (st_.roles[static_cast<std::size_t>(m)].updatable) {
            updateLobs_.push_back(std::make_unique<TLOBLocator>(&rs_.osOracle, otCLOB));
            rs_.quUpdate.SetComplexVariable(name, updateLobs_.back().get());
        }
    }
    openTableFile();
    return true;
}

void Refresh::processRecord() {
    TXBase& f = rs_.taDBF;
    const std::size_t n = opis_.aKolone.size();
    ++c_.zapisov;
    if (c_.zapisov % 100 == 0) {
        showCounters();
        page_.pbOsSplosno = static_cast<int>(c_.zapisov);
        person_.processEvents();
    }
    const bool mayWrite = f.GetFieldByNumber(popraviField_) == "*";
    readRecord();

    // Translated columns through their codes; every number field must be a number,
    // whether the record is written or not.
    bool translationFailed = false;
    for (std::size_t i = 0; i < n; ++i) {
        if (translationOf_[i] >= 0) {
            const std::optional<QString> t =
                translate(translations_[static_cast<std::size_t>(translationOf_[i])], raw_[i]);
            if (!t) {
                translationFailed = true;
                translated_[i].clear();
                continue;
            }
            translated_[i] = rtrim(*t);
            if (st_.roles[i].variableType != otString)
                convert(static_cast<int>(i), translated_[i], st_.roles[i].variableType);
        } else {
            checkNumber(static_cast<int>(i));
        }
    }

    // Key values: the look-up's variables.
    for (std::size_t k = 0; k < opis_.aKljuc.size() && !translationFailed; ++k) {
        const int col = st_.keyColumns[k];
        const std::size_t c = static_cast<std::size_t>(col);
        const QString& value = translationOf_[c] >= 0 ? translated_[c] : text(col);
        const VariableDecl& v = st_.lookupVars[k];
        if (opis_.aKljuc[k].tipPolja == QStringLiteral("DATE")) {
            // The look-up reads a DATE key as "DD.MM.YYYY": the day of the field's text.
            rs_.quDyn.SetVariable(v.name, value.left(10));
            continue;
        }
        rs_.quDyn.SetVariable(
            v.name, v.type == otInteger ? convert(col, value, otInteger) : QVariant(value));
    }
    if (translationFailed) return;  // its code is unknown here: nothing to compare or write

    auto keyValue = [&](std::size_t k) -> const QString& {
        const int col = st_.keyColumns[k];
        const std::size_t c = static_cast<std::size_t>(col);
        return translationOf_[c] >= 0 ? translated_[c] : text(col);
    };
    // The result file's line of the record: the prefix and its key, put together as the
    // file's bytes (a line for every new record of a long run).
    auto keyLine = [&](const char* prefix) {
        line_.assign(prefix);
        for (std::size_t k = 0; k < opis_.aKljuc.size(); ++k)
            line_.append(" ").append(keyNames_[k]).append("  ").append(toAnsi(keyValue(k)));
        resultLine(line_);
    };
    // The key in the error text of a question.
    auto keyError = [&] {
        QString text;
        for (std::size_t k = 0; k < opis_.aKljuc.size(); ++k) {
            const QString& name =
                opis_.aKolone[static_cast<std::size_t>(st_.keyColumns[k])].imePolja;
            text.append(name).append(u" (").append(keyValue(k)).append(u") ");
        }
        return text;
    };

    // A write the database refused: its transaction is undone and the record counted.
    auto writeFailed = [&](const EOracleError& e) {
        try {
            rs_.osOracle.Rollback();
        } catch (const EOracleError&) {
        }
        failed(keyError(), e.message());
    };

    bool isNew = true;
    if (!opis_.aKljuc.empty()) {
        rs_.quDyn.setActive(false);
        rs_.quDyn.setActive(true);
        isNew = rs_.quDyn.Eof();
        if (isNew) rs_.quDyn.setActive(false);
    }

    if (isNew) {
        ++c_.novih;
        if (!opis_.aKljuc.empty()) {
            keyLine("NOVO: ");
            resultHasChanges_ = true;
        }
        if (checkOnly_ || !mayWrite) return;
        try {
            if (autoMode_ != AutoMode::None) {
                if (pending_ == 0) pending_ = nextNumber();
                if (pending_ < 1) {
                    // Writing the row with such a number would leave a wrong key in the
                    // table: the record is counted as failed and the run ends.
                    person_.showMessage(
                        QStringLiteral(" AUTOMATSKO ŠTEVILČENJE NE DELA !\r\n\r\n") +
                        opis_.sekAuto);
                    rs_.pKonec = true;
                    pending_ = 0;
                    ++c_.napak;
                    status_ = QStringLiteral("D");
                    page_.edOsSplError = QString::number(c_.napak);
                    return;
                }
                rs_.quInsert.SetVariable(opis_.poljeAuto, pending_);
            }
            for (std::size_t i = 0; i < n; ++i) {
                const ColumnRole& r = st_.roles[i];
                if (r.automatic || r.memo) continue;
                rs_.quInsert.SetVariable(opis_.aKolone[i].imePolja,
                                         valueByType(static_cast<int>(i)));
            }
            rs_.quInsert.Execute();
            for (std::size_t m = 0; m < st_.memoColumns.size(); ++m) {
                const QString& memo = text(st_.memoColumns[m]);
                insertLobs_[m]->Write(memo, static_cast<int>(memo.size()));
            }
            rs_.osOracle.Commit();
            ++c_.dodanih;
            if (autoMode_ == AutoMode::Max) nextMax_ = pending_ + 1;
            pending_ = 0;
        } catch (const EOracleError& e) {
            writeFailed(e);
        }
        return;
    }

    // Compare the updatable columns with the row found.
    QStringList differences;
    for (std::size_t i = 0; i < n; ++i) {
        const ColumnRole& r = st_.roles[i];
        if (!r.updatable) continue;
        // Compared as bytes: a row that matches builds no text.
        const std::string_view table =
            rs_.quDyn.FieldAsUtf8(lookupColumn(static_cast<int>(i)), scratch_);
        bool same;
        if (r.date) {
            same = sameText(table.substr(0, raw_[i].size()), raw_[i]);
        } else if (translationOf_[i] >= 0) {
            same = utf8Text(table) == translated_[i];
        } else {
            same = sameText(table, raw_[i]);
        }
        if (!same) {
            const QString& record =
                translationOf_[i] >= 0 ? translated_[i] : text(static_cast<int>(i));
            differences << QStringLiteral("             ") + opis_.aKolone[i].imePolja +
                               QStringLiteral("  staro:") + utf8Text(table) +
                               QStringLiteral("  novo:") + record;
        }
    }
    // The look-up is closed before the row is written.
    rs_.quDyn.setActive(false);
    if (differences.isEmpty()) return;

    ++c_.razlicnih;
    keyLine("POPR: ");
    for (const QString& d : differences) resultLine(d);
    resultHasChanges_ = true;
    if (checkOnly_ || !mayWrite) return;
    try {
        for (std::size_t i = 0; i < n; ++i) {
            const ColumnRole& r = st_.roles[i];
            if ((r.updatable || r.key) && !r.memo)
                rs_.quUpdate.SetVariable(opis_.aKolone[i].imePolja,
                                         valueByType(static_cast<int>(i)));
        }
        rs_.quUpdate.Execute();
        // The row was found a moment ago; an update that reaches no row must not count
        // as done.
        if (rs_.quUpdate.RowsProcessed() == 0)
            throw EOracleError(QStringLiteral("ORA-01403: no data found"));
        std::size_t lob = 0;
        for (int m : st_.memoColumns) {
            if (!st_.roles[static_cast<std::size_t>(m)].updatable) continue;
            const QString& memo = text(m);
            updateLobs_[lob++]->Write(memo, static_cast<int>(memo.size()));
        }
        rs_.osOracle.Commit();
        ++c_.popravljenih;
    } catch (const EOracleError& e) {
        writeFailed(e);
    }
}

void Refresh::finish(bool interactiveEnd) {
    // Each step runs even when one before it failed: the file is closed, the counts are
    // shown and logged.
    QString firstError;
    auto step = [&](auto&& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            if (firstError.isEmpty()) firstError = QString::fromUtf8(e.what());
        }
    };
    step([&] { rs_.osOracle.Commit(); });
    step([&] {
        if (rs_.taDBF.Active()) rs_.taDBF.Close();
    });
    for (Translation& t : translations_) {
        step([&] {
            t.lookup->setActive(false);
            if (t.file->Active()) t.file->Close();
        });
    }
    step([&] { rs_.quDyn.setActive(false); });
    showCounters();
    page_.pbOsSplosno = static_cast<int>(c_.zapisov);
    if (!result_.close() && firstError.isEmpty())
        firstError =
            QStringLiteral("Napaka pri pisanju v: ") + QString::fromUtf8(result_.path().c_str());

    if (interactiveEnd && !rs_.pAutomatika) {
        if (resultHasChanges_) {
            const QString text = (checkOnly_ ? QStringLiteral("Konec preverjanja tabele ")
                                             : QStringLiteral("Konec osveževanja tabele ")) +
                                 opis_.tabela + QStringLiteral(".       PREGLED?") +
                                 QStringLiteral("\r\n");
            if (person_.messageDlg(text, DlgType::Confirmation, mbYes | mbNo) == mrYes) {
                std::string bytes;
                if (readWholeFile(rs_.fs, result_.path(), bytes))
                    person_.showResult(structureLines(bytes));
            }
        } else {
            person_.showMessage(QStringLiteral("Konec osveževanja ") + opis_.tabela);
        }
    }

    rs_.meDyn.clear();
    rs_.meDyn << logPrefix(rs_.now()) + rs_.currUser + QStringLiteral("  ") +
                     opis_.tabela.toUpper() + QStringLiteral("  INS:") + page_.edOsSplInsert.get() +
                     QStringLiteral("  UPD:") + page_.edOsSplUpdate.get() +
                     QStringLiteral("  ERR:") + page_.edOsSplError.get();
    rs_.DajVLog();
    rs_.shranivOLVAZEP(opis_.tabela, status_);
    if (!firstError.isEmpty()) throw TransferError(firstError);
}

RefreshCounts Refresh::run() {
    ButtonGuard buttons(page_);
    checkOnly_ = page_.cbSamoPregled;
    page_.pbOsSplosno = 0;
    page_.pbOsSplosnoMax = 0;
    try {
        if (!setUp()) {
            for (Translation& t : translations_)
                if (t.file->Active()) t.file->Close();
            result_.close();
            return c_;
        }
    } catch (...) {
        for (Translation& t : translations_)
            if (t.file && t.file->Active()) t.file->Close();
        result_.close();
        throw;
    }
    c_.ran = true;
    const std::size_t n = opis_.aKolone.size();
    raw_.assign(n, std::string_view());
    memo_.assign(n, std::string());
    texts_.assign(n, QString());
    haveText_.assign(n, 0);
    translated_.assign(n, QString());
    lookupIndex_.assign(n, -1);
    numberCheck_.assign(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const ColumnRole& r = st_.roles[i];
        const QString& type = opis_.aKolone[i].tipPolja;
        if (translationOf_[i] < 0 && !r.automatic && !r.memo &&
            occursIn(type, QStringLiteral("NUMBER,INTEGER")))
            numberCheck_[i] = occursIn(type, QStringLiteral("INTEGER")) ? otInteger : otFloat;
    }
    TXBase& f = rs_.taDBF;
    page_.pbOsSplosnoMax = static_cast<int>(f.RecordCount());

    try {
        // Every record is looked up: the look-ups share one read of the database
        // between the writes.
        const SharedReads shared(rs_.osOracle);
        f.GotoBOF();
        while (goOn_ && !rs_.pKonec && !f.Eof()) {
            processRecord();
            f.GotoNext();
        }
    } catch (const std::exception& e) {
        // A value that is no number, a look-up the database rejects, a table file that
        // cannot be read: the run ends here, closed properly and counted as failed.
        ++c_.napak;
        status_ = QStringLiteral("D");
        QString message = dynamic_cast<const TransferError*>(&e)
                              ? static_cast<const TransferError&>(e).message
                              : QStringLiteral("%1, zapis %2: %3")
                                    .arg(tableFile_)
                                    .arg(c_.zapisov)
                                    .arg(QString::fromUtf8(e.what()));
        try {
            finish(false);
        } catch (const std::exception& more) {
            message += QStringLiteral("\r\n") + QString::fromUtf8(more.what());
        }
        throw TransferError(message);
    }
    finish(true);
    return c_;
}

}  // namespace

RefreshCounts osveziSplosnoTabelo(RunState& rs, const opisTabele& opis) {
    Refresh r(rs, opis);
    RefreshCounts c;
    try {
        c = r.run();
    } catch (const std::exception& e) {
        rs.noteFailure(
            exitTransferErrors,
            QStringLiteral("REFRESH %1: %2").arg(opis.tabela, QString::fromUtf8(e.what())));
        throw;
    }
    if (!c.ran)
        rs.noteFailure(exitTransferErrors,
                       QStringLiteral("REFRESH %1: osveževanje ni bilo izvedeno").arg(opis.tabela));
    else if (c.napak > 0)
        rs.noteFailure(exitTransferErrors,
                       QStringLiteral("REFRESH %1: napak %2").arg(opis.tabela).arg(c.napak));
    return c;
}

void PreklopiProzilce(RunState& rs, const QString& owner, const QString& table,
                      const QString& action) {
    if (!rs.p_replikacija && !rs.currReplikacija) return;
    // The names are spliced into the text as the dictionary query has them; a quote in
    // a name is doubled so it cannot end the literal.
    auto literal = [](QString s) { return s.replace(QLatin1Char('\''), QStringLiteral("''")); };
    TOracleDataSet& q = rs.quTmp;
    q.setActive(false);
    q.sql().clear();
    q.DeleteVariables();
    q.sql() << QStringLiteral("select trigger_name from dba_triggers where table_owner='") +
                   literal(owner) + QStringLiteral("' and table_name='") + literal(table) +
                   QStringLiteral("'");
    QStringList triggers;
    try {
        q.setActive(true);
        while (!q.Eof()) {
            triggers << q.FieldByName(QStringLiteral("trigger_name")).AsString();
            q.Next();
        }
        q.setActive(false);
    } catch (const EOracleError&) {
        q.setActive(false);
        rs.person.showMessage(q.sql().join(QStringLiteral("\n")));
        return;
    }
    for (const QString& name : triggers) {
        rs.quTemporary.sql().clear();
        rs.quTemporary.DeleteVariables();
        rs.quTemporary.sql() << QStringLiteral("alter trigger ") + name + QStringLiteral(" ") +
                                    action;
        rs.quTemporary.Execute();
    }
}

}  // namespace zep
