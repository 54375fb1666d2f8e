/*
 * Helpers of the general preparation and refresh: trimming that counts every character up to the
 * blank as blank, names derived from a structure file's path, strict number reading, comparison of
 * database text with Windows-1250 field bytes, and a buffered result file. The QString number
 * readers pass only ASCII text on to the byte readers, so both reject the same input. A ResultFile
 * is created, written line by line and closed; after a failed write it refuses further lines.
 */
#include "general/transfer_support.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "app/text.h"
#include "dbf/cp1250.h"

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
    // Both separators count: "C:\dat/x\ART.str" gives "C:\dat/x\", and a name without either gives
    // an empty text.
    const qsizetype cut =
        std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return cut < 0 ? QString() : path.left(cut + 1);
}

QString imeTabeleIzStrukture(const QString& structureFile, bool detail) {
    // The last four characters go whatever they are; a name shorter than four gives an empty text.
    QString name = structureFile.left(std::max<qsizetype>(0, structureFile.size() - 4));
    if (detail) {
        const QString dir = direktorij(name);
        const QString file = name.mid(dir.size());
        const qsizetype dot = file.indexOf(QLatin1Char('.'));
        // In detail mode "D:\dat\ART.DET.mst" becomes "D:\dat\ART.DET", then "D:\dat\ART"; a point
        // in the folder is never a cut.
        if (dot >= 0) name = dir + file.left(dot);
    }
    return name;
}

namespace {

std::string_view trimView(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= 0x20) ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= 0x20) --e;
    return s.substr(b, e - b);
}

// The ASCII bytes of a text, or false when it holds anything else (then it is no number).
bool asciiOf(const QString& text, std::string& out) {
    // On a non-ASCII character out is left partly filled; callers look at the result first.
    out.resize(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c > 0x7F) return false;
        out[static_cast<std::size_t>(i)] = static_cast<char>(c);
    }
    return true;
}

}  // namespace

bool wholeNumber(std::string_view text, long long& out) {
    std::string_view t = trimView(text);
    bool negative = false;
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
        negative = t[0] == '-';
        t.remove_prefix(1);
    }
    // A digit must follow the sign, so an empty text, a lone sign or a second sign fail.
    if (t.empty() || t[0] < '0' || t[0] > '9') return false;
    unsigned long long v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // Every remaining character must be a digit: "12 3" and "12.0" fail, as does a value too big
    // for unsigned long long.
    if (ec != std::errc() || end != t.data() + t.size()) return false;
    // A negative number may reach one more than LLONG_MAX: "-9223372036854775808" passes and the
    // unsigned negation makes it LLONG_MIN.
    if (v > static_cast<unsigned long long>(LLONG_MAX) + (negative ? 1u : 0u)) return false;
    out = negative ? static_cast<long long>(0 - v) : static_cast<long long>(v);
    return true;
}

bool floatNumber(std::string_view text, double& out) {
    std::string_view t = trimView(text);
    char buf[64];
    // Trimmed texts of 64 characters or more are refused, so the copy always fits in buf.
    if (t.empty() || t.size() >= sizeof buf) return false;
    // Only digits, one sign in front, a decimal separator and an exponent: no "inf",
    // "nan" or hexadecimal forms.
    std::size_t n = 0;
    // A comma is the separator only when there is no point: "3,14" reads as 3.14, while "1,234.5"
    // is refused.
    const bool comma =
        t.find(',') != std::string_view::npos && t.find('.') == std::string_view::npos;
    bool digit = false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        char c = t[i];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == ',' && comma) {
            c = '.';
        } else if (!(c == '.' || c == 'e' || c == 'E' ||
                     ((c == '+' || c == '-') && (i == 0 || t[i - 1] == 'e' || t[i - 1] == 'E')))) {
            return false;
        }
        // A leading "+" is left out of the copy, as from_chars takes none; a sign after the
        // exponent is kept.
        if (!(i == 0 && c == '+')) buf[n++] = c;
    }
    if (!digit) return false;
    double v = 0;
    const auto [end, ec] = std::from_chars(buf, buf + n, v, std::chars_format::general);
    // A second separator or a bare exponent stops from_chars early and the end test fails: "1.2.3"
    // and "1e" give false, as does an out-of-range value.
    if (ec != std::errc() || end != buf + n) return false;
    out = v;
    return true;
}

