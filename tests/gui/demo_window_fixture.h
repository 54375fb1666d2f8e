#pragma once
// The main window over the demo installations IZVOR (source) and CILJ (target) in a
// temporary folder: a databases root (ZEP_BAZE), MONITOR.INI (ZEP_INI) whose save and
// log directories exist, the demo's structure files KR031ORG and KA116PAL with their
// empty table files, and a table of our own, KA950TST, with kRows rows on IZVOR and
// none on CILJ, so that a transfer is long enough to be watched and stopped.
//
// The person is scripted; between the rows of a transfer, where the window processes
// its events, a test can look at the window or press its buttons (onEvents).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "app/person.h"
#include "db/demo/demo.h"
#include "db/oracle.h"
#include "db/sqlite/admin.h"
#include "copy_tree.h"
#include "dbf/xbase.h"
#include "general/structure_file.h"
#include "gui/main_window.h"

namespace zep::test {

// A scripted person whose "process pending events" really processes them, after
// telling the test how many times the transfer has come this far.
class LivePerson : public ScriptedPerson {
  public:
    std::function<void(int)> onEvents;
    void processEvents() override {
        ++eventsProcessed;
        if (onEvents) onEvents(eventsProcessed);
        QCoreApplication::processEvents();
    }
    bool saw(const QString& text) const { return texts().contains(text); }
};

class DemoWindowTest : public ::testing::Test {
  protected:
    static constexpr int kRows = 400;
    static inline QTemporaryDir* pristine = nullptr;

    static QString testStructure() {
        return QStringLiteral(
            "TABELA=ZAMO.KA950TST\r\nKLJUC=CODE_950 VARCHAR2\r\nSTRUKTURA\r\n"
            "CODE_950,,VARCHAR2,10,,,,\r\nDESC_950,U,VARCHAR2,60,,,,\r\n");
    }

    static TOracleSession* logOn(TOracleSession& s, const QString& alias) {
        s.setLogonDatabase(alias);
        s.setLogonUsername(QStringLiteral("ZAMO"));
        s.setLogonPassword(demoPassword(QStringLiteral("ZAMO")));
        s.setConnected(true);
        return &s;
    }

    // The demo installations are built once; every test gets its own copy.
    static void SetUpTestSuite() {
        pristine = new QTemporaryDir;
        qputenv("ZEP_BAZE", pristine->path().toUtf8());
        installDemo(pristine->path());
        for (const QString& alias : {QStringLiteral("IZVOR"), QStringLiteral("CILJ")}) {
            TOracleSession s;
            logOn(s, alias);
            runScript(
                s,
                QStringLiteral(
                    "create table ZAMO.KA950TST (CODE_950 varchar2(10) not null, "
                    "DESC_950 varchar2(60), constraint PK_KA950TST primary key (CODE_950));\n"),
                QStringLiteral("ka950tst"));
            if (alias == QStringLiteral("IZVOR")) {
                TOracleQuery q(&s);
                q.sql() << QStringLiteral(
                    "insert into ZAMO.KA950TST (CODE_950, DESC_950) values (:k, :d)");
                q.DeclareVariable(QStringLiteral("k"), otString);
                q.DeclareVariable(QStringLiteral("d"), otString);
                for (int i = 1; i <= kRows; ++i) {
                    q.SetVariable(QStringLiteral("k"),
                                  QStringLiteral("T%1").arg(i, 4, 10, QChar(u'0')));
                    q.SetVariable(QStringLiteral("d"),
                                  QStringLiteral("Vrstica številka %1").arg(i));
                    q.Execute();
                }
            }
            s.Commit();
        }
        qunsetenv("ZEP_BAZE");
    }
    static void TearDownTestSuite() {
        delete pristine;
        pristine = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        root = tmp.filePath("baze");
        copyTree(pristine->path(), root);
        qputenv("ZEP_BAZE", root.toUtf8());
        qputenv("ZEP_INI", iniPath().toUtf8());
        saveDir = tmp.filePath("zep") + "/";
        logDir = tmp.filePath("log") + "/";
        QDir().mkpath(saveDir);
        QDir().mkpath(logDir);
        writeIni();
        for (const char* t : {"KR031ORG", "KA116PAL"}) {
            QFile f(QStringLiteral(ZEP_SOURCE_DIR "/scripts/demo/%1.str").arg(t));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << t;
            putStructure(QString::fromLatin1(t), QString::fromUtf8(f.readAll()));
        }
        putStructure(QStringLiteral("KA950TST"), testStructure());
    }
    void TearDown() override {
        window.reset();
        qunsetenv("ZEP_BAZE");
        qunsetenv("ZEP_INI");
    }

