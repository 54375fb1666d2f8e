#pragma once
// TXBase: one dBase III table file (.DBF) and its memo file (.DBT), with one current
// record. Every transfer file of the system is read and written through it.
//
// Contract in brief (the byte layout is in doc/dbf_format.md):
// - Field names and values are 8-bit text, std::string of Windows-1250 bytes; callers
//   convert with dbf/cp1250.h or app/text.h. File names are the program's paths (UTF-8,
//   backslashes allowed), opened through the zep::FileSystem given to the constructor.
// - One record is in memory at a time; nothing grows with the size of the table.
// - Every failure has a code and a message ("ERROR:" code " *" CR text CR " on File "
//   name). With DebugErr() off (the default and the system's setting) codes below 50
//   are silent and the operation goes on as documented below; codes 50 and above throw
//   EXBaseException. With DebugErr() on, every failure goes to the error handler
//   (setErrorHandler, by default nothing) and execution goes on.
// - Damaged files are refused by Open() before any record is read, never read past:
//     51 (# 32)   header shorter than 32 bytes, HeaderLen below 32, RecordLen 0 or above
//                 4800, or more than 128 fields;
//     52 (# n)    descriptor n cannot be read whole, or field n does not fit in RecordLen;
//     53 (# n)    the header counts records past the end of the file; n is the first
//                 record that is missing;
//     60          the file (or the memo file of a 0x83/0x84 file) does not exist.
//   A read failure of memo text (16) also throws, because an unreadable memo must not
//   arrive at the target as an empty text.
// - Properties are getter/setter pairs: Filename()/setFilename(), Active()/setActive(),
//   Deleted()/setDeleted(), AutoUpDate()/setAutoUpDate(), DebugErr()/setDebugErr(),
//   SearchField()/setSearchField(); Recno(), RecordCount(), FieldCount(),
//   RecordLength(), Modified() are read-only. The event handlers OnChanging,
//   OnDeleting and OnAppended are public std::function members.
// - DBFZap empties the memo file as well (no record is left that could refer to it);
//   DBFPack keeps it as it is (moved records keep their block numbers); DBFCopyFile
//   copies it whole beside the target.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "dbf/clock.h"
#include "dbf/file_system.h"

// The exception of the table-file layer: the message text, its code and the file it names.
class EXBaseException : public std::runtime_error {
  public:
    EXBaseException(int code, const std::string& message, std::string fileName, long long number)
        : std::runtime_error(message),
          code_(code),
          fileName_(std::move(fileName)),
          number_(number) {}
    int code() const noexcept { return code_; }
    // The table (or memo) file the message names, as the object knows it.
    const std::string& fileName() const noexcept { return fileName_; }
    // The record, field or block number the message carries; -1 when it carries none.
    long long number() const noexcept { return number_; }

  private:
    int code_;
    std::string fileName_;
    long long number_;
};

// One field of a new table file, as kreirajTabelo takes it (text is Windows-1250).
struct tipDBFStruktura {
    std::string polje;  // field name
    std::string tip;    // type letter: C, N, D, L or M
    int dolzina = 0;    // width
    int decimalk = 0;   // decimals
};

enum TXBaseFieldType { xbfUnknown, xbfChar, xbfDate, xbfNumber, xbfLogic, xbfMemo };

class TXBase {
  public:
    static constexpr int MaxFields = 128;
    static constexpr int MaxRecordLength = 4800;
    static constexpr int MemoBlockSize = 512;

    explicit TXBase(zep::FileSystem& fs = zep::realFileSystem());
    // Closes the file as Close() does (posting a modified record when AutoUpDate),
    // swallowing any error: a destructor cannot report one.
    ~TXBase();
    TXBase(const TXBase&) = delete;
    TXBase& operator=(const TXBase&) = delete;

    // ----- settings that are not properties of a table -----
    // The clock whose date is stamped into LastUpdated (default zep::realClock()).
    void setClock(zep::Clock& clock) { clock_ = &clock; }
    zep::Clock& clock() const { return *clock_; }
    // The system's short date format and date separator, which decide the order of
    // day, month and year in UpdFieldDat/GetFieldDat. Default "DD.MM.YYYY" and '.'.
    void setShortDateFormat(std::string format) { shortDateFormat_ = std::move(format); }
    const std::string& ShortDateFormat() const { return shortDateFormat_; }
    void setDateSeparator(char separator) { dateSeparator_ = separator; }
    char DateSeparator() const { return dateSeparator_; }
    // Receives every message while DebugErr() is on (the program shows it in a message
    // box). The message is UTF-8: ASCII texts and the file name.
    void setErrorHandler(std::function<void(const std::string&)> handler) {
        errorHandler_ = std::move(handler);
    }
    // Back to the settings of a new object: AutoUpDate on, DebugErr off, no search
    // field, no event handlers. The file system, clock, date format and error handler
    // stay. The file must be closed (error 1 otherwise, and nothing changes).
    void resetToDefaults();

