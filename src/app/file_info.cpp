/*
 * Fills the version fields of a program file from the build's version text, or with the
 * placeholder text when there is none, and reads the file's modification time from the disk.
 */
#include "app/file_info.h"

#include <QFileInfo>

QString TFileInfo::buildVersion() {
#ifdef ZEP_VERSION
    return QStringLiteral(ZEP_VERSION);
#else
    return {};
#endif
}

TFileInfo::TFileInfo(const QString& fileName, bool withBuildVersion) : FsFileName(fileName) {
    const QString version = withBuildVersion ? buildVersion() : QString();
    // An empty version, whether from a build without ZEP_VERSION or from withBuildVersion false,
    // leaves FsFileName as given and sets every other field to the placeholder.
    if (version.isEmpty()) {
        const QString none = QStringLiteral("No file info.");
        FsCompanyName = FsFileDescription = FsFileVersion = FsInternalName = none;
        FsLegalCopyright = FsLegalTrademarks = FsOriginalFilename = FsProductName = none;
        FsProductVersion = FsComments = none;
        return;
    }
    FsFileDescription = QStringLiteral("OLVA ZEP - prenos tabel med namestitvami");
    FsFileVersion = version;
    FsInternalName = QStringLiteral("olva_zep");
    FsOriginalFilename = QFileInfo(fileName).fileName();
    FsProductName = QStringLiteral("OLVA ZEP");
    FsProductVersion = version;
}

QDateTime TFileInfo::FileDate() const {
    QFileInfo fi(FsFileName);
    if (!fi.exists()) return {};
    return fi.lastModified();
}