bool isFloatNumber(std::string_view text) {
    const std::string_view all = trimView(text);
    std::string_view t = all;
    // The quick path takes a sign, digits and at most one "." or ","; any other character hands
    // the original text to floatNumber.
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) t.remove_prefix(1);
    bool digit = false;
    bool separator = false;
    for (const char c : t) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if ((c == '.' || c == ',') && !separator) {
            separator = true;
        } else {
            double v = 0;  // an exponent or anything unusual: the full reading decides
            return floatNumber(text, v);
        }
    }
    // The limit matches floatNumber's refusal of 64 or more characters.
    return digit && all.size() < 64;
}

bool wholeNumber(const QString& text, qlonglong& out) {
    std::string ascii;
    long long v = 0;
    if (!asciiOf(text, ascii) || !wholeNumber(ascii, v)) return false;
    out = v;
    return true;
}

bool floatNumber(const QString& text, double& out) {
    std::string ascii;
    return asciiOf(text, ascii) && floatNumber(std::string_view(ascii), out);
}

bool isBlank(std::string_view bytes) {
    return trimView(bytes).empty();
}

bool sameText(std::string_view utf8, std::string_view bytes) {
    // Equal bytes that are all ASCII read the same in both encodings: most values of a
    // refresh that finds nothing new end here.
    if (utf8 == bytes &&
        std::all_of(bytes.begin(), bytes.end(), [](char b) { return (b & 0x80) == 0; }))
        return true;
    std::size_t u = 0;
    const std::size_t n = utf8.size();
    auto next = [&](std::size_t k) { return static_cast<unsigned char>(utf8[k]); };
    auto continuation = [&](std::size_t k) { return k < n && (next(k) & 0xC0) == 0x80; };
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        // A Windows-1250 byte is one character, so one UTF-8 character is decoded per byte and
        // both must agree.
        const char32_t want = b < 0x80 ? b : cp1250ToUnicode(b);
        if (u >= n) return false;
        const unsigned char c = next(u);
        char32_t got = 0;
        if (c < 0x80) {
            got = c;
            u += 1;
        } else if (c >= 0xC2 && c < 0xE0 && continuation(u + 1)) {
            got = (char32_t(c & 0x1F) << 6) | (next(u + 1) & 0x3F);
            u += 2;
        } else if (c >= 0xE0 && c < 0xF0 && continuation(u + 1) && continuation(u + 2)) {
            got = (char32_t(c & 0x0F) << 12) | (char32_t(next(u + 1) & 0x3F) << 6) |
                  (next(u + 2) & 0x3F);
            if (got < 0x800 || (got >= 0xD800 && got < 0xE000)) return false;
            u += 3;
        } else {
            return false;  // invalid, or beyond what Windows-1250 holds
        }
        if (got != want) return false;
    }
    // UTF-8 left over after the last byte makes the texts differ.
    return u == n;
}

bool sameText(const QString& text, std::string_view bytes) {
    // Each Windows-1250 byte maps to one UTF-16 unit, so different lengths already differ.
    if (static_cast<std::size_t>(text.size()) != bytes.size()) return false;
    const QChar* p = text.constData();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80 ? p[i].unicode() != b : p[i].unicode() != cp1250ToUnicode(b)) return false;
    }
    return true;
}

bool ResultFile::create(FileSystem& fs, const std::string& path) {
    path_ = path;
    const std::size_t slash = path.find_last_of("\\/");
    const std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    // The directory keeps its trailing separator and is made only when absent; path_ is set even
    // when this fails.
    if (!dir.empty() && !fs.isDirectory(dir) && !fs.makeDirectory(dir)) return false;
    file_ = fs.open(path, OpenMode::Create);
    buffer_.clear();
    offset_ = 0;
    failed_ = false;
    return file_ != nullptr;
}

bool ResultFile::line(std::string_view bytes) {
    if (!file_ || failed_) return false;
    buffer_.append(bytes).append("\r\n");
    // Lines collect until the buffer reaches 64 KiB; only then is a block written.
    return buffer_.size() < 64 * 1024 || flush();
}

bool ResultFile::flush() {
    if (buffer_.empty()) return !failed_;
    // On failure the buffer is still dropped and failed_ set, so line refuses all later lines.
    if (!file_->writeAt(offset_, buffer_.data(), buffer_.size())) failed_ = true;
    offset_ += buffer_.size();
    buffer_.clear();
    return !failed_;
}

bool ResultFile::close() {
    if (!file_) return !failed_;
    bool ok = flush();
    // The sync runs even after a failed flush and the file is released either way; false when
    // either step failed.
    ok = file_->sync() && ok;
    file_.reset();
    return ok && !failed_;
}

}  // namespace zep
