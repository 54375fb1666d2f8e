// Renders the program's windows to PNG files, so that anyone can look at them without a
// display: zep_screenshots <folder>. Runs on the offscreen platform.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLayout>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <functional>

#include "app/person.h"
#include "db/sqlite/admin.h"
#include "dbf/file_system.h"
#include "gui/connect_dialog.h"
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
    {
        person.logons.push_back({"ZAMO", "ZAMO", "CILJ"});
        TfmZEP w({}, &person, where);
        w.show();
        QElapsedTimer t;
        t.start();
        while (w.runState().p_prvicNaFormi && t.elapsed() < 5000) QApplication::processEvents();
        save(w, "main_window", true, false);
        w.shell().mmNastavitevClick();
        save(w, "page_nastavitev", true, false);
        w.shell().mmPomocClick();
        save(w, "page_pomoc");
    }
    return failures == 0 ? 0 : 1;
}
