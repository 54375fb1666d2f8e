#pragma once
// Version information of a program file. The program's own version text comes from the
// build (ZEP_VERSION); a file that carries no version information - any file other than
// the running program, or a build without a version - reads "No file info." in every
// text field but the file name.
#include <QDateTime>
#include <QString>

class TFileInfo {
  public:
    // Reads the version information of `fileName`. When withBuildVersion is false the
    // file is treated as one without version information.
    explicit TFileInfo(const QString& fileName, bool withBuildVersion = true);

    QString FsFileName;
    QString FsCompanyName;
    QString FsFileDescription;
    QString FsFileVersion;
    QString FsInternalName;
    QString FsLegalCopyright;
    QString FsLegalTrademarks;
    QString FsOriginalFilename;
    QString FsProductName;
    QString FsProductVersion;
    QString FsComments;

    // The file's last-modification time, local; invalid when the file does not exist.
    QDateTime FileDate() const;

    // The version text of this build ("" when the build has none).
    static QString buildVersion();
};
