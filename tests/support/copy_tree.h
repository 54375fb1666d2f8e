#pragma once
// Copies a folder with everything in it: tests install the demo databases once and give
// every test its own copy.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>

namespace zep::test {

inline void copyTree(const QString& from, const QString& to) {
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + path.mid(from.size());
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else
            QFile::copy(path, target);
    }
}

}  // namespace zep::test