    // ----- file name and opening -----
    // Trims blanks (and control characters); an empty name becomes "WORK.DBF"; a file
    // name whose last path component has no "." gets ".DBF" appended.
    static std::string StandardDBFName(std::string_view name);
    // The memo file of a table file: the file name up to its first "." (in the last
    // path component only) followed by ".DBT".
    static std::string MemoFileName(std::string_view dbfName);
    // Stores StandardDBFName(name); error 1 (and no change) while the file is open.
    void setFilename(std::string_view name);
    const std::string& Filename() const { return filename_; }
    bool Active() const { return active_; }
    void setActive(bool active);
    // Opens the file for reading and writing (read only when the file cannot be
    // written: later writes then fail with 54/55) and makes record 1 current.
    // Error 0 when already open; 60 when missing; 51/52/53 for a damaged file.
    void Open();
    // Posts a modified record when AutoUpDate; when the file was written since it was
    // opened (a record or a memo), stamps LastUpdated with today's date, rewrites the
    // header and syncs table and memo file to the disk; then closes. The file is closed
    // even when one of these steps throws (54). Error 20 when closed.
    void Close();
    // True when the file is open but could only be opened for reading.
    bool ReadOnly() const { return readOnly_; }

    // ----- header -----
    long long RecordCount() const { return recordCount_; }
    int FieldCount() const { return static_cast<int>(fields_.size()); }
    int RecordLength() const { return recordLen_; }
    int HeaderLength() const { return headerLen_; }
    unsigned char VersionNumber() const { return header_[0]; }
    // LastUpdated as stored: year modulo 100, month, day.
    std::array<unsigned char, 3> LastUpdated() const {
        return {header_[1], header_[2], header_[3]};
    }
    // Writes today's date (of the object's clock) into three bytes as YY MM DD.
    void DBFSetDateAMJ(unsigned char* amj) const;

    // ----- cursor -----
    // 1-based; 0 is before the first record, RecordCount()+1 past the last.
    long long Recno() const { return recno_; }
    // Error 50 when closed. Posts a modified record when AutoUpDate, asks OnChanging
    // (which may refuse: the cursor then stays), makes record n current and reads it.
    // A number outside 0..RecordCount()+1 gives error 3 and leaves the cursor past the
    // last record; 0 and RecordCount()+1 give a blank record.
    void GotoRecord(long long n);
    void GotoBOF() { GotoRecord(1); }
    void GotoEOF() { GotoRecord(recordCount_); }
    void GotoNext() { GotoRecord(recno_ + 1); }
    void GotoPrev() { GotoRecord(recno_ - 1); }
    // Reads the current record again from the file (error 50 when closed).
    void RefreshRecord();
    bool Bof() const { return recno_ < 2; }
    bool Eof() const { return recno_ > recordCount_; }
    bool LastRec() const { return recno_ == recordCount_; }
    // The deletion flag of the current record is '*'.
    bool Deleted() const;
    // Sets or clears the flag (when open and OnDeleting allows) and marks the record modified.
    void setDeleted(bool deleted);
    // The record buffer differs from the file.
    bool Modified() const { return modified_; }
    bool AutoUpDate() const { return autoUpdate_; }
    void setAutoUpDate(bool on) { autoUpdate_ = on; }
    bool DebugErr() const { return debugErr_; }
    void setDebugErr(bool on) { debugErr_ = on; }

