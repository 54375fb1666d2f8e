/*
 * Implements TXBase, a cursor over a dBase-style table file with an optional memo file, reached
 * through the FileSystem given at construction. Open checks the header and every field descriptor
 * before taking the file over, then loads record 1 into record_, the single record buffer that
 * field getters read and setters change; Post, or a move with AutoUpdate on, writes it back.
 * Appends, memo writes, pack and zap write to disk directly and set updated_, which makes Close
 * stamp the date, rewrite the header and sync. Every failure goes through errorOn, which either
 * hands a message to the handler or throws the serious codes, so methods often return early with a
 * fallback value.
 */
#include "dbf/xbase.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>

namespace {

// kTerminator ends the list of field descriptors. Two kMemoEnd bytes in a row end a memo text. A
// kSoftBreak inside memo text is read back as '\r'.
constexpr unsigned char kTerminator = 0x0D;
constexpr unsigned char kMemoEnd = 0x1A;
constexpr unsigned char kSoftBreak = 0x8D;

// Codes with no entry of their own get the unknown-error text. A text ending in "# " gets the
// record or field number appended by composeMessage.
const char* errorText(int code) {
    switch (code) {
        case 0:
            return "DBF FILE ALREADY OPEN ! ";
        case 1:
            return "File Open : SetFileName not allowed ";
        case 2:
            return "FillHeaderInfo  : SIZE   Read Field  # ";
        case 3:
            return "ReadARecord     : OUT OF RANGE   Rec # ";
        case 4:
            return "WriteARecord    : OUT OF RANGE   Rec # ";
        case 6:
            return "GetFieldName    : Bad FIELD number   # ";
        case 7:
            return "GetFieldType    : Bad FIELD number   # ";
        case 8:
            return "GetFieldSize    : Bad FIELD number   # ";
        case 9:
            return "GetFieldDecimal : Bad FIELD number   # ";
        case 10:
            return "Information for Debugging ! Field not found ";
        case 11:
            return "UpdateMEMOData  : Bad FIELD number   # ";
        case 12:
            return "GetFieldByNumber: Bad FIELD number   # ";
        case 13:
            return "GetFieldByName  : FIELD NOT Found ";
        case 14:
            return "UpdateFieldData : Bad FIELD number   # ";
        case 16:
            return "GetMEMOData     : READ FILE    field # ";
        case 17:
            return "PutFieldByName  : FIELD NOT Found ";
        case 20:
            return "DBF FILE CLOSED : New Close Impossible ! ";
        case 21:
            return "DECIMAL POINT OUT OF GOOD POSITION  field # ";
        case 50:
            return "DBase3 FILE NOT OPEN ";
        case 51:
            return "FillHeaderInfo  : HEADER Read Fail   # ";
        case 52:
            return "FillHeaderInfo  : BUFF   Read Field  # ";
        case 53:
            return "ReadARecord     : READBUFFER  Record # ";
        case 54:
            return "WriteARecord    : WRITE ERROR Record # ";
        case 55:
            return "AppendBlank     : WRITE ERROR Record # ";
        case 60:
            return "DBF FILE NOT EXISTING ; OPEN impossible ";
        default:
            return "UNKNOWN ERROR ??  # ";
    }
}

// Codes that stop the caller even with DebugErr off: everything from 50 up, and a memo
// that cannot be read (an empty text in its place would travel on as if it were data).
bool throws(int code) {
    return code >= 50 || code == 16;
}

std::string composeMessage(int code, long long number, const std::string& file) {
    std::string text = errorText(code);
    // For example, code 3 with number 7 on T.DBF gives "ERROR:3 *", a carriage return, the code-3
    // text followed by 7, another carriage return, and " on File T.DBF".
    std::string msg = "ERROR:" + std::to_string(code) + " *" + "\r" + text;
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, "# ") == 0) {
        msg += std::to_string(number);
    }
    msg += "\r";
    msg += " on File " + file;
    return msg;
}

// Header integers are little-endian. These helpers assemble and store them byte by byte, so the
// result does not depend on the host's byte order.
std::uint16_t le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
std::uint32_t le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
void put16(unsigned char* p, unsigned v) {
    p[0] = static_cast<unsigned char>(v & 0xFF);
    p[1] = static_cast<unsigned char>((v >> 8) & 0xFF);
}
void put32(unsigned char* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>((v >> (8 * i)) & 0xFF);
}

// Only ASCII letters change; Windows-1250 letters above 0x7F pass through unchanged.
char upperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool isBlankOrControl(char c) {
    // Every byte up to 0x20 (NUL, control characters, blank) counts as padding when trimming.
    return static_cast<unsigned char>(c) <= 0x20;
}

std::string_view trimRight(std::string_view s) {
    // Fields are padded with blanks: eight at a time first.
    static constexpr std::uint64_t kEightBlanks = 0x2020202020202020ULL;
    // The eight-byte compare removes long blank tails quickly; memcpy avoids an unaligned load.
    // The byte loop after it finishes the job, including NULs and control bytes that the fast path
    // does not treat as padding.
    while (s.size() >= 8) {
        std::uint64_t last;
        std::memcpy(&last, s.data() + s.size() - 8, 8);
        if (last != kEightBlanks) break;
        s.remove_suffix(8);
    }
    while (!s.empty() && isBlankOrControl(s.back())) s.remove_suffix(1);
    return s;
}
std::string_view trim(std::string_view s) {
    s = trimRight(s);
    while (!s.empty() && isBlankOrControl(s.front())) s.remove_prefix(1);
    return s;
}

