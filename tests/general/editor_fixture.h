#pragma once
// The structure editors over the demo installation IZVOR (built once per test program
// under a temporary databases root, with the demo's general table KA123ABC and a table
// OPOMBE whose name has no digit), a run state logged on as ZAMO over an in-memory file
// system with the save directory "/zep/", and a person who records the file dialogs.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <ostream>

#include "app/run_state.h"
#include "app/text.h"
#include "db/demo/demo.h"
#include "db/sqlite/admin.h"
#include "dbf/xbase.h"
#include "general/editor_model.h"
#include "general/general_tables.h"
#include "general/structure_file.h"
#include "memory_file_system.h"

// Test failures print texts as text.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace zep::test {

// A scripted person who also remembers where each file dialog opened and its filter.
class EditorPerson : public ScriptedPerson {
  public:
    struct Dialog {
        QString caption, directory, filter;
    };
    std::vector<Dialog> saves, opens;

    QString chooseSaveFile(const QString& c, const QString& d, const QString& f) override {
        saves.push_back({c, d, f});
        return ScriptedPerson::chooseSaveFile(c, d, f);
    }
    QString chooseOpenFile(const QString& c, const QString& d, const QString& f) override {
        opens.push_back({c, d, f});
        return ScriptedPerson::chooseOpenFile(c, d, f);
    }
    QStringList messages() const {
        QStringList out;
        for (const Shown& s : shown)
            if (s.kind == QStringLiteral("message")) out << s.text;
        return out;
    }
};

// A grid's rows, each as its cells joined by "|".
inline QStringList gridRows(const ColumnGrid& g) {
    QStringList out;
    for (const ColumnGrid::Row& r : g.rows()) {
        QStringList cells(r.begin(), r.end());
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

// A table file's fields as "NAME TYPE WIDTH".
inline QStringList dbfFields(FileSystem& fs, const std::string& path) {
    TXBase f(fs);
    f.setFilename(path);
    f.Open();
    QStringList out;
    for (int i = 1; i <= f.FieldCount(); ++i)
        out << QStringLiteral("%1 %2 %3")
                   .arg(fromAnsi(f.GetFieldName(i)))
                   .arg(QLatin1Char(f.GetFieldTypeChar(i)))
                   .arg(f.GetFieldSize(i));
    f.Close();
    return out;
}

inline QString readSourceFile(const QString& relative) {
    QFile f(QStringLiteral(ZEP_SOURCE_DIR "/") + relative);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class EditorTest : public ::testing::Test {
  protected:
    static inline QTemporaryDir* baze = nullptr;

    static void SetUpTestSuite() {
        baze = new QTemporaryDir;
        qputenv("ZEP_BAZE", baze->path().toUtf8());
        installDemoAlias(baze->path(), QStringLiteral("IZVOR"), DemoRows::Source);
        TOracleSession s;
        s.setLogonDatabase(QStringLiteral("IZVOR"));
        s.setLogonUsername(QStringLiteral("ZAMO"));
        s.setLogonPassword(demoPassword(QStringLiteral("ZAMO")));
        s.setConnected(true);
        runScript(s, readSourceFile(QStringLiteral("scripts/demo/ka123abc_shema.sql")),
                  QStringLiteral("ka123abc_shema.sql"));
        runScript(s, readSourceFile(QStringLiteral("scripts/demo/ka123abc_izvor.sql")),
                  QStringLiteral("ka123abc_izvor.sql"));
        runScript(
            s,
            QStringLiteral("create table OPOMBE (ID__ NUMBER(6) not null, CODE_OPO VARCHAR2(8),"
                           " TEKST VARCHAR2(300), DOLGO CLOB, ZNESEK NUMBER(10,2), DATUM DATE,"
                           " DATUMIPL DATE, USER_IPL VARCHAR2(30));"),
            QStringLiteral("opombe"));
        s.Commit();
    }
    static void TearDownTestSuite() {
        delete baze;
        baze = nullptr;
        qunsetenv("ZEP_BAZE");
    }

    void SetUp() override {
        fs.makeDirectory("/zep");
        fs.makeDirectory("/drugje");
        st = std::make_unique<RunState>(person, fs, Locations{"MONITOR.INI", ""});
        st->currSaveDir = QStringLiteral("/zep/");
        st->currDirLog = QStringLiteral("/zep/");
        st->currOwner = QStringLiteral("zamo");
        st->osOracle.setLogonDatabase(QStringLiteral("IZVOR"));
        st->osOracle.setLogonUsername(QStringLiteral("ZAMO"));
        st->osOracle.setLogonPassword(demoPassword(QStringLiteral("ZAMO")));
        st->osOracle.setConnected(true);
        st->currUser = QStringLiteral("ZAMO");
        splosne = std::make_unique<SplosneTabele>(*st);
    }
    void TearDown() override {
        splosne.reset();
        st.reset();
    }

    // The general editor opened on `table` of ZAMO, as a person chooses it.
    std::unique_ptr<NastaviEditor> nastavi(const QString& table) {
        auto e = std::make_unique<NastaviEditor>(*st, *splosne);
        e->FormShow();
        e->cbTabeleEnter();
        if (!table.isEmpty()) e->izberiTabelo(table);
        return e;
    }
    // The master/detail editor with "zamo" typed into the owner box and `table` chosen.
    std::unique_ptr<NastMastEditor> nastMast(const QString& table) {
        auto e = std::make_unique<NastMastEditor>(*st, *splosne);
        e->FormShow();
        e->page.cbUpor = QStringLiteral("zamo");
        e->cbUporExit();
        e->cbTabeleEnter();
        if (!table.isEmpty()) e->izberiTabelo(table);
        return e;
    }

    // Reads a structure file of the file system as the transfers do (no column checks).
    opisTabele readStructure(const std::string& path) {
        opisTabele opis;
        razcleniStrukturo(
            structureLines(fs.contents(path)), opis,
            StructureContext{QString::fromStdString(path), QStringLiteral("ZAMO"), {}, nullptr});
        return opis;
    }

    FailingFileSystem fs;
    EditorPerson person;
    std::unique_ptr<RunState> st;
    std::unique_ptr<SplosneTabele> splosne;
};

}  // namespace zep::test
