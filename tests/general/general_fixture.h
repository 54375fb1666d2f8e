#pragma once
// Two embedded demo installations (IZVOR and CILJ, with the demo's general table
// KA123ABC) under a temporary databases root, a run state over an in-memory file system
// with the save directory "/zep/", a scripted person and a fixed clock, and the general
// table operations bound to it. Helpers put the demo's structure files and their empty
// table files into the save directory, prepare, refresh and read rows back.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "app/run_state.h"
#include "app/shell.h"
#include "app/text.h"
#include "db/demo/demo.h"
#include "db/fault_driver.h"
#include "db/sqlite/admin.h"
#include "copy_tree.h"
#include "dbf/xbase.h"
#include "general/general_refresh.h"
#include "general/general_tables.h"
#include "memory_file_system.h"

namespace zep::test {

inline QString sourceFile(const QString& relative) {
    return QStringLiteral(ZEP_SOURCE_DIR "/") + relative;
}

inline QString readSource(const QString& relative) {
    QFile f(sourceFile(relative));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}


// A person whose "Prekini" is pressed after the n-th time the window processed events.
class StoppingPerson : public ScriptedPerson {
  public:
    bool* flag = nullptr;
    int stopAfter = 0;
    void processEvents() override {
        ScriptedPerson::processEvents();
        if (flag && stopAfter > 0 && eventsProcessed == stopAfter) *flag = true;
    }
};

class GeneralTest : public ::testing::Test {
  protected:
    static QTemporaryDir* pristine;

    // The demo installations are built once; every test gets its own copy.
    static void SetUpTestSuite() {
        pristine = new QTemporaryDir;
        installDemo(pristine->path());
        for (const QString& alias : {QStringLiteral("IZVOR"), QStringLiteral("CILJ")}) {
            TOracleSession s;
            s.setLogonDatabase(alias);
            s.setLogonUsername(QStringLiteral("ZAMO"));
            s.setLogonPassword(demoPassword(QStringLiteral("ZAMO")));
            qputenv("ZEP_BAZE", pristine->path().toUtf8());
            s.setConnected(true);
            runScript(s, readSource(QStringLiteral("scripts/demo/ka123abc_shema.sql")),
                      QStringLiteral("ka123abc_shema.sql"));
            const QString rows = alias == QStringLiteral("IZVOR")
                                     ? QStringLiteral("scripts/demo/ka123abc_izvor.sql")
                                     : QStringLiteral("scripts/demo/ka123abc_cilj.sql");
            runScript(s, readSource(rows), rows);
            s.Commit();
        }
        qunsetenv("ZEP_BAZE");
    }
    static void TearDownTestSuite() {
        delete pristine;
        pristine = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(baze.isValid());
        copyTree(pristine->path(), baze.path());
        qputenv("ZEP_BAZE", baze.path().toUtf8());
        fs.makeDirectory("/zep");
        fs.makeDirectory("/log");
        makeState();
    }
    void TearDown() override {
        tables.reset();
        sh.reset();
        st.reset();
        qunsetenv("ZEP_BAZE");
    }

    // A new run state (and shell) over the same files and databases.
    void makeState(std::shared_ptr<Driver> driver = {}) {
        tables.reset();
        sh.reset();
        st.reset();
        st = std::make_unique<RunState>(person, fs, Locations{"MONITOR.INI", ""}, driver, clock);
        st->currSaveDir = QStringLiteral("/zep/");
        st->currDirLog = QStringLiteral("/log/");
        st->currReplSaveDir = QStringLiteral("/repl/");
        st->currReplDirLog = QStringLiteral("/repl/log/");
        sh = std::make_unique<Shell>(*st);
        tables = registerGeneralTables(*st);
    }

    // Logs the run state on as ZAMO to a demo installation.
    void connect(const QString& alias) {
        st->osOracle.setConnected(false);
        st->osOracle.setLogonDatabase(alias);
        st->osOracle.setLogonUsername(QStringLiteral("ZAMO"));
        st->osOracle.setLogonPassword(demoPassword(QStringLiteral("ZAMO")));
        st->osOracle.setConnected(true);
        st->currUser = QStringLiteral("ZAMO");
        st->currServer = alias;
        st->preveriOlvaZep();
    }