// A whole number in plain decimal with an optional sign; false for anything else,
// including a number outside the range of long long.
bool parseInteger(std::string_view s, long long& out) {
    // from_chars rejects a leading '+', so one '+' is removed here and a second one is refused.
    // "+12" gives 12, "++1" and "12a" give false, and "-5" is accepted by from_chars itself.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.front() == '+') return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

int toIntOr(std::string_view s, int fallback) {
    long long v = 0;
    if (!parseInteger(s, v)) return fallback;
    // The clamp keeps the cast to int from wrapping: "99999999" yields 1000000.
    return static_cast<int>(std::clamp<long long>(v, -1000000, 1000000));
}

// Fixed-point text of a number rounded half away from zero at `decimals` places, taken
// from its first 18 significant digits. False when the number has no such text (not
// finite, 1e18 or more) or the text would be longer than 22 characters.
bool formatFixed(double value, int decimals, std::string& out) {
    // The 1e18 bound keeps the integer part to at most 18 digits, the same 18 significant digits
    // that the scientific text below provides.
    if (!std::isfinite(value) || std::fabs(value) >= 1e18 || decimals < 0 || decimals > 22) {
        return false;
    }
    char buf[64];
    // Seventeen digits after the point give 18 significant digits, for example 2.125 becomes
    // "2.12500000000000000e+00"; the mantissa digits and the exponent are then pulled apart below.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 17);
    if (ec != std::errc()) return false;
    std::string_view sci(buf, static_cast<std::size_t>(end - buf));
    bool negative = false;
    if (!sci.empty() && sci.front() == '-') {
        negative = true;
        sci.remove_prefix(1);
    }
    std::size_t e = sci.find('e');
    if (e == std::string_view::npos) return false;
    std::string digits;
    for (char c : sci.substr(0, e)) {
        if (c != '.') digits += c;
    }
    int exponent = 0;
    std::string_view exp = sci.substr(e + 1);
    if (!exp.empty() && exp.front() == '+') exp.remove_prefix(1);
    std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
    // digits[i] weighs 10^(exponent - i); keep those down to 10^-decimals.
    int keep = exponent + decimals + 1;
    std::string scaled;  // value * 10^decimals as a whole number, in decimal
    // Here the value is below one unit of the last kept place. When keep is 0, its first digit
    // sits just below that place and decides the rounding: 0.006 with 2 decimals has exponent -3,
    // so keep is 0, and digit 6 gives scaled "1", i.e. 0.01. A keep below 0 always gives 0.
    if (keep <= 0) {
        scaled = (keep == 0 && digits[0] >= '5') ? "1" : "0";
    } else if (keep >= static_cast<int>(digits.size())) {
        scaled = digits + std::string(static_cast<std::size_t>(keep) - digits.size(), '0');
    } else {
        // Half-up rounding on the digit magnitude, which is half away from zero once the sign is
        // added back. 2.125 with 2 decimals gives keep 3, scaled "212", next digit '5', so "213"
        // and the text "2.13". A carry through all nines prepends a 1: 0.96875 with 1 decimal
        // gives "9", which becomes "10" and then "1.0".
        scaled = digits.substr(0, static_cast<std::size_t>(keep));
        if (digits[static_cast<std::size_t>(keep)] >= '5') {
            int i = keep - 1;
            for (; i >= 0; --i) {
                if (scaled[static_cast<std::size_t>(i)] == '9') {
                    scaled[static_cast<std::size_t>(i)] = '0';
                } else {
                    ++scaled[static_cast<std::size_t>(i)];
                    break;
                }
            }
            if (i < 0) scaled.insert(scaled.begin(), '1');
        }
    }
    // Leading zeros are stripped, then zeros are put back in front so that at least one digit
    // stays before the point: scaled "5" with 2 decimals becomes "005", and the text is "0.05".
    std::size_t nz = scaled.find_first_not_of('0');
    scaled = nz == std::string::npos ? "0" : scaled.substr(nz);
    if (scaled == "0") negative = false;  // no "-0.00"
    auto d = static_cast<std::size_t>(decimals);
    if (scaled.size() <= d) scaled.insert(0, d + 1 - scaled.size(), '0');
    std::string text = negative ? "-" : "";
    text += scaled.substr(0, scaled.size() - d);
    if (d > 0) text += "." + scaled.substr(scaled.size() - d);
    if (text.size() > 22) return false;
    out = std::move(text);
    return true;
}

// One line of a field list, parsed and corrected.
struct FieldDef {
    // The defaults are what a field line gets when it gives no type or width: a 10-character text
    // field.
    std::string name;
    char type = 'C';
    int width = 10;
    int decimals = 0;
};

// Parses lines such as "price = n12,2" into name PRICE, type N, width 12, decimals 2. A line with
// no '=' is named FIELD plus its index, and the whole line is read as type and width. An unknown
// type letter leaves the type as C and keeps that text as the width, so "A=X" gets width 8 (the
// fallback for unreadable text), while an empty width gives 10.
FieldDef parseFieldLine(std::string_view line, int index) {
    FieldDef f;
    std::string_view typeAndWidth = line;
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
        f.name = "FIELD" + std::to_string(index);
    } else {
        for (char c : trim(line.substr(0, eq))) f.name += upperAscii(c);
        if (f.name.size() > 10) f.name.resize(10);
        typeAndWidth = line.substr(eq + 1);
    }
    typeAndWidth = trim(typeAndWidth);
    std::string_view rest = typeAndWidth;
    f.type = 'C';
    if (!typeAndWidth.empty()) {
        char t = upperAscii(typeAndWidth.front());
        if (t == 'C' || t == 'N' || t == 'D' || t == 'L' || t == 'M') {
            f.type = t;
            rest = typeAndWidth.substr(1);
        }
    }
    std::string_view widthText = rest;
    std::string_view decimalsText;
    std::size_t comma = rest.find(',');
    if (comma != std::string_view::npos) {
        widthText = rest.substr(0, comma);
        decimalsText = rest.substr(comma + 1);
    }
    widthText = trim(widthText);
    decimalsText = trim(decimalsText);
    f.width = widthText.empty() ? 10 : toIntOr(widthText, 8);
    f.decimals = decimalsText.empty() ? 0 : toIntOr(decimalsText, 0);

    // Each type then gets its fixed or bounded size. N width 30 decimals 5 becomes width 18
    // decimals 5; N width 2 gets 0 decimals; N width 4 decimals 3 becomes decimals 2, which leaves
    // room for the point and one digit.
    f.width = std::clamp(f.width, 1, 255);
    if (f.decimals < 0) f.decimals = 0;
    switch (f.type) {
        case 'C':
            f.decimals = 0;
            break;
        case 'D':
            f.width = 8;
            f.decimals = 0;
            break;
        case 'L':
            f.width = 1;
            f.decimals = 0;
            break;
        case 'M':
            f.width = 10;
            f.decimals = 0;
            break;
        case 'N':
            f.width = std::min(f.width, 18);
            if (f.width < 3) f.decimals = 0;
            f.decimals = std::min(f.decimals, f.width - 2);
            if (f.decimals < 0) f.decimals = 0;
            break;
    }
    return f;
}

// Where the file name starts in a path with either kind of separator.
std::size_t baseNameStart(std::string_view path) {
    std::size_t slash = path.find_last_of("\\/");
    return slash == std::string_view::npos ? 0 : slash + 1;
}

// Used to tell whether two names point at the same file, regardless of case and of the separator
// used; only ASCII letters are lowered.
std::string lowerNative(std::string_view path) {
    std::string p = zep::nativePath(std::string(path));
    for (char& c : p) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return p;
}

}  // namespace

// ---------------------------------------------------------------------------------
// Construction, errors

TXBase::TXBase(zep::FileSystem& fs) : fs_(&fs), clock_(&zep::realClock()) {}

TXBase::~TXBase() {
    // A destructor must not throw, so a failure in Close ends in release(), which still drops both
    // files.
    if (!active_) return;
    try {
        Close();
    } catch (...) {
        release();
    }
}

void TXBase::error(int code, long long number) const {
    errorOn(filename_, code, number);
}

