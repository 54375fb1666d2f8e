// Renders the program's windows to PNG files, so that anyone can look at them without a
// display: zep_screenshots <folder>. Runs on the offscreen platform.
#include <QApplication>
#include <QDir>
#include <QWidget>
#include <cstdio>
#include <functional>

#include "gui/message_dialog.h"
#include "gui/result_window.h"

namespace {

QString outDir;
int failures = 0;

void save(QWidget& w, const QString& name) {
    w.show();
    QApplication::processEvents();
    const QString path = QDir(outDir).filePath(name + ".png");
    if (!w.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        ++failures;
        return;
    }
    std::printf("%s\n", qPrintable(path));
    w.close();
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
    return failures == 0 ? 0 : 1;
}
