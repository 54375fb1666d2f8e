#pragma once
// A Windows-style initialisation file (MONITOR.INI): "[SECTION]" lines and "KEY=value"
// lines, held as the file's own lines so that writing one key keeps every other line,
// comment and section as it was.
//
// Section and key names match without regard to case, and any text is a section name
// (PL/SQL included). Values are trimmed; a value wrapped in one pair of double quotes
// loses them, so that a value with blanks at its ends survives a round trip. Lines that
// are neither a section, a key nor a comment are kept but never matched. The file is
// Windows-1250 with CR LF line ends (LF alone is read too) and is rewritten whole and
// atomically: a crash while saving leaves the old file or the new one.
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace zep {

class FileSystem;

class IniFile {
  public:
    IniFile() = default;
    // Reads the file; a missing or unreadable file gives an empty one (all defaults).
    // The file name is remembered for save().
    IniFile(FileSystem& fs, std::string path);

    // Parses the bytes of a file (Windows-1250).
    void parse(const std::string& bytes);
    // The bytes that save() writes.
    std::string serialize() const;

    // The value of a key, or def when the section or the key is missing. A key that is
    // present with an empty value reads as empty text.
    QString value(const QString& section, const QString& key, const QString& def = {}) const;
    bool contains(const QString& section, const QString& key) const;

    // Sets a key: an existing key is changed in place, a new one goes after the last key
    // of its section, a new section at the end of the file. False when the value cannot
    // be written as one line (it holds a line break or another control character).
    bool setValue(const QString& section, const QString& key, const QString& value);

    // Writes the file atomically; false when it could not be written.
    bool save();
    bool save(FileSystem& fs, const std::string& path);

    const std::string& path() const { return path_; }
    // Lines that are neither a section, a key=value pair, a comment nor blank.
    int brokenLines() const { return broken_; }

  private:
    struct Line {
        QString text;     // the line as read or written, without its line end
        QString section;  // for a section line: its name
        QString key;      // for a key line: its name
        QString value;    // for a key line: its value as read
        enum Kind { Other, Section, Key } kind = Other;
    };
    static Line parseLine(const QString& text, int* broken);
    // Index of the section line, or -1.
    int findSection(const QString& section) const;

    std::vector<Line> lines_;
    FileSystem* fs_ = nullptr;
    std::string path_;
    int broken_ = 0;
};

}  // namespace zep