void TXBase::errorOn(const std::string& file, int code, long long number) const {
    std::string msg = composeMessage(code, number, file);
    // With DebugErr on, every code, including the throwing ones, only goes to the handler, and the
    // caller carries on. With it off, the non-throwing codes are dropped without a trace and the
    // caller returns its fallback value.
    if (debugErr_) {
        if (errorHandler_) errorHandler_(msg);
        return;
    }
    if (throws(code)) throw EXBaseException(code, msg, file, number);
}

void TXBase::resetToDefaults() {
    // Refused while a file is open, with the same error that setFilename gives.
    if (active_) {
        error(1);
        return;
    }
    autoUpdate_ = true;
    debugErr_ = false;
    searchField_.clear();
    OnChanging = nullptr;
    OnDeleting = nullptr;
    OnAppended = nullptr;
}

// ---------------------------------------------------------------------------------
// File names, opening and closing

std::string TXBase::StandardDBFName(std::string_view name) {
    std::string n(trim(name));
    // An empty name gives WORK.DBF. "save\\T" becomes "save\\T.DBF", while "T.TXT" keeps its own
    // extension.
    if (n.empty()) return "WORK.DBF";
    // Only the file name decides: a folder such as ".\" or "C:\save.2023\" must not
    // stop a bare table name from getting its extension.
    if (n.find('.', baseNameStart(n)) == std::string::npos) n += ".DBF";
    return n;
}

std::string TXBase::MemoFileName(std::string_view dbfName) {
    // Everything from the first dot of the file name on is replaced: "save.2023\\T.DBF" gives
    // "save.2023\\T.DBT". A name with no dot keeps its whole text and gets ".DBT" appended.
    std::size_t dot = dbfName.find('.', baseNameStart(dbfName));
    std::string stem(dbfName.substr(0, dot));
    return stem + ".DBT";
}

void TXBase::setFilename(std::string_view name) {
    if (active_) {
        error(1);
        return;
    }
    filename_ = StandardDBFName(name);
}

void TXBase::setActive(bool active) {
    if (active) {
        Open();
    } else {
        Close();
    }
}

void TXBase::Open() {
    if (active_) {
        error(0);
        return;
    }
    if (!fs_->exists(filename_)) {
        error(60);
        return;
    }
    bool readOnly = false;
    // A file that cannot be opened for writing is still opened read-only, and readOnly_ records
    // this for the memo file and for callers.
    std::unique_ptr<zep::File> f = fs_->open(filename_, zep::OpenMode::ReadWrite);
    if (!f) {
        f = fs_->open(filename_, zep::OpenMode::Read);
        readOnly = true;
    }
    if (!f) {
        error(60);
        return;
    }

    // Everything is checked before the object takes the file over, so a refused file
    // leaves the object closed and unchanged.
    std::array<unsigned char, 32> hdr{};
    if (f->readAt(0, hdr.data(), hdr.size()) != 32) {
        error(51, 32);
        return;
    }
    // Bytes 4..7 hold the record count, bytes 8..9 the header length and bytes 10..11 the record
    // length.
    int headerLen = le16(&hdr[8]);
    int recordLen = le16(&hdr[10]);
    long long recordCount = le32(&hdr[4]);
    if (headerLen < 32 || recordLen < 1 || recordLen > MaxRecordLength) {
        error(51, 32);
        return;
    }
    // Header length 97 gives (97 - 32) / 32 = 2 descriptors, read at offsets 32 and 64; DBFCreate
    // writes 32 per field plus 33. When a header leaves extra room, the terminator stops the loop
    // early.
    int count = (headerLen - 32) / 32;
    std::vector<Field> fields;
    // Byte 1 of each record is the deletion flag ('*' or blank), so the first field starts at
    // position 2; positions are 1-based.
    int pos = 2;
    for (int i = 1; i <= count; ++i) {
        unsigned char d[32];
        long long r = f->readAt(static_cast<std::uint64_t>(32 * i), d, sizeof d);
        // A short descriptor means a truncated file: refused rather than read as garbage.
        if (r != 32) {
            error(52, i);
            return;
        }
        // Some writers leave room after the descriptors; the terminator ends the list.
        if (d[0] == kTerminator) break;
        // The limit is checked after the terminator test, so a full set of MaxFields descriptors
        // followed by spare room still passes.
        if (i > MaxFields) {
            error(51, 32);
            return;
        }
        Field fd;
        for (int k = 0; k < 10 && d[k] != 0; ++k) fd.name += upperAscii(static_cast<char>(d[k]));
        fd.type = static_cast<char>(d[11]);
        fd.width = d[16];
        fd.decimals = d[17];
        fd.pos = pos;
        // pos - 1 + width is the 1-based position of the field's last byte. With a record length
        // of 11, a field at 2 of width 10 ends at 11 and fits.
        if (pos - 1 + fd.width > recordLen) {
            error(52, i);
            return;
        }
        pos += fd.width;
        fields.push_back(std::move(fd));
    }
    long long size = f->size();
    if (size < 0) {
        error(51, 32);
        return;
    }
    // The product is computed in 64-bit unsigned arithmetic, so a huge count cannot overflow. Take
    // header 97, record length 11 and count 5: that needs 152 bytes. A 130-byte file holds (130 -
    // 97) / 11 = 3 records, so error 53 names record 4, the first one missing.
    auto needed =
        static_cast<unsigned long long>(headerLen) +
        static_cast<unsigned long long>(recordLen) * static_cast<unsigned long long>(recordCount);
    if (needed > static_cast<unsigned long long>(size)) {
        long long present = size > headerLen ? (size - headerLen) / recordLen : 0;
        error(53, present + 1);
        return;
    }

    std::unique_ptr<zep::File> memo;
    std::string memoName;
    std::array<unsigned char, MemoBlockSize> memoHeader{};
    // A first header byte of 0x83 or 0x84 makes the memo file required; DBFCreate writes 0x83 when
    // a field list contains an M field.
    if (hdr[0] == 0x83 || hdr[0] == 0x84) {
        memoName = MemoFileName(filename_);
        if (!fs_->exists(memoName)) {
            errorOn(memoName, 60);
            return;
        }
        // The memo file is opened read-only when the table is, and falls back to read-only when
        // read-write fails.
        memo = fs_->open(memoName, readOnly ? zep::OpenMode::Read : zep::OpenMode::ReadWrite);
        if (!memo) memo = fs_->open(memoName, zep::OpenMode::Read);
        if (!memo) {
            errorOn(memoName, 60);
            return;
        }
        // A memo header shorter than a block is read as far as it goes; the rest is zero.
        if (memo->readAt(0, memoHeader.data(), memoHeader.size()) < 0) {
            errorOn(memoName, 51, 32);
            return;
        }
    }

    // Reached only when every check has passed; from here on the object owns both files.
    dbf_ = std::move(f);
    memo_ = std::move(memo);
    memoName_ = std::move(memoName);
    memoHeader_ = memoHeader;
    header_ = hdr;
    headerLen_ = headerLen;
    recordLen_ = recordLen;
    recordCount_ = recordCount;
    fields_ = std::move(fields);
    record_.assign(static_cast<std::size_t>(recordLen_), ' ');
    readOnly_ = readOnly;
    updated_ = false;
    modified_ = false;
    active_ = true;
    // On an empty table, record 1 equals count + 1, so the cursor lands at the end with a blank
    // buffer and no error.
    readRecord(1);
}

