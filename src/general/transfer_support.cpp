#include "general/transfer_support.h"

#include <QLocale>

#include "app/text.h"

namespace zep {

QString rtrim(const QString& s) {
    qsizetype e = s.size();
    while (e > 0 && s[e - 1].unicode() <= 0x20) --e;
    return s.left(e);
}

QString trimBoth(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s[b].unicode() <= 0x20) ++b;
    while (e > b && s[e - 1].unicode() <= 0x20) --e;
    return s.mid(b, e - b);
}

QString direktorij(const QString& path) {
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return cut < 0 ? QString() : path.left(cut + 1);
}

QString imeTabeleIzStrukture(const QString& structureFile, bool detail) {
    QString name = structureFile.left(std::max<qsizetype>(0, structureFile.size() - 4));
    if (detail) {
        const QString dir = direktorij(name);
        const QString file = name.mid(dir.size());
        const qsizetype dot = file.indexOf(QLatin1Char('.'));
        if (dot >= 0) name = dir + file.left(dot);
    }
    return name;
}

bool wholeNumber(const QString& text, qlonglong& out) {
    bool ok = false;
    const qlonglong v = trimBoth(text).toLongLong(&ok, 10);
    if (ok) out = v;
    return ok;
}

bool floatNumber(const QString& text, double& out) {
    QString t = trimBoth(text);
    if (t.contains(QLatin1Char(',')) && !t.contains(QLatin1Char('.'))) t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (ok) out = v;
    return ok;
}

bool ResultFile::create(FileSystem& fs, const std::string& path) {
    path_ = path;
    const std::size_t slash = path.find_last_of("\\/");
    const std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    if (!dir.empty() && !fs.isDirectory(dir) && !fs.makeDirectory(dir)) return false;
    file_ = fs.open(path, OpenMode::Create);
    buffer_.clear();
    offset_ = 0;
    failed_ = false;
    return file_ != nullptr;
}

bool ResultFile::line(const QString& text) {
    if (!file_ || failed_) return false;
    buffer_ += toAnsi(text);
    buffer_ += "\r\n";
    return buffer_.size() < 64 * 1024 || flush();
}

bool ResultFile::flush() {
    if (buffer_.empty()) return !failed_;
    if (!file_->writeAt(offset_, buffer_.data(), buffer_.size())) failed_ = true;
    offset_ += buffer_.size();
    buffer_.clear();
    return !failed_;
}

bool ResultFile::close() {
    if (!file_) return !failed_;
    bool ok = flush();
    ok = file_->sync() && ok;
    file_.reset();
    return ok && !failed_;
}

}  // namespace zep
