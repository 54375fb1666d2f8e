// The program olva_zep as a process: with arguments and no display it runs unattended
// (offscreen, messages on standard error) and its exit status tells how the run went.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct ProgramRun {
    int exitCode = -1;
    bool finished = false;
    QString out, err;
};

class OlvaZepRun : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        root = tmp.filePath("baze");
        QDir().mkpath(root);
        QDir().mkpath(tmp.filePath("zep"));
        QDir().mkpath(tmp.filePath("log"));
        QFile ini(tmp.filePath("MONITOR.INI"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(("[ZEP]\r\nCURR_SAVE_DIR=" + tmp.filePath("zep") +
                   "/\r\nCURR_DIR_LOG=" + tmp.filePath("log") + "/\r\n")
                      .toUtf8());
    }

    void script(const QByteArray& text) {
        QFile f(tmp.filePath("skripta.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    // Runs olva_zep with no display at all, in the temporary folder.
    ProgramRun run(const QStringList& args) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        env.insert("ZEP_BAZE", root);
        env.insert("ZEP_INI", tmp.filePath("MONITOR.INI"));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(tmp.path());
        p.start(QStringLiteral(ZEP_BIN_DIR "/olva_zep"), args);
        ProgramRun r;
        r.finished = p.waitForFinished(60000);
        if (!r.finished) p.kill();
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }

    QTemporaryDir tmp;
    QString root;
};

}  // namespace

TEST_F(OlvaZepRun, FailedConnectionEndsTheUnattendedRunWithNonZeroStatus) {
    // An empty databases root: nothing to log on to, and no one to type a password.
    const ProgramRun single = run({"SQL", "\"select 1 from dual\""});
    ASSERT_TRUE(single.finished) << "the run must not wait for a person";
    EXPECT_NE(single.exitCode, 0);
    EXPECT_FALSE(single.err.isEmpty());

    script("CONNECT ZAMO ZAMO NIKJER\r\nSQL \"select 1 from dual\"\r\n");
    const ProgramRun scripted = run({"@" + tmp.filePath("skripta.txt")});
    ASSERT_TRUE(scripted.finished);
    EXPECT_NE(scripted.exitCode, 0);
    EXPECT_TRUE(scripted.err.contains("NEDOVOLJEN DOSTOP")) << scripted.err.toStdString();
}

TEST_F(OlvaZepRun, VersionPrintsTheVersionText) {
    const ProgramRun r = run({"--version"});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.startsWith("OLVA ZEP ")) << r.out.toStdString();
    EXPECT_FALSE(r.out.contains("No file info.")) << "the build carries its version";
}
