#pragma once
// Small pieces the general preparation and refresh share: the table file a structure
// file names, the result file, number conversions with messages that say where a bad
// value came from, and trimming as the system trims.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <string>
#include <string_view>

#include "dbf/file_system.h"

namespace zep {

// Text with trailing blanks (and control characters) removed.
QString rtrim(const QString& s);
// Text with blanks and control characters removed at both ends.
QString trimBoth(const QString& s);

// The table file of a structure file: its full name without the last four characters
// (the extension with its point); in detail mode further cut at the first "." of the
// file name (never of a folder name). The table-file layer completes it to ".DBF".
QString imeTabeleIzStrukture(const QString& structureFile, bool detail);

// The directory part of a path: up to and including its last backslash or slash.
QString direktorij(const QString& path);

// A whole number, as the refresh reads a field of an INTEGER column or an integer key:
// optional sign and digits, blanks around allowed. False when it is not one.
bool wholeNumber(std::string_view text, long long& out);
bool wholeNumber(const QString& text, qlonglong& out);
// A number with a fraction: "." or "," before the fraction (files of either decimal
// convention read the same), optional exponent. False when it is not one.
bool floatNumber(std::string_view text, double& out);
bool floatNumber(const QString& text, double& out);
// floatNumber's answer without the value: a plain decimal is checked by its characters
// alone (the refresh checks every number field of every record this way).
bool isFloatNumber(std::string_view text);

// Only blanks and control characters (or nothing).
bool isBlank(std::string_view bytes);
// The text equals the Windows-1250 bytes, character for character (no copy is made).
bool sameText(const QString& text, std::string_view bytes);
// The same for UTF-8 text (as the database gives it); invalid UTF-8 is never the same.
bool sameText(std::string_view utf8, std::string_view bytes);

// The result file of a refresh, written line by line (Windows-1250, CR LF). Lines are
// buffered and written in blocks, so memory stays flat however many lines a run writes.
class ResultFile {
  public:
    // Creates (replacing) the file; creates its directory first. False when that fails.
    bool create(FileSystem& fs, const std::string& path);
    // Appends a line, given in the file's encoding. False when a write failed (the file
    // then stays as far as written).
    bool line(std::string_view bytes);
    // Writes what is buffered, syncs and closes. False when a write failed.
    bool close();
    const std::string& path() const { return path_; }
    bool isOpen() const { return file_ != nullptr; }

  private:
    bool flush();
    std::unique_ptr<File> file_;
    std::string path_;
    std::string buffer_;
    std::uint64_t offset_ = 0;
    bool failed_ = false;
};

}  // namespace zep