void TXBase::Close() {
    if (!active_) {
        error(20);
        return;
    }
    // Close keeps going after a failed Post and still tries the header and the sync. release()
    // always runs, so the object ends up closed, and only the first failure is rethrown.
    std::exception_ptr failure;
    try {
        if (modified_ && autoUpdate_) Post();
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        if (updated_) {
            stampDate();
            if (!writeHeader()) error(54, 0);
        }
        // What was written must be on the disk when the file is reported closed; a
        // file that was only read has nothing to make durable.
        if (updated_) {
            bool synced = dbf_->sync();
            if (memo_) synced = memo_->sync() && synced;
            if (!synced) error(54, 0);
        }
    } catch (...) {
        if (!failure) failure = std::current_exception();
    }
    release();
    if (failure) std::rethrow_exception(failure);
}

void TXBase::release() {
    aheadCount_ = 0;
    ahead_ = std::string();
    dbf_.reset();
    memo_.reset();
    active_ = false;
    readOnly_ = false;
    updated_ = false;
    modified_ = false;
    fields_.clear();
    record_.clear();
    recno_ = 0;
    recordCount_ = 0;
    headerLen_ = 0;
    recordLen_ = 0;
}

// ---------------------------------------------------------------------------------
// Header

void TXBase::DBFSetDateAMJ(unsigned char* amj) const {
    std::tm t = clock_->now();
    // Bytes 1..3 hold a two-digit year, the month and the day. The double modulo keeps the year
    // byte within 0..99 even if the year were negative.
    amj[0] = static_cast<unsigned char>(((t.tm_year + 1900) % 100 + 100) % 100);
    amj[1] = static_cast<unsigned char>(t.tm_mon + 1);
    amj[2] = static_cast<unsigned char>(t.tm_mday);
}

void TXBase::stampDate() {
    DBFSetDateAMJ(&header_[1]);
}

void TXBase::setHeaderCount(long long count) {
    put32(&header_[4], static_cast<std::uint32_t>(count));
}

bool TXBase::writeHeader() {
    return writeDbf(0, header_.data(), header_.size());
}

// ---------------------------------------------------------------------------------
// Records and cursor

std::uint64_t TXBase::recordOffset(long long n) const {
    // Records are numbered from 1. With header 97 and record length 11, record 3 starts at 97 + 22
    // = 119.
    return static_cast<std::uint64_t>(headerLen_) +
           static_cast<std::uint64_t>(recordLen_) * static_cast<std::uint64_t>(n - 1);
}

bool TXBase::writeDbf(std::uint64_t offset, const void* data, std::size_t size) {
    aheadCount_ = 0;  // what was read ahead may be what is written now
    return dbf_->writeAt(offset, data, size);
}

void TXBase::readRecord(long long n) {
    // Any unsaved change in the buffer is dropped here, which is why GotoRecord posts first when
    // AutoUpdate is on.
    modified_ = false;
    const long long from = recno_;
    if (n >= 1 && n <= recordCount_) {
        recno_ = n;
        const auto len = static_cast<std::size_t>(recordLen_);
        // A record inside the block read ahead is copied from memory, with no file access.
        if (n >= aheadFirst_ && n < aheadFirst_ + aheadCount_) {
            std::memcpy(record_.data(),
                        ahead_.data() + static_cast<std::size_t>(n - aheadFirst_) * len, len);
            return;
        }
        // A table read from start to end is read a block of records at a time: one
        // read of the file for every record costs more than the record's work.
        const long long count =
            std::min<long long>(kReadAheadBytes / recordLen_, recordCount_ - n + 1);
        // Only a step to the very next record starts a block read, of as many records as fit in
        // kReadAheadBytes, capped by the records left. Jumps and the last record read a single
        // record.
        if (n == from + 1 && count > 1) {
            ahead_.resize(static_cast<std::size_t>(count) * len);
            if (dbf_->readAt(recordOffset(n), ahead_.data(), ahead_.size()) ==
                static_cast<long long>(ahead_.size())) {
                aheadFirst_ = n;
                aheadCount_ = count;
                std::memcpy(record_.data(), ahead_.data(), len);
                return;
            }
            aheadCount_ = 0;  // the single read below says what is wrong
        }
        long long r = dbf_->readAt(recordOffset(n), record_.data(), record_.size());
        if (r != static_cast<long long>(record_.size())) {
            std::fill(record_.begin(), record_.end(), ' ');
            error(53, n);
        }
        return;
    }
    // Position 0 (before the first record) and count + 1 (past the last) are valid cursor
    // positions with a blank buffer. Any other number is out of range: the cursor goes to the end
    // and error 3 is raised.
    std::fill(record_.begin(), record_.end(), ' ');
    if (n != 0 && n != recordCount_ + 1) {
        recno_ = recordCount_ + 1;
        error(3, n);
        return;
    }
    recno_ = n;
}

void TXBase::writeRecord() {
    // Only a record that exists on disk can be rewritten; appending is AppendBlank's job.
    if (recno_ < 1 || recno_ > recordCount_) {
        error(4, recno_);
        return;
    }
    if (!writeDbf(recordOffset(recno_), record_.data(), record_.size())) {
        error(54, recno_);
        return;
    }
    updated_ = true;
    modified_ = false;
}

void TXBase::GotoRecord(long long n) {
    if (!active_) {
        error(50);
        return;
    }
    // The pending change is saved before OnChanging is asked, so it is on disk even when the move
    // is refused.
    if (modified_ && autoUpdate_) Post();
    if (OnChanging) {
        bool allow = true;
        OnChanging(*this, allow);
        if (!allow) return;
    }
    readRecord(n);
}

void TXBase::RefreshRecord() {
    if (!active_) {
        error(50);
        return;
    }
    aheadCount_ = 0;  // the record as the file holds it now
    readRecord(recno_);
}

bool TXBase::Deleted() const {
    // A record is deleted when its flag byte is '*'.
    return active_ && !record_.empty() && record_[0] == '*';
}

void TXBase::setDeleted(bool deleted) {
    if (!active_ || record_.empty()) return;
    if (OnDeleting) {
        bool allow = true;
        OnDeleting(*this, allow);
        if (!allow) return;
    }
    // Only the buffer changes; Post or the next move with AutoUpdate writes the flag to disk.
    record_[0] = deleted ? '*' : ' ';
    modified_ = true;
}