    // ----- fields -----
    // 1-based field number, 0 when there is none. A name whose first character is above
    // 96 (any lower-case letter) is upper-cased (a-z) first; a name is cut before its
    // first blank unless that blank is its first character; the first field whose
    // stored name is equal wins. With DebugErr on a miss reports error 10.
    int GetFieldNumberFromName(std::string_view name) const;
    // Name (at most 10 characters), type, width, decimals of field n; a bad number gives
    // "" / xbfUnknown / ' ' / 0 and errors 6 / 7 / 7 / 8 / 9.
    std::string GetFieldName(int n) const;
    TXBaseFieldType GetFieldType(int n) const;
    char GetFieldTypeChar(int n) const;
    int GetFieldSize(int n) const;
    int GetFieldDecimals(int n) const;
    // The field's bytes with trailing blanks and control characters removed; empty text
    // for a bad number (error 12) or an unknown name (error 13).
    std::string GetFieldByNumber(int n) const;
    // GetFieldByNumber without a copy: valid until the cursor moves or the record changes.
    std::string_view FieldView(int n) const;
    std::string GetFieldByName(std::string_view name) const;
    std::string FieldByName(std::string_view name) const { return GetFieldByName(name); }
    std::string GetFieldStr(std::string_view name) const { return GetFieldByName(name); }
    // The text as a whole number (blanks around it allowed); empty or not a number gives 0.
    long long GetFieldInt(std::string_view name) const;
    // The text read with "." as decimal separator whatever the locale; otherwise 0.
    double GetFieldNum(std::string_view name) const;
    // The stored YYYYMMDD as day, month, year in the order of the short date format,
    // joined by the date separator when it is '/', '-' or '.', else by '/'. An empty
    // (blank) date field gives empty text.
    std::string GetFieldDat(std::string_view name) const;

    // Puts text into field n: N and M values are right-justified (PadLeft), others cut
    // or blank-padded on the right; for an N field with decimals the point must stand at
    // position width - decimals (error 21 otherwise, stored all the same). Error 14 for a
    // bad number. Marks the record modified; nothing reaches the file until it is posted.
    void PutFieldByNumber(int n, std::string_view value);
    // As above by name; error 17 (and nothing stored) for an unknown name.
    void PutFieldByName(std::string_view name, std::string_view value);
    void PutFieldByName(std::string_view name, long long value);
    void UpdFieldStr(std::string_view name, std::string_view value) { PutFieldByName(name, value); }
    // The decimal text of the integer, cut to at most 16 characters.
    void UpdFieldInt(std::string_view name, long long value);
    // Fixed-point text ("." separator, 18 significant digits) with the field's number
    // of decimals (2 for an unknown field), 2, resp. 5 decimals; "0.00" / "0.00000"
    // when the number cannot be written so (not finite, 1e18 or more, over 22 characters).
    void UpdFieldNum(std::string_view name, double value);
    void UpdFieldNum2D(std::string_view name, double value);
    void UpdFieldNum5D(std::string_view name, double value);
    // Reads day, month and year (in the order of the short date format) from the text,
    // clamps them to 1..31, 1..12, 0..9999 and stores YYYYMMDD. A text without any digit
    // stores a blank (empty) date.
    void UpdFieldDat(std::string_view name, std::string_view dateText);
    // Right-justifies (blanks in front; only the last `width` characters when longer),
    // resp. left-justifies (blanks behind; only the first `width` characters).
    static std::string PadLeft(std::string_view text, int width);
    static std::string PadRight(std::string_view text, int width);

    // ----- records -----
    // Appends a blank record, writes it and the header at once (the file on disk stays
    // consistent after every append) and makes it current; then calls OnAppended.
    // A modified current record is posted first when AutoUpDate, so no value put into
    // it is lost. Error 50 when closed; 55 (# the new record) when a write fails, in
    // which case the file and the record count stay as they were.
    void AppendBlank();
    void Insert() { AppendBlank(); }
    // Writes the current record when it was modified: error 4 outside 1..RecordCount(),
    // 54 when the write fails (the record then stays modified).
    void Post();
    void PostChanges() { Post(); }
    // The name of the field that Seek compares. False (and the name is still stored)
    // when the file is open and has no such field.
    bool setSearchField(std::string_view name);
    const std::string& SearchField() const { return searchField_; }
    // Compares the search field (trailing blanks removed) with the key, exactly. With
    // fromStart it begins at record 1, otherwise at the current record (record 1 when
    // the cursor is before the first); the first equal record becomes current and its
    // number is returned. Without a match the cursor ends past the last record and -1
    // is returned, so a further search without fromStart finds nothing.
    long long Seek(std::string_view key, bool fromStart);

    // ----- memo -----
    // The memo text starting at the block: blocks are read until the first pair 0x1A
    // 0x1A (found across block boundaries too) or the end of the memo file; soft breaks
    // 0x8D read as 0x0D. A block below 1 gives empty text; no memo file or a failing
    // read gives error 16.
    std::string GetMemoData(long long block);
    // Writes the text and 0x1A 0x1A at the memo file's first free block (where the memo
    // file ends, which is NextBlock in a sound file), puts the block
    // number into field n (right-justified) and advances and writes back NextBlock.
    // Error 11 for a bad field number; 54 (naming the memo file) when there is no memo
    // file or a write fails, and then the field keeps its old value.
    void UpdateMemoData(int n, std::string_view text);