    // A structure file in the save directory, and its empty table file as the structure
    // editor would create it.
    void putStructure(const QString& name, const std::string& text,
                      const QString& dir = QStringLiteral("/zep/")) {
        fs.makeDirectory(dir.toStdString());
        fs.setContents((dir + name + QStringLiteral(".str")).toStdString(), text);
        opisTabele opis;
        razcleniStrukturo(structureLines(text), opis,
                          StructureContext{name, QStringLiteral("ZAMO"), {}, nullptr});
        std::vector<std::string> fields;
        for (const PoljeDBF& p : postavitevTabele(opis, false))
            fields.push_back(p.ime + "=" + p.tip + std::to_string(p.dolzina));
        TXBase maker(fs);
        ASSERT_TRUE(maker.DBFCreate((dir + name + QStringLiteral(".DBF")).toStdString(), fields));
    }
    void putDemoStructure(const QString& name, const QString& dir = QStringLiteral("/zep/")) {
        QFile f(sourceFile(QStringLiteral("scripts/demo/") + name + QStringLiteral(".str")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        putStructure(name, f.readAll().toStdString(), dir);
    }

    // The preparation page's "Priprava" on the structure file dir + name + ".str".
    void prepare(const QString& name, const QString& filter = {},
                 const QString& dir = QStringLiteral("/zep/")) {
        auto& page = st->pages.tabPrSplosne;
        page.edSplFile = dir + name + QStringLiteral(".str");
        std::string bytes;
        ASSERT_TRUE(readWholeFile(fs, page.edSplFile.get().toStdString(), bytes));
        st->meDyn = structureLines(bytes);
        tables->razcleniStrukturo(page.edSplFile);
        page.edSplosnoFilter = filter;
        tables->btPrSplosnoClick();
    }
    // The refresh page's "Osveži" on the structure file dir + name + ".str".
    void refresh(const QString& name, const QString& dir = QStringLiteral("/zep/")) {
        st->pages.tabOsSplosno.edOsvFile = dir + name + QStringLiteral(".str");
        tables->preberiStrukturo();
        tables->btOsSplosnoClick();
    }

    // Rows of a query on a demo installation as ZAMO, each as its columns' AsString
    // joined by "|", in the query's order.
    QStringList rows(const QString& alias, const QString& sql) {
        TOracleSession s;
        s.setLogonDatabase(alias);
        s.setLogonUsername(QStringLiteral("ZAMO"));
        s.setLogonPassword(demoPassword(QStringLiteral("ZAMO")));
        s.setConnected(true);
        TOracleDataSet q(&s);
        q.sql() << sql;
        q.setActive(true);
        QStringList out;
        while (!q.Eof()) {
            QStringList cols;
            for (int i = 0; i < q.FieldCount(); ++i) cols << q.Field(i).AsString();
            out << cols.join(QLatin1Char('|'));
            q.Next();
        }
        return out;
    }
    void exec(const QString& alias, const QString& sql) {
        TOracleSession s;
        s.setLogonDatabase(alias);
        s.setLogonUsername(QStringLiteral("ZAMO"));
        s.setLogonPassword(demoPassword(QStringLiteral("ZAMO")));
        s.setConnected(true);
        runScript(s, sql, QStringLiteral("test"));
        s.Commit();
    }

    // Lines of a file of the in-memory file system (Windows-1250, CR LF).
    QStringList fileLines(const std::string& path) { return structureLines(fs.contents(path)); }

    // The records of a table file: each record's fields (trailing blanks removed) joined by "|".
    QStringList records(const std::string& path) {
        TXBase f(fs);
        f.setFilename(path);
        f.Open();
        QStringList out;
        for (f.GotoBOF(); !f.Eof(); f.GotoNext()) {
            QStringList fields;
            for (int i = 1; i <= f.FieldCount(); ++i) {
                std::string v = f.GetFieldByNumber(i);
                if (f.GetFieldType(i) == xbfMemo) v = f.GetMemoData(v.empty() ? 0 : std::stoll(v));
                fields << fromAnsi(v);
            }
            out << fields.join(QLatin1Char('|'));
        }
        f.Close();
        return out;
    }

    QTemporaryDir baze;
    FailingFileSystem fs;
    StoppingPerson person;
    FixedClock clock{2024, 3, 6, 9, 15, 0};
    std::unique_ptr<RunState> st;
    std::unique_ptr<Shell> sh;
    std::shared_ptr<SplosneTabele> tables;
};

inline QTemporaryDir* GeneralTest::pristine = nullptr;

}  // namespace zep::test