void TXBase::AppendBlank() {
    if (!active_) {
        error(50);
        return;
    }
    if (modified_ && autoUpdate_) Post();
    long long n = recordCount_ + 1;
    std::fill(record_.begin(), record_.end(), ' ');
    modified_ = false;
    // The record goes first and the header after it: whatever fails, the count on disk
    // never names a record that is not there.
    if (!writeDbf(recordOffset(n), record_.data(), record_.size())) {
        // When the write fails, the cursor goes past the end with a blank buffer, and the count
        // stays as it was.
        recno_ = recordCount_ + 1;
        error(55, n);
        return;
    }
    setHeaderCount(n);
    if (!writeHeader()) {
        setHeaderCount(recordCount_);
        writeHeader();  // best effort: put the old count back
        recno_ = recordCount_ + 1;
        error(55, n);
        return;
    }
    recordCount_ = n;
    recno_ = n;
    updated_ = true;
    // OnAppended runs once the new blank record is current and counted.
    if (OnAppended) OnAppended(*this);
}

void TXBase::Post() {
    if (!active_) return;
    if (modified_) writeRecord();
}

// ---------------------------------------------------------------------------------
// Fields

int TXBase::GetFieldNumberFromName(std::string_view name) const {
    // The name is upper-cased only when its first byte is above 96 (a lower-case letter or a
    // higher byte); otherwise it is compared exactly as given. Stored names are upper case, so
    // "price" finds PRICE but "Price" does not. Text from the first blank on is ignored, so "PRICE
    // DESC" looks up PRICE.
    bool upper = !name.empty() && static_cast<unsigned char>(name.front()) > 96;
    std::size_t blank = name.find(' ');
    if (blank != std::string_view::npos && blank > 0) name = name.substr(0, blank);
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const std::string& stored = fields_[i].name;
        if (stored.size() != name.size()) continue;
        bool equal = true;
        for (std::size_t k = 0; k < name.size() && equal; ++k) {
            char c = upper ? upperAscii(name[k]) : name[k];
            equal = c == stored[k];
        }
        if (equal) return static_cast<int>(i) + 1;
    }
    // A miss always returns 0; error 10 is raised only for debugging.
    if (debugErr_) error(10);
    return 0;
}

std::string TXBase::GetFieldName(int n) const {
    if (n < 1 || n > FieldCount()) {
        error(6, n);
        return {};
    }
    return fields_[static_cast<std::size_t>(n - 1)].name;
}

TXBaseFieldType TXBase::GetFieldType(int n) const {
    if (n < 1 || n > FieldCount()) {
        error(7, n);
        return xbfUnknown;
    }
    switch (fields_[static_cast<std::size_t>(n - 1)].type) {
        case 'C':
            return xbfChar;
        case 'D':
            return xbfDate;
        case 'N':
            return xbfNumber;
        case 'L':
            return xbfLogic;
        case 'M':
            return xbfMemo;
        default:
            return xbfUnknown;
    }
}

char TXBase::GetFieldTypeChar(int n) const {
    if (n < 1 || n > FieldCount()) {
        error(7, n);
        return ' ';
    }
    return fields_[static_cast<std::size_t>(n - 1)].type;
}

int TXBase::GetFieldSize(int n) const {
    if (n < 1 || n > FieldCount()) {
        error(8, n);
        return 0;
    }
    return fields_[static_cast<std::size_t>(n - 1)].width;
}

int TXBase::GetFieldDecimals(int n) const {
    if (n < 1 || n > FieldCount()) {
        error(9, n);
        return 0;
    }
    return fields_[static_cast<std::size_t>(n - 1)].decimals;
}

std::string TXBase::fieldText(int n) const {
    return std::string(fieldView(n));
}

std::string_view TXBase::fieldView(int n) const {
    // The range is not checked here; callers check n first. The view points into record_ and is
    // valid only until the buffer changes.
    const Field& f = fields_[static_cast<std::size_t>(n - 1)];
    std::string_view raw(record_.data() + f.pos - 1, static_cast<std::size_t>(f.width));
    return trimRight(raw);
}

std::string TXBase::GetFieldByNumber(int n) const {
    return std::string(FieldView(n));
}

std::string_view TXBase::FieldView(int n) const {
    if (n < 1 || n > FieldCount()) {
        error(12, n);
        return {};
    }
    return fieldView(n);
}

std::string TXBase::GetFieldByName(std::string_view name) const {
    int n = GetFieldNumberFromName(name);
    if (n == 0) {
        error(13);
        return {};
    }
    return fieldText(n);
}

long long TXBase::GetFieldInt(std::string_view name) const {
    long long v = 0;
    // Only a plain whole number counts: "12.5" and "abc" both give 0.
    return parseInteger(trim(GetFieldByName(name)), v) ? v : 0;
}

double TXBase::GetFieldNum(std::string_view name) const {
    std::string text = GetFieldByName(name);
    std::string_view s = trim(text);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    // Blank, malformed or partly numeric text gives 0.
    if (s.empty()) return 0;
    double v = 0;
    // from_chars reads "." whatever the process locale says.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return 0;
    return v;
}

namespace {
char dateOrder(const std::string& format) {
    // The first letter of the short date format picks the order: M for month first, Y for year
    // first, anything else for day first.
    char c = format.empty() ? 'D' : upperAscii(format.front());
    return c == 'M' || c == 'Y' ? c : 'D';
}
}  // namespace

std::string TXBase::GetFieldDat(std::string_view name) const {
    std::string s = GetFieldByName(name);
    if (s.empty()) return {};
    auto part = [&s](std::size_t from, std::size_t len) {
        return from < s.size() ? s.substr(from, len) : std::string();
    };
    // Stored dates are YYYYMMDD, so for a day-first format the result is DD/MM/YYYY. A text
    // shorter than 8 characters gives empty parts, not an error.
    std::string yyyy = part(0, 4), mm = part(4, 2), dd = part(6, 2);
    // Only '/', '-' and '.' are allowed as separators; anything else becomes '/'.
    char sep = dateSeparator_ == '/' || dateSeparator_ == '-' || dateSeparator_ == '.'
                   ? dateSeparator_
                   : '/';
    switch (dateOrder(shortDateFormat_)) {
        case 'M':
            return mm + sep + dd + sep + yyyy;
        case 'Y':
            return yyyy + sep + mm + sep + dd;
        default:
            return dd + sep + mm + sep + yyyy;
    }
}

std::string TXBase::PadLeft(std::string_view text, int width) {
    auto w = static_cast<std::size_t>(std::max(width, 0));
    // A longer text keeps its rightmost width characters: "12345" padded to 3 gives "345".
    // PadRight keeps the leftmost ones instead.
    if (text.size() >= w) return std::string(text.substr(text.size() - w));
    return std::string(w - text.size(), ' ') + std::string(text);
}