    // ----- creation and maintenance -----
    // Creates a table file (replacing any of that name) from a field list, one field a
    // line "NAME=Tw,d" (at most 128 lines are used), and its memo file when a field is
    // of type M. The object's own file is not touched. False when a write fails or the
    // record would be longer than 4800 bytes (then nothing is created); never throws.
    bool DBFCreate(std::string_view fileName, const std::vector<std::string>& fieldList);
    // Fills the list with the open file's fields: "NAME=Tw,d" (free form) or, with vfix,
    // the name blank-padded to 10 and "=Twww,ddd". Error 50 and false when closed.
    bool DBFExtractStruct(std::vector<std::string>& list, bool vfix);
    // Creates a new, empty table file with the open file's fields.
    bool DBFCopyStruct(std::string_view newFileName);
    // Copies the header and the records (not the deleted ones unless copyDeleted; at most
    // cptrec records when cptrec >= 1) to a new file, and the memo file beside it.
    // False when the target cannot be created or is the open file itself; 53/54 when a
    // read or write fails.
    bool DBFCopyFile(std::string_view targetFileName, long long cptrec, bool copyDeleted);
    // Moves live records down over the deleted ones, sets the count, stamps the date and
    // rewrites the header; the file is not shortened; the cursor ends at record 0.
    // Returns the number of records examined. When a record cannot be read or moved,
    // the header is left as it was and the stale copies left behind by the moves are
    // flagged deleted, so every live record is there exactly once; then error 54.
    long long DBFPack(int unused = 0);
    // Sets the record count to 0, stamps the date, rewrites the header and cuts the file
    // to HeaderLen + cptrec * RecordLen bytes (cptrec below 1 counts as 0); the memo file
    // is emptied to its header. Returns true.
    bool DBFZap(long long cptrec = 0);
    // Copies the first min(cpt, RecordLength(), 4800) bytes of the current record,
    // deletion flag included; returns that count (0 and error 50 when closed).
    int DBFReadRecordToBuffer(char* buffer, int cpt) const;

    // ----- events -----
    // Asked before the cursor moves; setting allow to false keeps the cursor where it is.
    std::function<void(TXBase&, bool& allow)> OnChanging;
    // Asked before the deletion flag changes; setting allow to false keeps it.
    std::function<void(TXBase&, bool& allow)> OnDeleting;
    // Called after a record was appended.
    std::function<void(TXBase&)> OnAppended;

  private:
    struct Field {
        std::string name;  // at most 10 characters, upper case a-z
        char type = ' ';
        int width = 0;
        int decimals = 0;
        int pos = 0;  // 1-based position in the record; the deletion flag is position 1
    };

    void error(int code, long long number = -1) const;
    void errorOn(const std::string& file, int code, long long number = -1) const;
    std::uint64_t recordOffset(long long n) const;
    void readRecord(long long n);
    bool writeDbf(std::uint64_t offset, const void* data, std::size_t size);
    void writeRecord();
    bool writeHeader();
    void setHeaderCount(long long count);
    void stampDate();
    void release();
    std::string fieldText(int n) const;
    std::string_view fieldView(int n) const;
    void putNumber(std::string_view name, double value, int decimals, const char* fallback);
    bool writeMemoHeader();

    zep::FileSystem* fs_;
    zep::Clock* clock_;
    std::string shortDateFormat_ = "DD.MM.YYYY";
    char dateSeparator_ = '.';
    std::function<void(const std::string&)> errorHandler_;

    std::string filename_ = "WORK.DBF";
    std::unique_ptr<zep::File> dbf_;
    std::unique_ptr<zep::File> memo_;
    std::string memoName_;
    bool active_ = false;
    bool readOnly_ = false;
    bool updated_ = false;
    bool modified_ = false;
    bool autoUpdate_ = true;
    bool debugErr_ = false;
    std::string searchField_;

    std::array<unsigned char, 32> header_{};
    std::array<unsigned char, MemoBlockSize> memoHeader_{};
    int headerLen_ = 0;
    int recordLen_ = 0;
    long long recordCount_ = 0;
    long long recno_ = 0;
    std::vector<Field> fields_;
    std::string record_;  // the current record, RecordLength() bytes
    // Records read ahead (aheadCount_ of them from record aheadFirst_) while the table
    // is read forwards; forgotten on every write.
    static constexpr long long kReadAheadBytes = 64 * 1024;
    std::string ahead_;
    long long aheadFirst_ = 0;
    long long aheadCount_ = 0;
};
