// Renders the program's windows to PNG files, so that anyone can look at them without a
// display: zep_screenshots <folder>. Runs on the offscreen platform; the main window's
// pages are shown over the demo installations with a transfer's counters filled in.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <functional>

#include "app/person.h"
#include "app/text.h"
#include "db/demo/demo.h"
#include "db/sqlite/admin.h"
#include "dbf/file_system.h"
#include "dbf/xbase.h"
#include "general/structure_file.h"
#include "gui/connect_dialog.h"
#include "gui/dbf_window.h"
#include "gui/main_window.h"
#include "gui/message_dialog.h"
#include "gui/result_window.h"

namespace {

QString outDir;
int failures = 0;

// Shows the widget (unless `show` is false: then it is laid out and drawn without
// being shown, so that showing starts nothing), writes it and closes it again.
void save(QWidget& w, const QString& name, bool show = true, bool close = true) {
    if (show) {
        if (!w.isVisible()) w.show();
        QApplication::processEvents();
    } else {
        w.ensurePolished();
        if (w.layout()) w.layout()->activate();
    }
    const QString path = QDir(outDir).filePath(name + ".png");
    // The frame is the platform's and does not show in a grab; a band on top carries
    // the window's caption instead.
    const QPixmap body = w.grab();
    const int band = w.fontMetrics().height() + 8;
    QPixmap shot(body.width(), body.height() + band);
    shot.fill(QColor(0x3c, 0x5a, 0x8c));
    {
        QPainter p(&shot);
        p.setPen(Qt::white);
        p.setFont(w.font());
        p.drawText(QRect(6, 0, body.width() - 12, band), Qt::AlignVCenter | Qt::AlignLeft,
                   w.windowTitle());
        p.drawPixmap(0, band, body);
    }
    if (!shot.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        ++failures;
        return;
    }
    std::printf("%s\n", qPrintable(path));
    if (close) w.close();
}

// A structure file of the demo in the save directory and its empty table file, as the
// structure editor saves them.
bool putDemoStructure(const QString& dir, const QString& table) {
    QFile src(QStringLiteral(ZEP_SOURCE_DIR "/scripts/demo/") + table + ".str");
    if (!src.open(QIODevice::ReadOnly)) return false;
    const QByteArray text = src.readAll();
    QFile dst(dir + table + ".str");
    if (!dst.open(QIODevice::WriteOnly) || dst.write(text) != text.size()) return false;
    dst.close();
    opisTabele opis;
    razcleniStrukturo(structureLines(text.toStdString()), opis,
                      StructureContext{table, QStringLiteral("ZAMO"), {}, nullptr});
    std::vector<std::string> fields;
    for (const PoljeDBF& p : postavitevTabele(opis, false))
        fields.push_back(p.ime + "=" + p.tip + std::to_string(p.dolzina));
    TXBase maker;
    return maker.DBFCreate((dir + table + ".DBF").toStdString(), fields);
}

// Presses a button of the window by its name, as a person would.
void press(QWidget& w, const char* name) {
    if (auto* b = w.findChild<QAbstractButton*>(QString::fromLatin1(name))) b->click();
}

// Every page of the main window over the demo installations IZVOR and CILJ: the general
// preparation of the demo's departments on IZVOR (with the DBF preview), their refresh on
// CILJ with the counters filled in, and each other page as its menu item shows it.
void pagesWithDemoData() {
    using namespace zep;
    QTemporaryDir tmp;
    const QString root = tmp.filePath("baze");
    const QString zep = tmp.filePath("zep") + "/";
    const QString log = tmp.filePath("log") + "/";
    QDir().mkpath(root);
    QDir().mkpath(zep);
    QDir().mkpath(log);
    qputenv("ZEP_BAZE", root.toUtf8());
    installDemo(root);
    for (const char* t : {"KR031ORG", "KA116PAL"})
        if (!putDemoStructure(zep, QString::fromLatin1(t))) {
            std::fprintf(stderr, "cannot write the structure file %s\n", t);
            ++failures;
            return;
        }
    {
        QFile ini(tmp.filePath("MONITOR.INI"));
        if (ini.open(QIODevice::WriteOnly))
            ini.write(("[ZEP]\r\nCURR_USER=ZAMO\r\nCURR_SERVER=IZVOR\r\nCURR_SAVE_DIR=" + zep +
                       "\r\nCURR_DIR_LOG=" + log + "\r\nCURR_OWNER=ZAMO\r\n")
                          .toUtf8());
        QFile grupe(zep + "xg_grupe.str");
        if (grupe.open(QIODevice::WriteOnly))
            grupe.write(toAnsi(QStringLiteral("###\r\nG01 STORITVE\r\nA100\r\nA200\r\nPOLJA\r\n"
                                              "###\r\nG03\r\n*\r\n"))
                            .c_str());
    }
    const Locations where{tmp.filePath("MONITOR.INI").toStdString(), tmp.path().toStdString()};
    ScriptedPerson person;
    const QString password = demoPassword(QStringLiteral("ZAMO"));
    person.logons.push_back({"ZAMO", password, "IZVOR"});
    TfmZEP w({}, &person, where);
    w.show();
    QElapsedTimer t;
    t.start();
    while (w.runState().p_prvicNaFormi && t.elapsed() < 5000) QApplication::processEvents();
    save(w, "page_start", true, false);
    auto item = [&w](const char* name) {
        if (QAction* a = w.findChild<QAction*>(QString::fromLatin1(name))) a->trigger();
    };

    // Preparation on the source.
    item("mmPripraviSplosne");
    person.fileNames.push_back(zep + "KR031ORG.str");
    press(w, "spGetStr");
    w.findChild<QLineEdit*>("edSplosnoFilter")->setText("order by CODE_031");
    press(w, "btPrSplosno");
    save(w, "page_priprava_splosne", true, false);
    {
        TXBase file;
        file.setFilename((zep + "KR031ORG.DBF").toStdString());
        file.Open();
        TfmDBF preview(file);
        save(preview, "window_pregled_dbf");
        file.Close();
    }

    // Refresh on the target.
    person.logons.push_back({"ZAMO", password, "CILJ"});
    item("mmPrijava");
    item("mmOsveziSplosne");
    person.fileNames.push_back(zep + "KR031ORG.str");
    press(w, "sbOsvGetStr");
    person.answers.push_back(mrNo);
    press(w, "btOsSplosno");
    save(w, "page_osvezevanje_splosne", true, false);

    // The other pages, as their menu items show them.
    const std::pair<const char*, const char*> pages[] = {
        {"mmPripraviSKS", "page_priprava_sks"},
        {"mmOsveziSKS", "page_osvezevanje_sks"},
        {"mmPripraviObrazci", "page_priprava_obrazci"},
        {"mmOsveziObr", "page_osvezevanje_obrazci"},
        {"mmPripraviParametri", "page_priprava_parametri"},
        {"mmOsveziParametri", "page_osvezevanje_parametri"},
        {"mmGrupeaktivnosti", "page_priprava_grupe"},
        {"mmOsveziGrupe", "page_osvezevanje_grupe"},
        {"mmPrPalete", "page_priprava_palete"},
        {"mmOsveziPalete", "page_osvezevanje_palete"},
        {"mmAnalizemedpodatkovPr", "page_priprava_analize"},
        {"mmAnalizemedpodatkovOsv", "page_osvezevanje_analize"},
        {"mmpriprGrupe0231", "page_priprava_grupe023"},
        {"mmGrupe023", "page_osvezevanje_grupe023"},
        {"mmNastavitev", "page_nastavitev"},
    };
    for (auto [menu, file] : pages) {
        item(menu);
        save(w, QString::fromLatin1(file), true, false);
    }
    item("mmPomoc");
    auto* tabs = w.findChild<QTabWidget*>("pcHelp");
    const char* helpFiles[] = {"page_pomoc_klicni_parametri", "page_pomoc_priprava",
                               "page_pomoc_osvezevanje"};
    for (int i = 0; i < 3 && tabs; ++i) {
        tabs->setCurrentIndex(i);
        save(w, QString::fromLatin1(helpFiles[i]), true, false);
    }
    w.close();
    qunsetenv("ZEP_BAZE");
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
    {
        MessageDialog box(
            QString::fromUtf8("Direktorij d:\\tavorka\\zep\\ ne obstaja!       Generiraj ?"),
            DlgType::Warning, mbYesNo, 0);
        save(box, "message_warning_da_ne");
    }
    {
        MessageDialog box(QString::fromUtf8("Ali želite pregledati spremembe?"),
                          DlgType::Confirmation, mbYesNo, 0);
        save(box, "message_confirmation");
    }
    {
        MessageDialog box(
            QString::fromUtf8(
                "NAPAKA pri izvajanju: insert into zamo.ka007par (sifra000, desc_007, code_007) "
                "values (1, 'Parameter z dolgim opisom', 'P1')\r\nORA-00001: unique constraint "
                "(ZAMO.KA007PAR_PK) violated\r\nAli nadaljujem z naslednjo vrstico?"),
            DlgType::Error, mbYesNo | mbCancel, 0);
        save(box, "message_error_long");
    }
    {
        MessageDialog box(QString::fromUtf8("Vsi gumbi"), DlgType::Information, 0x3FF, 0);
        save(box, "message_all_buttons");
    }
    {
        MessageDialog box(QString::fromUtf8("LARGE RB is ONLINE"), DlgType::Custom, mbOK, 0);
        save(box, "message_custom");
    }
    {
        TfmResult w;
        QStringList lines;
        for (int i = 1; i <= 40; ++i)
            lines << QString::fromUtf8("NOVO: KG000SS0  CODE_000=%1  DESC_000=Šifrant številka %1")
                         .arg(i, 4, 10, QLatin1Char('0'));
        w.loadLines(lines);
        save(w, "result_window");
    }

    // The windows over a small installation of their own: a temporary databases root
    // with the aliases CILJ and IZVOR, settings whose directories exist.
    QTemporaryDir tmp;
    const QString root = tmp.filePath("baze");
    QDir().mkpath(root);
    QDir().mkpath(tmp.filePath("zep"));
    QDir().mkpath(tmp.filePath("log"));
    qputenv("ZEP_BAZE", root.toUtf8());
    createAlias(root, "CILJ");
    createAlias(root, "IZVOR");
    createUser(root, "CILJ", "ZAMO", "ZAMO");
    {
        QFile ini(tmp.filePath("MONITOR.INI"));
        if (ini.open(QIODevice::WriteOnly))
            ini.write(("[ZEP]\r\nCURR_USER=ZAMO\r\nCURR_SERVER=CILJ\r\nCURR_SAVE_DIR=" +
                       tmp.filePath("zep") + "/\r\nCURR_DIR_LOG=" + tmp.filePath("log") + "/\r\n")
                          .toUtf8());
    }
    const Locations where{tmp.filePath("MONITOR.INI").toStdString(), tmp.path().toStdString()};
    ScriptedPerson person;
    {
        RunState st(person, realFileSystem(), where);
        Shell shell(st);
        st.currUser = "ZAMO";
        st.currServer = "CILJ";
        st.currPassword = "ZAMO";
        ConnectionDialogModel model(shell);
        TfmConnectOn dialog(model);
        dialog.show();
        dialog.FormActivate();
        save(dialog, "connect_dialog");
    }
    {
        TfmZEP before({}, &person, where);
        save(before, "main_window_before_logon", false);
    }
    qunsetenv("ZEP_BAZE");
    pagesWithDemoData();
    return failures == 0 ? 0 : 1;
}