    // MONITOR.INI with the existing directories, the demo's source as the database and
    // these extra lines.
    void writeIni(const QString& extra = {}) {
        QFile f(iniPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(("[ZEP]\r\nCURR_USER=ZAMO\r\nCURR_SERVER=IZVOR\r\nCURR_SAVE_DIR=" + saveDir +
                 "\r\nCURR_DIR_LOG=" + logDir + "\r\n" + extra)
                    .toUtf8());
    }
    QString iniPath() const { return tmp.filePath("MONITOR.INI"); }
    QString iniText() const {
        QFile f(iniPath());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // A structure file in the save directory and its empty table file, as the structure
    // editor saves them.
    void putStructure(const QString& name, const QString& text) {
        const std::string bytes = text.toStdString();
        QFile f(saveDir + name + ".str");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
        f.close();
        opisTabele opis;
        razcleniStrukturo(structureLines(bytes), opis,
                          StructureContext{name, QStringLiteral("ZAMO"), {}, nullptr});
        std::vector<std::string> fields;
        for (const PoljeDBF& p : postavitevTabele(opis, false))
            fields.push_back(p.ime + "=" + p.tip + std::to_string(p.dolzina));
        TXBase maker;
        ASSERT_TRUE(maker.DBFCreate((saveDir + name + ".DBF").toStdString(), fields));
    }

    // The window, shown, after its start-up logged on to `alias`.
    TfmZEP& open(const QString& alias = QStringLiteral("IZVOR")) {
        person.logons.push_back({"ZAMO", demoPassword("ZAMO"), alias});
        window = std::make_unique<TfmZEP>(QStringList{}, &person);
        window->show();
        for (int i = 0; i < 500 && window->runState().p_prvicNaFormi; ++i) QTest::qWait(10);
        EXPECT_TRUE(window->runState().connected());
        return *window;
    }
    // Logs on again from the menu "Prijava".
    void logOnFromMenu(const QString& alias) {
        person.logons.push_back({"ZAMO", demoPassword("ZAMO"), alias});
        action("mmPrijava")->trigger();
        ASSERT_TRUE(window->runState().connected());
        ASSERT_EQ(window->runState().currServer, alias);
    }

    QAction* action(const char* name) {
        return window->findChild<QAction*>(QString::fromLatin1(name));
    }
    template <class W = QWidget>
    W* widget(const char* name) {
        W* w = window->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QPushButton* button(const char* name) { return widget<QPushButton>(name); }
    QString text(const char* edit) {
        QLineEdit* e = widget<QLineEdit>(edit);
        return e ? e->text() : QStringLiteral("<none>");
    }
    // Presses a button as a person does: with the mouse.
    void press(const char* name) {
        QAbstractButton* b = widget<QAbstractButton>(name);
        ASSERT_TRUE(b && b->isEnabled() && b->isVisible()) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // Rows of a query on a demo installation, each row's columns joined by "|".
    QStringList rows(const QString& alias, const QString& sql) {
        TOracleSession s;
        logOn(s, alias);
        TOracleDataSet q(&s);
        q.sql() << sql;
        q.setActive(true);
        QStringList out;
        while (!q.Eof()) {
            QStringList cols;
            for (int i = 0; i < q.FieldCount(); ++i) cols << q.Field(i).AsString();
            out << cols.join(u'|');
            q.Next();
        }
        return out;
    }
    int recordCount(const QString& file) {
        TXBase f;
        f.setFilename((saveDir + file).toStdString());
        f.Open();
        const int n = static_cast<int>(f.RecordCount());
        f.Close();
        return n;
    }


    QTemporaryDir tmp;
    QString root, saveDir, logDir;
    LivePerson person;
    std::unique_ptr<TfmZEP> window;
};

}  // namespace zep::test
