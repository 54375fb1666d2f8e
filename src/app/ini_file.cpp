/*
 * Keeps a settings file as a list of parsed lines. parse splits the decoded bytes into lines and
 * classifies each through parseLine; value and contains look keys up under the first matching
 * section; setValue edits or inserts lines; serialize joins each line's stored text with CR LF for
 * save. A section's scope ends at the next section line.
 */
#include "app/ini_file.h"

#include "app/text.h"
#include "dbf/file_system.h"

namespace zep {

IniFile::IniFile(FileSystem& fs, std::string path) : fs_(&fs), path_(std::move(path)) {
    std::string bytes;
    if (readWholeFile(fs, path_, bytes)) parse(bytes);
}

IniFile::Line IniFile::parseLine(const QString& text, int* broken) {
    Line line;
    line.text = text;
    const QString t = text.trimmed();
    if (t.isEmpty() || t.startsWith(u';') || t.startsWith(u'#')) return line;
    if (t.startsWith(u'[')) {
        const qsizetype close = t.indexOf(u']');
        // The text starts with '[', so close is never 0 and close > 0 means a ']' was found; "[]"
        // gives an empty section name, and a line without ']' counts as broken.
        if (close > 0) {
            line.kind = Line::Section;
            line.section = t.mid(1, close - 1).trimmed();
        } else if (broken) {
            ++*broken;
        }
        return line;
    }
    const qsizetype eq = t.indexOf(u'=');
    // eq <= 0 covers a line with no '=' and one that starts with '=', which has no key name.
    if (eq <= 0) {
        if (broken) ++*broken;
        return line;
    }
    line.kind = Line::Key;
    line.key = t.left(eq).trimmed();
    QString v = t.mid(eq + 1).trimmed();
    // Only one pair of quotes is stripped: a value written ""a"" reads as "a" with its quotes.
    if (v.size() >= 2 && v.startsWith(u'"') && v.endsWith(u'"')) v = v.mid(1, v.size() - 2);
    line.value = v;
    return line;
}

void IniFile::parse(const std::string& bytes) {
    lines_.clear();
    broken_ = 0;
    QString text = fromAnsi(bytes);
    // Text after a NUL byte is not part of a settings file.
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0) text.truncate(nul);
    QStringList raw = text.split(u'\n');
    // A final line end leaves an empty last piece, which is dropped so that a rewrite does not
    // gain a blank line.
    if (!raw.isEmpty() && raw.last().isEmpty()) raw.removeLast();
    for (QString& l : raw) {
        if (l.endsWith(u'\r')) l.chop(1);
        lines_.push_back(parseLine(l, &broken_));
    }
}

std::string IniFile::serialize() const {
    QString out;
    for (const Line& l : lines_) {
        out += l.text;
        out += QStringLiteral("\r\n");
    }
    return toAnsi(out);
}

int IniFile::findSection(const QString& section) const {
    const QString s = section.trimmed();
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].kind == Line::Section &&
            lines_[i].section.compare(s, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

QString IniFile::value(const QString& section, const QString& key, const QString& def) const {
    int i = findSection(section);
    if (i < 0) return def;
    const QString k = key.trimmed();
    for (std::size_t j = static_cast<std::size_t>(i) + 1; j < lines_.size(); ++j) {
        if (lines_[j].kind == Line::Section) break;
        if (lines_[j].kind == Line::Key && lines_[j].key.compare(k, Qt::CaseInsensitive) == 0)
            return lines_[j].value;
    }
    return def;
}

bool IniFile::contains(const QString& section, const QString& key) const {
    // The sentinel starts with a control character, which setValue never writes, so a missing key
    // is told apart from an empty value.
    const QString missing = QStringLiteral("\x01missing");
    return value(section, key, missing) != missing;
}

bool IniFile::setValue(const QString& section, const QString& key, const QString& value) {
    for (QChar c : value)
        if (c.unicode() < 0x20) return false;
    for (QChar c : key + section)
        if (c.unicode() < 0x20 || c == u'=' || c == u']') return false;
    // Blanks at either end, or a pair of quotes around the value, would be lost when it
    // is read back; one pair of quotes keeps them.
    QString written = value;
    if (!value.isEmpty() && (value.front().isSpace() || value.back().isSpace() ||
                             (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))))
        written = u'"' + value + u'"';
    Line kv;
    kv.kind = Line::Key;
    kv.key = key.trimmed();
    // value keeps the unquoted text, so lookups in this object return exactly what was set, while
    // text carries the quoted form for the file.
    kv.value = value;
    kv.text = kv.key + u'=' + written;

    int s = findSection(section);
    if (s < 0) {
        Line sec;
        sec.kind = Line::Section;
        sec.section = section.trimmed();
        sec.text = u'[' + sec.section + u']';
        lines_.push_back(sec);
        lines_.push_back(kv);
        return true;
    }
    // A new key goes after the last key or non-blank line of the section, comments included, so
    // blank lines before the next section stay below it; when there are none, it follows the
    // section line.
    std::size_t insertAt = static_cast<std::size_t>(s) + 1;
    for (std::size_t j = static_cast<std::size_t>(s) + 1; j < lines_.size(); ++j) {
        if (lines_[j].kind == Line::Section) break;
        if (lines_[j].kind == Line::Key) {
            if (lines_[j].key.compare(kv.key, Qt::CaseInsensitive) == 0) {
                kv.key = lines_[j].key;  // keeps the spelling the file already has
                kv.text = kv.key + u'=' + written;
                lines_[j] = kv;
                return true;
            }
            insertAt = j + 1;
        } else if (!lines_[j].text.trimmed().isEmpty()) {
            insertAt = j + 1;
        }
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), kv);
    return true;
}

bool IniFile::save() {
    // An IniFile built by the default constructor has no file until save(fs, path) names one.
    if (!fs_) return false;
    return writeWholeFileAtomically(*fs_, path_, serialize());
}

bool IniFile::save(FileSystem& fs, const std::string& path) {
    fs_ = &fs;
    path_ = path;
    return save();
}

}  // namespace zep