std::string TXBase::PadRight(std::string_view text, int width) {
    auto w = static_cast<std::size_t>(std::max(width, 0));
    if (text.size() >= w) return std::string(text.substr(0, w));
    return std::string(text) + std::string(w - text.size(), ' ');
}

void TXBase::PutFieldByNumber(int n, std::string_view value) {
    if (n < 1 || n > FieldCount()) {
        error(14, n);
        return;
    }
    const Field& f = fields_[static_cast<std::size_t>(n - 1)];
    std::string v(value);
    if (static_cast<int>(v.size()) != f.width) {
        // N and M fields are right-aligned and the others left-aligned. A value longer than the
        // field loses characters on the side that PadLeft or PadRight cuts.
        v = (f.type == 'N' || f.type == 'M') ? PadLeft(v, f.width) : PadRight(v, f.width);
    }
    if (f.type == 'N' && f.decimals > 0) {
        // For width 8 with 2 decimals the point must sit at index 5, as in "   12.50". Error 21
        // does not throw, so the value is stored even when the point is misplaced.
        int point = f.width - f.decimals - 1;  // 0-based index of position width - decimals
        if (point < 0 || v[static_cast<std::size_t>(point)] != '.') error(21, n);
    }
    std::memcpy(record_.data() + f.pos - 1, v.data(), v.size());
    modified_ = true;
}

void TXBase::PutFieldByName(std::string_view name, std::string_view value) {
    int n = GetFieldNumberFromName(name);
    if (n == 0) {
        error(17);
        return;
    }
    PutFieldByNumber(n, value);
}

void TXBase::PutFieldByName(std::string_view name, long long value) {
    PutFieldByName(name, std::to_string(value));
}

void TXBase::UpdFieldInt(std::string_view name, long long value) {
    std::string text = std::to_string(value);
    // Only the first 16 characters of the number are kept.
    if (text.size() > 16) text.resize(16);
    PutFieldByName(name, text);
}

void TXBase::putNumber(std::string_view name, double value, int decimals, const char* fallback) {
    std::string text;
    // The fallback text covers values that formatFixed refuses, such as NaN or magnitudes of 1e18
    // and above.
    if (!formatFixed(value, decimals, text)) text = fallback;
    PutFieldByName(name, text);
}

void TXBase::UpdFieldNum(std::string_view name, double value) {
    int n = GetFieldNumberFromName(name);
    // The value is rounded to the field's own decimals. For an unknown field 2 decimals are used,
    // and PutFieldByName then reports error 17.
    putNumber(name, value, n > 0 ? fields_[static_cast<std::size_t>(n - 1)].decimals : 2, "0.00");
}

void TXBase::UpdFieldNum2D(std::string_view name, double value) {
    putNumber(name, value, 2, "0.00");
}

void TXBase::UpdFieldNum5D(std::string_view name, double value) {
    putNumber(name, value, 5, "0.00000");
}

void TXBase::UpdFieldDat(std::string_view name, std::string_view dateText) {
    std::size_t first = 0;
    while (first < dateText.size() && (dateText[first] < '0' || dateText[first] > '9')) ++first;
    if (first == dateText.size()) {
        // No digit at all (an empty date from the database): store an empty date
        // rather than the invented date 1 January of year 0.
        PutFieldByName(name, "");
        return;
    }
    // Leading non-digits count as zeros of the first number, which changes nothing.
    long long parts[3] = {0, 0, 0};
    int idx = 0;
    // Every non-digit ends a part, and each part is capped at 1000000 so it cannot overflow;
    // anything after the third part is ignored. Day-first "5-6-7" gives day 5, month 6, year 7 and
    // stores "00070605". Two separators in a row leave a part at 0.
    for (std::size_t i = first; i < dateText.size() && idx < 3; ++i) {
        char c = dateText[i];
        if (c >= '0' && c <= '9') {
            parts[idx] = std::min<long long>(parts[idx] * 10 + (c - '0'), 1000000);
        } else {
            ++idx;
        }
    }
    long long day, month, year;
    switch (dateOrder(shortDateFormat_)) {
        case 'M':
            month = parts[0];
            day = parts[1];
            year = parts[2];
            break;
        case 'Y':
            year = parts[0];
            month = parts[1];
            day = parts[2];
            break;
        default:
            day = parts[0];
            month = parts[1];
            year = parts[2];
            break;
    }
    // Each part is clamped on its own with no calendar check, so day 31 stays day 31 in month 2.
    day = std::clamp<long long>(day, 1, 31);
    month = std::clamp<long long>(month, 1, 12);
    year = std::clamp<long long>(year, 0, 9999);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04lld%02lld%02lld", year, month, day);
    PutFieldByName(name, buf);
}

// ---------------------------------------------------------------------------------
// Search

bool TXBase::setSearchField(std::string_view name) {
    // The name is kept even when no such field exists. The result says whether it exists in the
    // open table, and always true while closed.
    searchField_ = std::string(name);
    if (!active_) return true;
    bool debug = debugErr_;
    debugErr_ = false;  // a miss is answered by the result, not by error 10
    int n = GetFieldNumberFromName(name);
    debugErr_ = debug;
    return n > 0;
}

long long TXBase::Seek(std::string_view key, bool fromStart) {
    if (!active_) {
        error(50);
        return -1;
    }
    // Without fromStart the search includes the current record. Only position 0 restarts from
    // record 1.
    if (fromStart || recno_ < 1) GotoRecord(1);
    int n = GetFieldNumberFromName(searchField_);
    while (recno_ >= 1 && recno_ <= recordCount_) {
        std::string_view value = n > 0 ? trimRight(std::string_view(record_).substr(
                                             static_cast<std::size_t>(fields_[n - 1].pos - 1),
                                             static_cast<std::size_t>(fields_[n - 1].width)))
                                       : std::string_view();
        // The match is exact and case-sensitive against the field text trimmed on the right, so
        // leading blanks count. An unknown search field gives an empty value, which matches only
        // an empty key.
        if (value == key) return recno_;
        long long before = recno_;
        GotoNext();
        if (recno_ == before) return -1;  // OnChanging refused the move
    }
    return -1;
}

// ---------------------------------------------------------------------------------
// Memo

