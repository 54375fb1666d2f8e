// The program olva_zep as a whole: the window, or an unattended run without one.
#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/file_info.h"
#include "app/person.h"
#include "db/oracle_values.h"
#include "gui/main_window.h"
#include "gui/program.h"

namespace {

bool displayAvailable() {
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") return false;
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Standard error of an unattended run belongs to the run's messages. The offscreen
// platform's notes about what it cannot do for a window nobody sees say nothing about
// the run, so they are left out; every other message of the toolkit passes.
void unattendedMessages(QtMsgType type, const QMessageLogContext& context, const QString& msg) {
    if (type == QtWarningMsg && (msg.startsWith(QLatin1String("This plugin does not support")) ||
                                 msg.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR"))))
        return;
    std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, msg).toUtf8().constData());
}

}  // namespace

namespace zep {

int runProgram(int argc, char** argv) {
    zep::pinLocalTimeZone();
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        QCoreApplication app(argc, argv);
        const TFileInfo info(QCoreApplication::applicationFilePath());
        std::printf("OLVA ZEP %s\n", info.FsFileVersion.toUtf8().constData());
        return 0;
    }

    const bool unattended = argc > 1 && !displayAvailable();
    if (unattended) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(unattendedMessages);
    }
    if (argc == 1 && !displayAvailable() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fprintf(stderr,
                     "olva_zep: ni zaslona za okno (DISPLAY ali WAYLAND_DISPLAY); brez zaslona "
                     "program teče le z argumenti (ukaz ali @skripta).\n");
        return 2;
    }

    QApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();

    std::unique_ptr<zep::Person> person;
    if (unattended) person = std::make_unique<zep::UnattendedPerson>();
    TfmZEP window(arguments, person.get());
    QObject::connect(&window, &TfmZEP::closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    window.show();
    app.exec();

    const zep::RunState& st = window.runState();
    if (st.exitStatus != zep::exitOk)
        for (const QString& reason : st.exitReasons)
            std::fprintf(stderr, "olva_zep: %s\n", reason.toUtf8().constData());
    return st.exitStatus;
}

}  // namespace zep
