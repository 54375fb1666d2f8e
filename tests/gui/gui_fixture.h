#pragma once
// A place for window tests: a temporary folder with a databases root (ZEP_BAZE), a
// MONITOR.INI whose directories exist, and the alias CILJ with the user ZAMO (password
// ZAMOPASS). The window works on the real file system there.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/run_state.h"
#include "db/sqlite/admin.h"

namespace zep::test {

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        root = tmp.filePath("baze");
        QDir().mkpath(root);
        qputenv("ZEP_BAZE", root.toUtf8());
        createAlias(root, "CILJ");
        createAlias(root, "IZVOR");
        createUser(root, "CILJ", "ZAMO", "ZAMOPASS");
        saveDir = tmp.filePath("zep") + "/";
        logDir = tmp.filePath("log") + "/";
        QDir().mkpath(saveDir);
        QDir().mkpath(logDir);
        writeIni("");
    }
    void TearDown() override { qunsetenv("ZEP_BAZE"); }

    // MONITOR.INI with the existing directories and these extra lines of section ZEP.
    void writeIni(const QString& zepLines) {
        QFile f(iniPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(
            ("[ZEP]\r\nCURR_SAVE_DIR=" + saveDir + "\r\nCURR_DIR_LOG=" + logDir + "\r\n" + zepLines)
                .toUtf8());
    }
    QString iniPath() const { return tmp.filePath("MONITOR.INI"); }
    QString iniText() const {
        QFile f(iniPath());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    Locations where() const { return {iniPath().toStdString(), tmp.path().toStdString()}; }

    QTemporaryDir tmp;
    QString root, saveDir, logDir;
};

}  // namespace zep::test