std::string TXBase::GetMemoData(long long block) {
    // Block 0 is the memo header: a blank or zero memo field holds no text.
    constexpr long long kMaxBlock = (1LL << 62) / MemoBlockSize;
    // The upper bound keeps b * MemoBlockSize within 64 bits.
    if (block < 1 || block > kMaxBlock) return {};
    if (!memo_) {
        error(16, block);
        return {};
    }
    std::string text;
    char buf[MemoBlockSize];
    for (auto b = static_cast<std::uint64_t>(block);; ++b) {
        long long r = memo_->readAt(b * MemoBlockSize, buf, sizeof buf);
        if (r < 0) {
            errorOn(memoName_, 16, block);
            return {};
        }
        // The search restarts one byte before the newly added block, so a pair split across two
        // blocks is still found.
        std::size_t from = text.empty() ? 0 : text.size() - 1;
        text.append(buf, static_cast<std::size_t>(r));
        // The pair may straddle two blocks (a text of 511 bytes puts one 0x1A in each).
        const char pair[2] = {static_cast<char>(kMemoEnd), static_cast<char>(kMemoEnd)};
        std::size_t end = text.find(std::string_view(pair, 2), from);
        if (end != std::string::npos) {
            text.resize(end);
            break;
        }
        // A short read with no end pair means the file ended; the text is returned as far as it
        // goes.
        if (r < MemoBlockSize) break;
    }
    for (char& c : text) {
        if (static_cast<unsigned char>(c) == kSoftBreak) c = '\r';
    }
    return text;
}

bool TXBase::writeMemoHeader() {
    return memo_->writeAt(0, memoHeader_.data(), memoHeader_.size());
}

void TXBase::UpdateMemoData(int n, std::string_view text) {
    if (n < 1 || n > FieldCount()) {
        error(11, n);
        return;
    }
    if (!memo_) {
        errorOn(MemoFileName(filename_), 54, recno_);
        return;
    }
    // The first free block is where the memo file ends; in a sound file NextBlock says
    // the same. When a stale or damaged header says otherwise, the end of the file is the
    // safe choice: below it the text would overwrite other memos, far past it the write
    // would make a huge file out of a few bad header bytes.
    long long size = memo_->size();
    if (size < 0) {
        errorOn(memoName_, 54, recno_);
        return;
    }
    // With B the block size, a file of 2B + 1 bytes gives next = 3. Block 0 is the header, so next
    // is at least 1. Old texts are never reused; each update appends a new one.
    std::uint64_t next = std::max<std::uint64_t>(
        1, (static_cast<std::uint64_t>(size) + MemoBlockSize - 1) / MemoBlockSize);
    std::string data(text);
    data += static_cast<char>(kMemoEnd);
    data += static_cast<char>(kMemoEnd);
    if (!memo_->writeAt(next * MemoBlockSize, data.data(), data.size())) {
        errorOn(memoName_, 54, recno_);
        return;
    }
    std::uint32_t old = le32(memoHeader_.data());
    // The text plus its two end bytes is rounded up to whole blocks, and the header's next-free
    // value becomes the block after the new text.
    std::uint64_t blocks = (data.size() + MemoBlockSize - 1) / MemoBlockSize;
    put32(memoHeader_.data(), static_cast<std::uint32_t>(next + blocks));
    if (!writeMemoHeader()) {
        put32(memoHeader_.data(), old);
        errorOn(memoName_, 54, recno_);
        return;
    }
    updated_ = true;  // the memo file belongs to the table: it was written
    // The field receives the block number as decimal text, right-aligned because M fields use
    // PadLeft.
    PutFieldByNumber(n, std::to_string(next));
}

// ---------------------------------------------------------------------------------
// Creation and maintenance

bool TXBase::DBFCreate(std::string_view fileName, const std::vector<std::string>& fieldList) {
    std::string name = StandardDBFName(fileName);
    std::vector<FieldDef> defs;
    // The record length starts at 1 for the deletion flag. Lines beyond MaxFields are dropped
    // without notice.
    int recordLen = 1;
    bool memo = false;
    for (std::size_t i = 0; i < fieldList.size() && i < static_cast<std::size_t>(MaxFields); ++i) {
        defs.push_back(parseFieldLine(fieldList[i], static_cast<int>(i)));
        recordLen += defs.back().width;
        memo = memo || defs.back().type == 'M';
    }
    // A file that Open() would refuse is not worth creating.
    if (recordLen > MaxRecordLength) return false;

    auto f = fs_->open(name, zep::OpenMode::Create);
    if (!f) return false;
    std::array<unsigned char, 32> hdr{};
    // A header holding only the date reserves the first 32 bytes; it is written again at its final
    // value once the lengths are known.
    DBFSetDateAMJ(&hdr[1]);
    if (!f->writeAt(0, hdr.data(), hdr.size())) return false;

    bool ok = true;
    std::string body;
    int offset = 0;
    for (const FieldDef& d : defs) {
        unsigned char desc[32] = {};
        std::memcpy(desc, d.name.data(), std::min<std::size_t>(d.name.size(), 10));
        desc[11] = static_cast<unsigned char>(d.type);
        // Bytes 12..15 get each field's running offset, starting at 0. Open ignores them and
        // recomputes positions from the widths.
        put32(&desc[12], static_cast<std::uint32_t>(offset));
        desc[16] = static_cast<unsigned char>(d.width);
        desc[17] = static_cast<unsigned char>(d.decimals);
        std::memset(&desc[24], 0xFF, 7);
        body.append(reinterpret_cast<const char*>(desc), sizeof desc);
        offset += d.width;
    }
    body += static_cast<char>(kTerminator);
    ok = f->writeAt(32, body.data(), body.size()) && ok;

    hdr[0] = memo ? 0x83 : 0x03;
    put32(&hdr[4], 0);
    // 32 bytes of header, 32 per field and 1 for the terminator: two fields give 97.
    put16(&hdr[8], static_cast<unsigned>(32 * defs.size() + 33));
    put16(&hdr[10], static_cast<unsigned>(recordLen));
    ok = f->writeAt(0, hdr.data(), hdr.size()) && ok;
    ok = f->sync() && ok;
    f.reset();

    if (memo) {
        auto m = fs_->open(MemoFileName(name), zep::OpenMode::Create);
        if (!m) return false;
        unsigned char block[MemoBlockSize] = {};
        // The memo header says the next free block is 1, so the first text goes right after block
        // 0.
        put32(block, 1);
        ok = m->writeAt(0, block, sizeof block) && ok;
        ok = m->sync() && ok;
    }
    return ok;
}

bool TXBase::DBFExtractStruct(std::vector<std::string>& list, bool vfix) {
    if (!active_) {
        error(50);
        return false;
    }
    list.clear();
    for (const Field& f : fields_) {
        char buf[64];
        if (vfix) {
            // The fixed form pads the name and numbers, as in "PRICE     =N012,002"; the plain
            // form gives "PRICE=N12,2". parseFieldLine reads both, which DBFCopyStruct relies on.
            std::snprintf(buf, sizeof buf, "%-10s=%c%03d,%03d", f.name.c_str(), f.type, f.width,
                          f.decimals);
        } else {
            std::snprintf(buf, sizeof buf, "%s=%c%d,%d", f.name.c_str(), f.type, f.width,
                          f.decimals);
        }
        list.emplace_back(buf);
    }
    return true;
}

