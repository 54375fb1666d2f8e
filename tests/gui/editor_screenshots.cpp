// Renders the two structure editors with the demo data to PNG files, so that anyone can
// look at them without a display: zep_editor_screenshots <folder>. Runs on the
// offscreen platform over a demo installation IZVOR of its own (a temporary databases
// root); tools/screenshot.sh runs it beside the program's other windows.
#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdio>

#include "app/person.h"
#include "app/run_state.h"
#include "db/demo/demo.h"
#include "dbf/file_system.h"
#include "general/general_tables.h"
#include "gui/nastavi.h"
#include "gui/nastmast.h"

namespace {

QString outDir;
int failures = 0;

void save(QWidget& w, const QString& name) {
    QApplication::processEvents();
    const QString path = QDir(outDir).filePath(name + ".png");
    if (!w.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        ++failures;
        return;
    }
    std::printf("%s\n", qPrintable(path));
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QGuiApplication::setApplicationDisplayName("olva_zep");
    outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(outDir));
        return 1;
    }
    using namespace zep;

    QTemporaryDir tmp;
    const QString root = tmp.filePath("baze");
    QDir().mkpath(root);
    QDir().mkpath(tmp.filePath("zep"));
    qputenv("ZEP_BAZE", root.toUtf8());
    installDemoAlias(root, QStringLiteral("IZVOR"), DemoRows::Source);

    ScriptedPerson person;
    RunState st(person, realFileSystem(),
                Locations{tmp.filePath("MONITOR.INI").toStdString(), tmp.path().toStdString()});
    st.currSaveDir = tmp.filePath("zep") + "/";
    st.currOwner = QStringLiteral("ZAMO");
    st.currUser = QStringLiteral("ZAMO");
    st.osOracle.setLogonDatabase(QStringLiteral("IZVOR"));
    st.osOracle.setLogonUsername(QStringLiteral("ZAMO"));
    st.osOracle.setLogonPassword(demoPassword(QStringLiteral("ZAMO")));
    st.osOracle.setConnected(true);
    SplosneTabele splosne(st);

    {
        // Pallets: a code key, an automatic number, and the department translated
        // through its code.
        TfmNastavi w(st, splosne);
        w.show();
        QApplication::processEvents();
        NastaviEditor& e = w.nastavi;
        e.cbTabeleEnter();
        e.izberiTabelo(QStringLiteral("KA116PAL"));
        ColumnGrid& g = e.page.sgCol;
        g.setCell(g.findRow(QStringLiteral("SIFRA031")), ColumnGrid::OdvKolona,
                  QStringLiteral("CODE_031"));
        g.setCell(g.findRow(QStringLiteral("SIFRA031")), ColumnGrid::OdvTabela,
                  QStringLiteral("KR031ORG"));
        save(w, "editor_nastavi_kreiranje");
        e.btPripraviClick();
        save(w, "editor_nastavi_pregled");
    }
    {
        // Departments as a master/detail table: a date field, decimals.
        TfmNastMast w(st, splosne);
        w.show();
        QApplication::processEvents();
        NastMastEditor& e = w.nastMast;
        e.page.cbUpor = QStringLiteral("ZAMO");
        e.cbUporExit();
        e.cbTabeleEnter();
        e.izberiTabelo(QStringLiteral("KR031ORG"));
        save(w, "editor_nastmast_kreiranje");
        e.btPripraviClick();
        save(w, "editor_nastmast_pregled");
    }
    st.osOracle.setConnected(false);
    qunsetenv("ZEP_BAZE");
    return failures == 0 ? 0 : 1;
}