bool TXBase::DBFCopyStruct(std::string_view newFileName) {
    std::vector<std::string> list;
    if (!DBFExtractStruct(list, false)) return false;
    return DBFCreate(newFileName, list);
}

bool TXBase::DBFCopyFile(std::string_view targetFileName, long long cptrec, bool copyDeleted) {
    if (!active_) {
        error(50);
        return false;
    }
    if (modified_ && autoUpdate_) Post();
    std::string target = StandardDBFName(targetFileName);
    // Creating the target would empty the source when both are one file.
    if (lowerNative(target) == lowerNative(filename_)) return false;

    // The header is copied byte for byte, old date included; its record count is corrected at
    // offset 4 once the copy is done.
    std::string head(static_cast<std::size_t>(headerLen_), '\0');
    long long r = dbf_->readAt(0, head.data(), head.size());
    if (r < 32) {
        error(51, 32);
        return false;
    }
    auto out = fs_->open(target, zep::OpenMode::Create);
    if (!out) return false;
    if (!out->writeAt(0, head.data(), head.size())) {
        errorOn(target, 54, 0);
        return false;
    }
    std::string rec(static_cast<std::size_t>(recordLen_), ' ');
    long long written = 0;
    for (long long n = 1; n <= recordCount_; ++n) {
        // A cptrec of 1 or more caps how many records are written; 0 or less copies all. Kept
        // records are packed into consecutive slots, with deleted ones skipped unless copyDeleted
        // is set.
        if (cptrec >= 1 && written >= cptrec) break;
        if (dbf_->readAt(recordOffset(n), rec.data(), rec.size()) !=
            static_cast<long long>(rec.size())) {
            error(53, n);
            return false;
        }
        if (!copyDeleted && rec[0] == '*') continue;
        if (!out->writeAt(recordOffset(written + 1), rec.data(), rec.size())) {
            errorOn(target, 54, written + 1);
            return false;
        }
        ++written;
    }
    unsigned char count[4];
    put32(count, static_cast<std::uint32_t>(written));
    if (!out->writeAt(4, count, sizeof count) || !out->sync()) {
        errorOn(target, 54, 0);
        return false;
    }
    out.reset();

    if (memo_) {
        // The copied records keep their block numbers, so the whole memo file goes along.
        std::string memoTarget = MemoFileName(target);
        auto m = fs_->open(memoTarget, zep::OpenMode::Create);
        if (!m) {
            errorOn(memoTarget, 54, 0);
            return false;
        }
        // The memo file is copied in 64 KiB chunks; a short read marks its end.
        std::string chunk(64 * 1024, '\0');
        for (std::uint64_t pos = 0;; pos += chunk.size()) {
            long long got = memo_->readAt(pos, chunk.data(), chunk.size());
            if (got < 0) {
                errorOn(memoName_, 16, static_cast<long long>(pos / MemoBlockSize));
                return false;
            }
            if (got > 0 && !m->writeAt(pos, chunk.data(), static_cast<std::size_t>(got))) {
                errorOn(memoTarget, 54, 0);
                return false;
            }
            if (got < static_cast<long long>(chunk.size())) break;
        }
        if (!m->sync()) {
            errorOn(memoTarget, 54, 0);
            return false;
        }
    }
    return true;
}

long long TXBase::DBFPack(int) {
    if (!active_) {
        error(50);
        return 0;
    }
    if (modified_ && autoUpdate_) Post();
    // Live records move down in place over deleted ones: with records 1 live, 2 deleted and 3
    // live, record 3 is written to slot 2 and the count becomes 2. The file is not truncated, memo
    // blocks are left as they are, and the result is the number of records examined.
    std::string rec(static_cast<std::size_t>(recordLen_), ' ');
    long long live = 0;
    long long examined = 0;
    long long failedAt = 0;
    for (long long n = 1; n <= recordCount_; ++n) {
        if (dbf_->readAt(recordOffset(n), rec.data(), rec.size()) !=
            static_cast<long long>(rec.size())) {
            failedAt = n;
            break;
        }
        ++examined;
        if (rec[0] == '*') continue;
        ++live;
        if (live != n && !writeDbf(recordOffset(live), rec.data(), rec.size())) {
            --live;  // that slot may now hold half a record
            failedAt = n;
            break;
        }
    }
    // The cursor goes before the first record with a blank buffer, since the old position may no
    // longer hold the same record.
    readRecord(0);
    if (failedAt > 0) {
        // The header still counts every record. Slots between the packed part and the
        // record that failed hold deleted records or copies of records already moved
        // down: flag them deleted so no live record appears twice.
        for (long long p = live + 1; p < failedAt; ++p) {
            writeDbf(recordOffset(p), "*", 1);
        }
        updated_ = true;
        error(54, examined);
        return examined;
    }
    recordCount_ = live;
    setHeaderCount(live);
    stampDate();
    updated_ = true;
    if (!writeHeader()) error(54, examined);
    return examined;
}

bool TXBase::DBFZap(long long cptrec) {
    if (!active_) {
        error(50);
        return false;
    }
    modified_ = false;
    recordCount_ = 0;
    setHeaderCount(0);
    stampDate();
    updated_ = true;
    if (!writeHeader()) {
        error(54, 0);
        return false;
    }
    // cptrec keeps room for that many records after the header. With header 97, record length 11
    // and cptrec 2, the file is cut to 119 bytes, and only if it is longer.
    auto keep = static_cast<std::uint64_t>(headerLen_) +
                static_cast<std::uint64_t>(std::max<long long>(cptrec, 0)) *
                    static_cast<std::uint64_t>(recordLen_);
    aheadCount_ = 0;
    long long size = dbf_->size();
    if (size < 0 || (static_cast<std::uint64_t>(size) > keep && !dbf_->truncate(keep))) {
        error(54, 0);
        return false;
    }
    if (memo_) {
        // No record is left that could refer to a memo: start the memo file afresh.
        put32(memoHeader_.data(), 1);
        if (!writeMemoHeader() || !memo_->truncate(MemoBlockSize)) {
            errorOn(memoName_, 54, 0);
            return false;
        }
    }
    // With the count at 0, this leaves the cursor at the end position 1 with a blank buffer.
    readRecord(1);
    return true;
}

int TXBase::DBFReadRecordToBuffer(char* buffer, int cpt) const {
    if (!active_) {
        error(50);
        return 0;
    }
    // At most the smallest of cpt, the record length and MaxRecordLength bytes are copied, so the
    // buffer must hold cpt bytes. The result is the number copied, or 0 for a cpt of 0 or less.
    int n = std::min({cpt, recordLen_, MaxRecordLength});
    if (n <= 0) return 0;
    std::memcpy(buffer, record_.data(), static_cast<std::size_t>(n));
    return n;
}
