/*
 * Registers the SQLite functions that give translated statements Oracle's behaviour for
 * arithmetic, text, conversions, rounding, dates, column typing and session values. Each function
 * reads its arguments into a Val through arg(), which turns empty text into NULL and recognises
 * encoded date blobs. It then converts them as Oracle would with number(), text() and date(), and
 * hands the result back through resultText, resultDate, resultNumber or resultVal, which turn
 * empty text into NULL and whole doubles into integers. Every body runs inside guarded(), so an
 * EOracleError thrown at any depth becomes the statement's error. registerFunctions installs the
 * zep_ names on a connection and passes the FunctionHost that the session functions call back
 * into.
 */
#include "db/sqlite/functions.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "db/oracle_error.h"
#include "db/oracle_values.h"
#include "db/sqlite/codegen.h"

namespace zep::sqlite {

namespace {

// ------------------------------------------------------------------ values

// One argument, as Oracle sees it: NULL, a number, text or a date.
struct Val {
    // Blob stands for any blob that is not an encoded date; its bytes are never kept, so text()
    // and the column rules reject it and resultVal turns it into NULL.
    enum Type { Null, Int, Real, Text, Date, Blob };
    Type type = Null;
    // Only the member that matches type is set: i for Int, d for Real, s for Text, dt for Date;
    // the others keep their defaults.
    qint64 i = 0;
    double d = 0;
    QString s;
    QDateTime dt;

    bool isNull() const { return type == Null; }
    bool isNumber() const { return type == Int || type == Real; }
};

// SQLITE_NULL and any unlisted storage class stay Null, zero-byte text also becomes Null, and a
// blob is a Date only when isEncodedDate accepts its bytes, otherwise a contentless Blob.
Val arg(sqlite3_value* v) {
    Val out;
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
            out.type = Val::Int;
            out.i = sqlite3_value_int64(v);
            break;
        case SQLITE_FLOAT:
            out.type = Val::Real;
            out.d = sqlite3_value_double(v);
            break;
        case SQLITE_TEXT: {
            // The text pointer is taken before the byte count, so the count is that of the UTF-8
            // form the pointer refers to.
            const char* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
            const int n = sqlite3_value_bytes(v);
            if (n == 0) break;  // Oracle has no empty text
            out.type = Val::Text;
            out.s = QString::fromUtf8(p, n);
            break;
        }
        case SQLITE_BLOB: {
            const char* p = static_cast<const char*>(sqlite3_value_blob(v));
            const int n = sqlite3_value_bytes(v);
            if (isEncodedDate(p, n)) {
                out.type = Val::Date;
                out.dt = decodeDate(p, n);
            } else {
                out.type = Val::Blob;
            }
            break;
        }
        default:
            break;
    }
    return out;
}

// Every Oracle-style error leaves a function through this throw; guarded() catches it and reports
// what() as the statement's error, so nothing after a call to fail runs.
[[noreturn]] void fail(int code, const QString& text) {
    throw EOracleError(code, text);
}

[[noreturn]] void invalidNumber() {
    fail(1722, QStringLiteral("invalid number"));
}

// A value as a number; text is converted as Oracle converts it implicitly.
Val number(const Val& v) {
    // NULL and numbers pass unchanged. Text goes through parseNumber, which reports a whole number
    // as LongLong so it stays an Int; anything else becomes a Real. Unparsable text raises 1722,
    // and every other type raises 932.
    if (v.isNull() || v.isNumber()) return v;
    if (v.type == Val::Text) {
        QVariant n;
        if (!parseNumber(v.s, &n)) invalidNumber();
        Val out;
        if (n.typeId() == QMetaType::LongLong) {
            out.type = Val::Int;
            out.i = n.toLongLong();
        } else {
            out.type = Val::Real;
            out.d = n.toDouble();
        }
        return out;
    }
    fail(932, QStringLiteral("inconsistent datatypes: expected NUMBER got DATE"));
}

// Int is widened to double and every other type returns d, which is 0 unless set, so callers pass
// values through number() first.
double toDouble(const Val& v) {
    return v.type == Val::Int ? static_cast<double>(v.i) : v.d;
}

// Oracle's implicit conversion to text: numbers without leading zero, dates in the session's
// format.
QString text(const Val& v) {
    // Null gives an empty QString, which resultText reports back as NULL; this is why
    // concatenation can simply skip NULLs.
    switch (v.type) {
        case Val::Null:
            return QString();
        case Val::Int:
            return QString::number(v.i);
        case Val::Real:
            return numberText(v.d, false);
        case Val::Text:
            return v.s;
        case Val::Date:
            return dateText(v.dt);
        case Val::Blob:
            fail(932, QStringLiteral("inconsistent datatypes: expected CHAR got BLOB"));
    }
    return QString();
}

// Null, numbers and blobs all fall to the last branch and raise 932, so callers check for NULL
// before calling this.
QDateTime date(const Val& v) {
    if (v.type == Val::Date) return v.dt;
    if (v.type == Val::Text) {
        const QDateTime dt = parseDateText(v.s);
        if (!dt.isValid()) fail(1861, QStringLiteral("literal does not match format string"));
        return dt;
    }
    fail(932, QStringLiteral("inconsistent datatypes: expected DATE got NUMBER"));
}

// Empty text is reported as NULL, mirroring arg(); otherwise the bytes go over with
// SQLITE_TRANSIENT because b is destroyed when this function returns.
void resultText(sqlite3_context* ctx, const QString& s) {
    if (s.isEmpty()) {
        sqlite3_result_null(ctx);
        return;
    }
    const QByteArray b = s.toUtf8();
    sqlite3_result_text(ctx, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
}

// An invalid QDateTime becomes NULL; a year outside 1..9999 raises 1841 before encodeDate turns
// the value into the blob that is returned.
void resultDate(sqlite3_context* ctx, const QDateTime& dt) {
    if (!dt.isValid()) {
        sqlite3_result_null(ctx);
        return;
    }
    if (dt.date().year() < 1 || dt.date().year() > 9999)
        fail(1841, QStringLiteral("(full) year must be between -4713 and +9999, and not be 0"));
    const QByteArray b = encodeDate(dt);
    sqlite3_result_blob(ctx, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
}

// NaN and infinity raise 1426. A whole value below 9.0e15 in magnitude fits a double exactly and
// is returned as an integer, so 6.0 comes back as 6 while 2.5 or 1e16 stay real.
void resultNumber(sqlite3_context* ctx, double d) {
    if (std::isnan(d) || std::isinf(d)) fail(1426, QStringLiteral("numeric overflow"));
    if (d == std::floor(d) && std::fabs(d) < 9.0e15) {
        sqlite3_result_int64(ctx, static_cast<qint64>(d));
    } else {
        sqlite3_result_double(ctx, d);
    }
}

// Int goes out directly, Real through resultNumber's whole-number test, and Text and Date through
// their NULL rules; a Blob, whose bytes arg() never kept, becomes NULL.
void resultVal(sqlite3_context* ctx, const Val& v) {
    switch (v.type) {
        case Val::Null:
            sqlite3_result_null(ctx);
            break;
        case Val::Int:
            sqlite3_result_int64(ctx, v.i);
            break;
        case Val::Real:
            resultNumber(ctx, v.d);
            break;
        case Val::Text:
            resultText(ctx, v.s);
            break;
        case Val::Date:
            resultDate(ctx, v.dt);
            break;
        case Val::Blob:
            sqlite3_result_null(ctx);
            break;
    }
}

// Every function body runs inside this guard: an exception becomes the statement's error.
template <typename F>
void guarded(sqlite3_context* ctx, F&& body) {
    // sqlite3_result_error with length -1 copies the message up to its terminator, and that error
    // takes the place of any result the body set earlier.
    try {
        body();
    } catch (const EOracleError& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

// The FunctionHost registered as user data by registerFunctions; only the session functions below
// use it.
FunctionHost* host(sqlite3_context* ctx) {
    return static_cast<FunctionHost*>(sqlite3_user_data(ctx));
}

// ------------------------------------------------------------------ date formats

const char* const kMonths[] = {"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                               "MAY",       "JUNE",     "JULY",     "AUGUST",
                               "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};
// Monday first, so dayOfWeek() - 1 from QDate indexes it directly.
const char* const kDays[] = {"MONDAY", "TUESDAY",  "WEDNESDAY", "THURSDAY",
                             "FRIDAY", "SATURDAY", "SUNDAY"};

// A format element matched at position i of the format, longest first.
struct Element {
    const char* name;
    bool numeric;
    int width;
};
// Order matters: elementAt takes the first entry that matches, so longer names come before their
// prefixes, for example SSSSS before SS, MONTH before MON and MM, YYYY before YYY, YY and Y, and
// HH24 before HH. width is the most digits parseDate reads for a numeric element; FM and FX
// produce no output.
const Element kElements[] = {
    {"SSSSS", true, 5}, {"MONTH", false, 9}, {"YYYY", true, 4},  {"RRRR", true, 4},
    {"HH24", true, 2},  {"HH12", true, 2},   {"A.M.", false, 4}, {"P.M.", false, 4},
    {"YYY", true, 3},   {"MON", false, 3},   {"DDD", true, 3},   {"DAY", false, 9},
    {"YY", true, 2},    {"RR", true, 2},     {"MM", true, 2},    {"DD", true, 2},
    {"DY", false, 3},   {"HH", true, 2},     {"MI", true, 2},    {"SS", true, 2},
    {"AM", false, 2},   {"PM", false, 2},    {"FM", false, 0},   {"FX", false, 0},
    {"Y", true, 1},     {"D", true, 1},      {"Q", true, 1},     {"J", true, 7},
};

// Matches case-insensitively and returns the text exactly as written in the format through
// original, so the caller can copy its capitalisation and advance by its length; nullptr when no
// element starts at i.
const Element* elementAt(const QString& f, int i, QString* original) {
    for (const Element& e : kElements) {
        const int n = static_cast<int>(qstrlen(e.name));
        if (i + n <= f.size() && f.mid(i, n).toUpper() == QLatin1String(e.name)) {
            *original = f.mid(i, n);
            return &e;
        }
    }
    return nullptr;
}

// Capitalisation follows the element as written: 'Month' gives 'March', 'month' gives 'march', and
// anything else gives upper case. Only the first two characters are examined, so 'MOnth' gives
// 'MARCH'.
QString caseLike(const QString& word, const QString& pattern) {
    if (pattern.size() >= 2 && pattern[0].isUpper() && pattern[1].isLower())
        return word.left(1).toUpper() + word.mid(1).toLower();
    if (pattern[0].isLower()) return word.toLower();
    return word.toUpper();
}

// Zero-pads to width unless FM is on: pad(7, 2, false) is '07' and pad(7, 2, true) is '7'. A value
// wider than width is never cut.
QString pad(int v, int width, bool fm) {
    return fm ? QString::number(v) : QStringLiteral("%1").arg(v, width, 10, QLatin1Char('0'));
}

}  // namespace

// Walks the format from left to right: quoted text is copied without its quotes, each recognised
// element is replaced by its part of dt, and other punctuation is copied; an unknown letter or
// digit raises 1821. FM toggles, so a second FM turns padding back on for the rest of the format.
QString formatDate(const QDateTime& dt, const QString& format) {
    QString out;
    const QDate d = dt.date();
    const QTime t = dt.time();
    bool fm = false;
    int i = 0;
    while (i < format.size()) {
        const QChar c = format[i];
        if (c == u'"') {
            const int close = format.indexOf(u'"', i + 1);
            if (close < 0) fail(1861, QStringLiteral("literal does not match format string"));
            out += format.mid(i + 1, close - i - 1);
            i = close + 1;
            continue;
        }
        QString orig;
        const Element* e = elementAt(format, i, &orig);
        if (!e) {
            if (c.isLetterOrNumber()) fail(1821, QStringLiteral("date format not recognized"));
            out += c;
            ++i;
            continue;
        }
        // The position advances by the matched length, and dispatch uses the upper-case table name
        // while orig keeps the written case for caseLike.
        i += orig.size();
        const QString n = QString::fromLatin1(e->name);
        if (n == QLatin1String("FM")) {
            fm = !fm;
        } else if (n == QLatin1String("FX")) {
        } else if (n == QLatin1String("YYYY") || n == QLatin1String("RRRR")) {
            out += pad(d.year(), 4, fm);
        } else if (n == QLatin1String("YYY")) {
            // With year 1234, YYY prints '234', YY prints '34' and Y prints '4'; Y is never
            // padded, even without FM.
            out += pad(d.year() % 1000, 3, fm);
        } else if (n == QLatin1String("YY") || n == QLatin1String("RR")) {
            out += pad(d.year() % 100, 2, fm);
        } else if (n == QLatin1String("Y")) {
            out += QString::number(d.year() % 10);
        } else if (n == QLatin1String("MM")) {
            out += pad(d.month(), 2, fm);
        } else if (n == QLatin1String("MON")) {
            // MON takes the first three letters of the English month name in the element's case,
            // so 'Mon' in month 3 gives 'Mar'.
            out += caseLike(QString::fromLatin1(kMonths[d.month() - 1]).left(3), orig);
        } else if (n == QLatin1String("MONTH")) {
            QString m = caseLike(QString::fromLatin1(kMonths[d.month() - 1]), orig);
            // Without FM, MONTH and DAY are padded with blanks to 9 characters, the length of
            // SEPTEMBER and WEDNESDAY.
            out += fm ? m : m.leftJustified(9);
        } else if (n == QLatin1String("DD")) {
            out += pad(d.day(), 2, fm);
        } else if (n == QLatin1String("DDD")) {
            out += pad(d.dayOfYear(), 3, fm);
        } else if (n == QLatin1String("D")) {
            // QDate numbers Monday 1 to Sunday 7; % 7 + 1 makes Sunday 1, Monday 2 and Saturday 7.
            out += QString::number(d.dayOfWeek() % 7 + 1);
        } else if (n == QLatin1String("DY")) {
            out += caseLike(QString::fromLatin1(kDays[d.dayOfWeek() - 1]).left(3), orig);
        } else if (n == QLatin1String("DAY")) {
            QString w = caseLike(QString::fromLatin1(kDays[d.dayOfWeek() - 1]), orig);
            out += fm ? w : w.leftJustified(9);
        } else if (n == QLatin1String("HH24")) {
            out += pad(t.hour(), 2, fm);
        } else if (n == QLatin1String("HH") || n == QLatin1String("HH12")) {
            // Hours 0 and 12 both print as 12, and 13 prints as 01.
            const int h = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
            out += pad(h, 2, fm);
        } else if (n == QLatin1String("MI")) {
            out += pad(t.minute(), 2, fm);
        } else if (n == QLatin1String("SS")) {
            out += pad(t.second(), 2, fm);
        } else if (n == QLatin1String("SSSSS")) {
            // Seconds since midnight; integer division drops the milliseconds.
            out += pad(t.msecsSinceStartOfDay() / 1000, 5, fm);
        } else if (n == QLatin1String("AM") || n == QLatin1String("PM")) {
            // The marker reflects the time, not the letters written: 'pm' in the format at 09:00
            // prints 'am'.
            out += caseLike(t.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"), orig);
        } else if (n == QLatin1String("A.M.") || n == QLatin1String("P.M.")) {
            out += caseLike(t.hour() < 12 ? QStringLiteral("A.M.") : QStringLiteral("P.M."), orig);
        } else if (n == QLatin1String("Q")) {
            // Quarter from the month: months 1-3 give 1 and month 11 gives (10 / 3) + 1 = 4.
            out += QString::number((d.month() - 1) / 3 + 1);
        } else if (n == QLatin1String("J")) {
            // QDate's Julian day number, printed without padding.
            out += QString::number(d.toJulianDay());
        }
    }
    return out;
}

// Reads input against an Oracle format model. Fields the format does not set default to the
// current year and month, day 1 and midnight. The loop stops once only blanks are left in the
// input, so later elements keep those defaults. Afterwards, leftover input raises 1830, a 12-hour
// value is adjusted for AM/PM, and the year and day are range-checked.
QDateTime parseDate(const QString& input, const QString& format) {
    const QDate today = QDate::currentDate();
    int year = today.year(), month = today.month(), day = 1, hour = 0, minute = 0, second = 0;
    // Either hour12 or hasAmPm makes the hour read as a 12-hour value once the loop has finished.
    bool pm = false, hasAmPm = false, hour12 = false;
    int i = 0;  // position in input
    int f = 0;  // position in format
    const int n = static_cast<int>(input.size());
    // True when only isSpace characters remain from i; it never moves i.
    auto atEnd = [&] {
        int k = i;
        while (k < n && input[k].isSpace()) ++k;
        return k >= n;
    };
    while (f < format.size()) {
        if (atEnd()) break;  // Oracle leaves the missing trailing elements at their defaults
        const QChar c = format[f];
        if (c == u'"') {
            const int close = format.indexOf(u'"', f + 1);
            if (close < 0) fail(1861, QStringLiteral("literal does not match format string"));
            const QString lit = format.mid(f + 1, close - f - 1);
            // A quoted literal must appear in the input character for character, ignoring case.
            if (input.mid(i, lit.size()).compare(lit, Qt::CaseInsensitive) != 0)
                fail(1861, QStringLiteral("literal does not match format string"));
            i += static_cast<int>(lit.size());
            f = close + 1;
            continue;
        }
        QString orig;
        const Element* e = elementAt(format, f, &orig);
        if (!e) {
            if (c.isLetterOrNumber()) fail(1821, QStringLiteral("date format not recognized"));
            // Punctuation and blanks in the format match any punctuation or blanks.
            ++f;
            // A separator in the format consumes one non-alphanumeric input character of any kind,
            // so '-' matches '/'. A blank in the format also swallows a run of spaces. When the
            // input has a letter or digit there, nothing is consumed.
            if (i < n && !input[i].isLetterOrNumber()) {
                ++i;
                while (c == u' ' && i < n && input[i] == u' ') ++i;
            } else if (!c.isSpace()) {
                // Oracle tolerates a missing separator.
            }
            continue;
        }
        f += static_cast<int>(orig.size());
        const QString name = QString::fromLatin1(e->name);
        // FM and FX change nothing when parsing.
        if (name == QLatin1String("FM") || name == QLatin1String("FX")) continue;
        while (i < n && input[i] == u' ') ++i;
        // A numeric element reads at most width digits, so 'DDMMYYYY' can read unseparated input:
        // two digits, two digits, then four. A leading minus is accepted only for the elements
        // that start with Y.
        if (e->numeric) {
            int v = 0, len = 0;
            const bool neg = i < n && input[i] == u'-' && name.startsWith(u'Y');
            if (neg) ++i;
            while (i < n && input[i].isDigit() && len < e->width) {
                v = v * 10 + input[i].digitValue();
                ++i;
                ++len;
            }
            // An element with no digit at all raises 1858.
            if (len == 0)
                fail(1858, QStringLiteral(
                               "a non-numeric character was found where a numeric was expected"));
            if (name == QLatin1String("YYYY") || name == QLatin1String("RRRR")) {
                // With two digits or fewer, RR and RRRR place 00-49 in 2000-2049 and 50-99 in
                // 1950-1999: '49' gives 2049 and '50' gives 1950. Longer input is taken as the
                // full year.
                year = (name == QLatin1String("RRRR") && len <= 2) ? (v < 50 ? 2000 + v : 1900 + v)
                                                                   : v;
            } else if (name == QLatin1String("YYY")) {
                // YYY, YY and Y keep the current year's leading digits: if the current year were
                // 1234, YYY '567' gives 1567, YY '56' gives 1256 and Y '8' gives 1238.
                year = today.year() / 1000 * 1000 + v;
            } else if (name == QLatin1String("YY")) {
                year = today.year() / 100 * 100 + v;
            } else if (name == QLatin1String("RR")) {
                year = len <= 2 ? (v < 50 ? 2000 + v : 1900 + v) : v;
            } else if (name == QLatin1String("Y")) {
                year = today.year() / 10 * 10 + v;
            } else if (name == QLatin1String("MM")) {
                month = v;
                if (month < 1 || month > 12) fail(1843, QStringLiteral("not a valid month"));
            } else if (name == QLatin1String("DD")) {
                // The day is range-checked only after the loop, against the final month and year.
                day = v;
            } else if (name == QLatin1String("HH24")) {
                hour = v;
                if (hour > 23) fail(1850, QStringLiteral("hour must be between 0 and 23"));
            } else if (name == QLatin1String("HH") || name == QLatin1String("HH12")) {
                // HH and HH12 accept 1-12; the mapping to 0-23 happens after the loop.
                hour = v;
                hour12 = true;
                if (hour < 1 || hour > 12)
                    fail(1849, QStringLiteral("hour must be between 1 and 12"));
            } else if (name == QLatin1String("MI")) {
                minute = v;
                if (minute > 59) fail(1851, QStringLiteral("minutes must be between 0 and 59"));
            } else if (name == QLatin1String("SS")) {
                second = v;
                if (second > 59) fail(1852, QStringLiteral("seconds must be between 0 and 59"));
            } else if (name == QLatin1String("SSSSS")) {
                // Seconds since midnight are split up: 3725 gives 01:02:05.
                hour = v / 3600;
                minute = v / 60 % 60;
                second = v % 60;
            } else if (name == QLatin1String("J")) {
                // A Julian day sets year, month and day together.
                const QDate jd = QDate::fromJulianDay(v);
                year = jd.year();
                month = jd.month();
                day = jd.day();
            } else if (name == QLatin1String("DDD")) {
                // Uses the year read so far, so DDD after YYYY counts within that year and before
                // it within the current year; day 60 is the first of month 3 except in leap years.
                const QDate jd = QDate(year, 1, 1).addDays(v - 1);
                month = jd.month();
                day = jd.day();
            }
            // neg can only be set for year elements, so this negates the year that was just read.
            if (neg) year = -year;
        } else {
            if (name == QLatin1String("MON") || name == QLatin1String("MONTH")) {
                // Each month is tried by its full name, then by its three-letter abbreviation,
                // stopping at the first match, so MON and MONTH both accept 'MAR' and 'March' as
                // month 3.
                int found = 0;
                for (int m = 0; m < 12 && !found; ++m) {
                    const QString full = QString::fromLatin1(kMonths[m]);
                    if (input.mid(i, full.size()).compare(full, Qt::CaseInsensitive) == 0) {
                        i += static_cast<int>(full.size());
                        found = m + 1;
                    } else if (input.mid(i, 3).compare(full.left(3), Qt::CaseInsensitive) == 0) {
                        i += 3;
                        found = m + 1;
                    }
                }
                if (!found) fail(1843, QStringLiteral("not a valid month"));
                month = found;
            } else if (name == QLatin1String("DY") || name == QLatin1String("DAY")) {
                // The weekday name is only matched and skipped; it is not checked against the day
                // that the other fields give.
                bool found = false;
                for (const char* dname : kDays) {
                    const QString full = QString::fromLatin1(dname);
                    if (input.mid(i, full.size()).compare(full, Qt::CaseInsensitive) == 0) {
                        i += static_cast<int>(full.size());
                        found = true;
                        break;
                    }
                    if (input.mid(i, 3).compare(full.left(3), Qt::CaseInsensitive) == 0) {
                        i += 3;
                        found = true;
                        break;
                    }
                }
                if (!found) fail(1846, QStringLiteral("not a valid day of the week"));
            } else {
                // AM/PM with or without dots
                const QString rest = input.mid(i, 4).toUpper();
                hasAmPm = true;
                if (rest.startsWith(QLatin1String("A.M.")) ||
                    rest.startsWith(QLatin1String("P.M."))) {
                    pm = rest[0] == u'P';
                    i += 4;
                } else if (rest.startsWith(QLatin1String("AM")) ||
                           rest.startsWith(QLatin1String("PM"))) {
                    pm = rest[0] == u'P';
                    i += 2;
                } else {
                    fail(1855, QStringLiteral("AM/A.M. or PM/P.M. required"));
                }
            }
        }
    }
    if (!atEnd())
        fail(1830,
             QStringLiteral("date format picture ends before converting entire input string"));
    // 12 AM becomes 0, 12 PM stays 12, and 1-11 PM add 12: '3 PM' becomes 15.
    if (hour12 || hasAmPm) {
        if (hour == 12) hour = 0;
        if (pm) hour += 12;
    }
    // Year 0 and years outside -4713..9999 raise 1841; negative years pass this check.
    if (year == 0 || year < -4713 || year > 9999)
        fail(1841, QStringLiteral("(full) year must be between -4713 and +9999, and not be 0"));
    // The month length is taken from day 1, so an out-of-range day cannot make this QDate invalid;
    // day 31 in month 4 raises 1847.
    const QDate d(year, month, 1);
    if (day < 1 || day > d.daysInMonth())
        fail(1847, QStringLiteral("day of month must be between 1 and last day of month"));
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

// Formats a number with a model built from 9, 0, D or '.', G or ',', an optional FM or S prefix,
// an optional MI suffix and '$' anywhere; any other character raises 1481. The absolute value is
// rounded half away from zero to the model's decimals, and its whole digits are laid into the
// integer positions from the right. Too many whole digits give a string of '#' one longer than the
// model.
QString formatNumber(const QVariant& number, const QString& fmtIn) {
    QString fmt = fmtIn.toUpper();
    bool fm = false;
    if (fmt.startsWith(QLatin1String("FM"))) {
        fm = true;
        fmt = fmt.mid(2);
    }
    bool sign = false, trailingMinus = false;
    if (fmt.startsWith(u'S')) {
        sign = true;
        fmt = fmt.mid(1);
    }
    if (fmt.endsWith(QLatin1String("MI"))) {
        trailingMinus = true;
        fmt.chop(2);
    }
    const bool dollar = fmt.contains(u'$');
    fmt.remove(u'$');
    // D and G are folded into '.' and ',' so that both spellings go through the same path.
    fmt.replace(u'D', u'.');
    fmt.replace(u'G', u',');
    for (QChar c : fmt)
        if (c != u'9' && c != u'0' && c != u'.' && c != u',')
            fail(1481, QStringLiteral("invalid number format model"));
    const int dot = fmt.indexOf(u'.');
    const QString intPart = dot < 0 ? fmt : fmt.left(dot);
    const QString fracPart = dot < 0 ? QString() : fmt.mid(dot + 1);
    const int decimals = static_cast<int>(fracPart.size());
    double v = number.toDouble();
    const bool neg = v < 0;
    v = std::fabs(v);
    const double scale = std::pow(10.0, decimals);
    // v is already non-negative, so std::round rounds halves away from zero: 2.5 under model '9'
    // prints 3.
    const double rounded = std::round(v * scale) / scale;
    QString digits = QString::number(rounded, 'f', decimals);
    // digits holds the rounded value with exactly `decimals` decimals; whole is the part before
    // its point and frac the part after it.
    QString whole =
        dot < 0 && decimals == 0
            ? digits
            : digits.left(digits.indexOf(u'.') < 0 ? digits.size() : digits.indexOf(u'.'));
    QString frac = decimals > 0 ? digits.mid(digits.indexOf(u'.') + 1) : QString();
    int intDigits = 0;
    for (QChar c : intPart)
        if (c == u'9' || c == u'0') ++intDigits;
    // A zero integer part is dropped when the model's integer part has no '0' and there are
    // decimals (or no integer positions): 0.5 prints as '.5' under '9.9' but as '0.5' under '0.9'.
    if (whole == QLatin1String("0")) {
        const int zeroPos = intPart.indexOf(u'0');
        if (zeroPos < 0 && (decimals > 0 || intDigits == 0)) whole.clear();
    }
    // For example 1234 under '999' gives '####', one character longer than the three-character
    // model.
    if (whole.size() > intDigits) return QString(fmtIn.size() + 1, u'#');
    // Lay the whole digits into the integer part of the model from the right.
    QString out;
    // Right to left, each 9 or 0 takes the next whole digit while any remain. After that, a '0'
    // position, or any position at or after the model's first '0', prints 0, and the rest print
    // blanks, so 5 under '0999' gives '0005'. A group separator prints ',' while digits remain or
    // when it lies after the first '0', otherwise a blank, so 1234 under '9,999' gives '1,234'.
    int w = static_cast<int>(whole.size()) - 1;
    const int firstZero = intPart.indexOf(u'0');
    for (int k = static_cast<int>(intPart.size()) - 1; k >= 0; --k) {
        const QChar c = intPart[k];
        if (c == u',') {
            if (w >= 0 || (firstZero >= 0 && k > firstZero))
                out.prepend(u',');
            else
                out.prepend(u' ');
            continue;
        }
        if (w >= 0) {
            out.prepend(whole[w--]);
        } else if (c == u'0' || (firstZero >= 0 && k >= firstZero)) {
            out.prepend(u'0');
        } else {
            out.prepend(u' ');
        }
    }
    if (dot >= 0) out += u'.' + frac;
    if (dollar) {
        // '$' goes at the count of blanks that trimmed() would drop; when the blanks are only
        // leading, that is directly before the first digit or point.
        const int firstDigit = static_cast<int>(out.size() - out.trimmed().size());
        out.insert(firstDigit, u'$');
    }
    // The sign stands right before the first digit (or the dollar sign).
    const QChar signChar = neg ? u'-' : (sign ? u'+' : u' ');
    // Under MI the sign goes at the end as '-' or a blank; a positive value never gets '+' there.
    if (trailingMinus) {
        out += neg ? u'-' : u' ';
    } else {
        qsizetype firstUsed = 0;
        while (firstUsed < out.size() && out[firstUsed] == u' ') ++firstUsed;
        out.insert(firstUsed, signChar);
    }
    // FM trims the blanks at both ends, the sign blank included: 12 under 'FM9999' gives '12'
    // instead of four leading blanks and '12'.
    if (fm) out = out.trimmed();
    return out;
}

namespace {

// ------------------------------------------------------------------ arithmetic

Val addNumbers(const Val& a, const Val& b, int op) {
    // op 0, 1 and 2 mean +, - and *. Two Ints go through the checked builtins and stay exact; on
    // overflow, or when either side is Real, the result is computed in double, so INT64_MAX + 1
    // becomes a Real near 9.22e18.
    Val out;
    if (a.type == Val::Int && b.type == Val::Int) {
        qint64 r;
        bool overflow = false;
        if (op == 0)
            overflow = __builtin_add_overflow(a.i, b.i, &r);
        else if (op == 1)
            overflow = __builtin_sub_overflow(a.i, b.i, &r);
        else
            overflow = __builtin_mul_overflow(a.i, b.i, &r);
        if (!overflow) {
            out.type = Val::Int;
            out.i = r;
            return out;
        }
    }
    const double x = toDouble(a), y = toDouble(b);
    out.type = Val::Real;
    out.d = op == 0 ? x + y : op == 1 ? x - y : x * y;
    return out;
}

// Fractions of a day are rounded to whole seconds: 0.5 adds 43200 seconds and 1/24 adds 3600.
QDateTime addDays(const QDateTime& dt, double days) {
    const qint64 secs = static_cast<qint64>(std::llround(days * 86400.0));
    return dt.addSecs(secs);
}

Val dateVal(const QDateTime& dt) {
    Val v;
    v.type = Val::Date;
    v.dt = dt;
    return v;
}

// Applies the same NaN, infinity and whole-number rules as resultNumber, but produces a Val that
// the fnArith chain can keep using.
Val realVal(double d) {
    Val v;
    if (std::isnan(d) || std::isinf(d)) fail(1426, QStringLiteral("numeric overflow"));
    if (d == std::floor(d) && std::fabs(d) < 9.0e15) {
        v.type = Val::Int;
        v.i = static_cast<qint64>(d);
    } else {
        v.type = Val::Real;
        v.d = d;
    }
    return v;
}

// One step of + - * / with Oracle's rules: NULL gives NULL, a date plus or minus a number
// of days is a date, a date minus a date is a number of days, text is read as a number.
Val arith(char op, const Val& a, const Val& b) {
    // NULL on either side is checked before any type, so NULL + a date is NULL rather than an
    // error.
    if (a.isNull() || b.isNull()) return Val();
    switch (op) {
        case '+':
            if (a.type == Val::Date && b.type == Val::Date)
                fail(975, QStringLiteral("date + date not allowed"));
            // The day count can be on either side: date + 1 and 1 + date both add one day.
            if (a.type == Val::Date) return dateVal(addDays(a.dt, toDouble(number(b))));
            if (b.type == Val::Date) return dateVal(addDays(b.dt, toDouble(number(a))));
            return addNumbers(number(a), number(b), 0);
        case '-':
            if (a.type == Val::Date && b.type == Val::Date)
                return realVal(static_cast<double>(b.dt.secsTo(a.dt)) / 86400.0);
            // A number minus a date is not special-cased; number(b) on the date raises 932.
            if (a.type == Val::Date) return dateVal(addDays(a.dt, -toDouble(number(b))));
            return addNumbers(number(a), number(b), 1);
        case '*':
            return addNumbers(number(a), number(b), 2);
        default: {
            const Val x = number(a), y = number(b);
            // A zero divisor raises 1476, including one read from text such as '0'.
            if (toDouble(y) == 0) fail(1476, QStringLiteral("divisor is equal to zero"));
            // Two Ints that divide evenly stay an Int, so 6/3 is 2 while 7/2 becomes 3.5. A
            // divisor of -1 goes through double because INT64_MIN / -1 does not fit a qint64.
            if (x.type == Val::Int && y.type == Val::Int && y.i != -1 && x.i % y.i == 0) {
                Val q;
                q.type = Val::Int;
                q.i = x.i / y.i;
                return q;
            }
            return realVal(toDouble(x) / toDouble(y));
        }
    }
}

// zep_arith(ops, a, b, c, ...): a ops[0] b ops[1] c ..., left to right. A chain of one
// precedence level is one call, so that long sums do not nest calls.
void fnArith(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // The length in bytes of the operator string must be argc - 2, one operator per operand after
    // the first, otherwise 909 is raised.
    guarded(ctx, [&] {
        const char* ops = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
        const int nOps = sqlite3_value_bytes(argv[0]);
        if (!ops || nOps != argc - 2) fail(909, QStringLiteral("invalid number of arguments"));
        // Operands are read one at a time as the chain advances, so a NULL anywhere ends the call
        // with NULL before arith sees it.
        Val acc = arg(argv[1]);
        for (int k = 2; k < argc; ++k) {
            const Val next = arg(argv[k]);
            // return sqlite3_result_null(ctx) both sets the result and leaves the lambda; the same
            // void-return pattern is used in every function below.
            if (acc.isNull() || next.isNull()) return sqlite3_result_null(ctx);
            acc = arith(ops[k - 2], acc, next);
        }
        // The result goes through resultVal, so a whole Real such as 1.5 * 2 is returned as the
        // integer 3.
        resultVal(ctx, acc);
    });
}

// Text is read as a number first. INT64_MIN has no positive counterpart in qint64, so it and every
// Real are negated in double and go through resultNumber.
void fnNeg(sqlite3_context* ctx, int, sqlite3_value** argv) {
    guarded(ctx, [&] {
        const Val a = number(arg(argv[0]));
        if (a.isNull()) return sqlite3_result_null(ctx);
        if (a.type == Val::Int && a.i != std::numeric_limits<qint64>::min())
            return sqlite3_result_int64(ctx, -a.i);
        resultNumber(ctx, -toDouble(a));
    });
}

// Each argument goes through text(), so numbers and dates appear in their implicit text form; an
// all-NULL result is NULL through resultText, and a blob argument raises 932.
void fnConcat(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    guarded(ctx, [&] {
        // Oracle: NULL || 'x' is 'x'.
        QString out;
        for (int k = 0; k < argc; ++k) out += text(arg(argv[k]));
        resultText(ctx, out);
    });
}

// ------------------------------------------------------------------ text functions

void fnSubstr(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // Position 0 counts as 1, a negative position counts from the end, and a position outside the
    // text or a length below 1 gives NULL. With 'ABCDEF', position -2 gives 'EF' and position 2
    // with length 3 gives 'BCD'.
    guarded(ctx, [&] {
        const Val sv = arg(argv[0]), pv = number(arg(argv[1]));
        if (sv.isNull() || pv.isNull()) return sqlite3_result_null(ctx);
        const QString s = text(sv);
        // A fractional position is truncated toward zero: 2.9 becomes 2 and -1.5 becomes -1.
        qint64 pos = static_cast<qint64>(std::trunc(toDouble(pv)));
        const qint64 n = s.size();
        if (pos == 0) pos = 1;
        if (pos < 0) pos = n + pos + 1;
        if (pos < 1 || pos > n) return sqlite3_result_null(ctx);
        qint64 len = n - pos + 1;
        if (argc > 2) {
            const Val lv = number(arg(argv[2]));
            if (lv.isNull()) return sqlite3_result_null(ctx);
            len = static_cast<qint64>(std::trunc(toDouble(lv)));
            if (len < 1) return sqlite3_result_null(ctx);
        }
        resultText(ctx, s.mid(pos - 1, len));
    });
}

void fnInstr(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // A positive pos searches forward from that 1-based position, a negative one searches backward
    // from the pos-th character from the end, and pos 0 returns 0. The result is the 1-based start
    // of the occ-th match, or 0. With 'ABCABC' and 'BC': 2 by default, 5 for occurrence 2, and 5
    // for position -1.
    guarded(ctx, [&] {
        const Val sv = arg(argv[0]), subv = arg(argv[1]);
        if (sv.isNull() || subv.isNull()) return sqlite3_result_null(ctx);
        const QString s = text(sv), sub = text(subv);
        qint64 pos = 1, occ = 1;
        if (argc > 2) {
            const Val p = number(arg(argv[2]));
            if (p.isNull()) return sqlite3_result_null(ctx);
            pos = static_cast<qint64>(toDouble(p));
        }
        if (argc > 3) {
            const Val o = number(arg(argv[3]));
            if (o.isNull()) return sqlite3_result_null(ctx);
            occ = static_cast<qint64>(toDouble(o));
            if (occ < 1) fail(1428, QStringLiteral("argument '%1' is out of range").arg(occ));
        }
        if (pos == 0) return sqlite3_result_int64(ctx, 0);
        qint64 found = -1;
        if (pos > 0) {
            qint64 from = pos - 1;
            for (qint64 k = 0; k < occ; ++k) {
                found = s.indexOf(sub, from);
                if (found < 0) break;
                // Resuming one past the previous start lets overlapping matches count: 'AA' occurs
                // twice in 'AAA'.
                from = found + 1;
            }
        } else {
            qint64 from = s.size() + pos;
            for (qint64 k = 0; k < occ; ++k) {
                found = from < 0 ? -1 : s.lastIndexOf(sub, from);
                if (found < 0) break;
                from = found - 1;
            }
        }
        sqlite3_result_int64(ctx, found + 1);
    });
}

// The length counts the UTF-16 code units of the implicit text form, so a number or date is
// measured as text() prints it.
void fnLength(sqlite3_context* ctx, int, sqlite3_value** argv) {
    guarded(ctx, [&] {
        const Val v = arg(argv[0]);
        if (v.isNull()) return sqlite3_result_null(ctx);
        sqlite3_result_int64(ctx, text(v).size());
    });
}

// NULL stays NULL through resultText's empty check; a blob raises 932 in text().
void fnUpper(sqlite3_context* ctx, int, sqlite3_value** argv) {
    guarded(ctx, [&] { resultText(ctx, text(arg(argv[0])).toUpper()); });
}
void fnLower(sqlite3_context* ctx, int, sqlite3_value** argv) {
    guarded(ctx, [&] { resultText(ctx, text(arg(argv[0])).toLower()); });
}
// Everything is lower-cased first, then each letter or digit that starts the text or follows a
// non-alphanumeric character is upper-cased: 'hello WORLD-x' gives 'Hello World-X'.
void fnInitcap(sqlite3_context* ctx, int, sqlite3_value** argv) {
    guarded(ctx, [&] {
        QString s = text(arg(argv[0])).toLower();
        bool start = true;
        for (QChar& c : s) {
            if (c.isLetterOrNumber()) {
                if (start) c = c.toUpper();
                start = false;
            } else {
                start = true;
            }
        }
        resultText(ctx, s);
    });
}

// The second argument is a set of single characters, not a substring: trimming 'xxAyx' with 'xy'
// gives 'A'. A NULL set gives NULL, and text made only of set characters ends up empty and so
// NULL.
void trimImpl(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool left, bool right) {
    guarded(ctx, [&] {
        const Val v = arg(argv[0]);
        if (v.isNull()) return sqlite3_result_null(ctx);
        QString set = QStringLiteral(" ");
        if (argc > 1) {
            const Val sv = arg(argv[1]);
            if (sv.isNull()) return sqlite3_result_null(ctx);
            set = text(sv);
        }
        const QString s = text(v);
        qsizetype a = 0, b = s.size();
        if (left)
            while (a < b && set.contains(s[a])) ++a;
        if (right)
            while (b > a && set.contains(s[b - 1])) --b;
        resultText(ctx, s.mid(a, b - a));
    });
}
void fnTrim(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    trimImpl(ctx, argc, argv, true, true);
}
void fnLtrim(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    trimImpl(ctx, argc, argv, true, false);
}
void fnRtrim(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    trimImpl(ctx, argc, argv, false, true);
}

// A NULL or empty search string leaves the text unchanged, and a missing or NULL replacement
// removes every match, so 'abcabc' with 'b' gives 'acac'.
void fnReplace(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    guarded(ctx, [&] {
        const Val v = arg(argv[0]);
        if (v.isNull()) return sqlite3_result_null(ctx);
        QString s = text(v);
        const QString from = text(arg(argv[1]));
        const QString to = argc > 2 ? text(arg(argv[2])) : QString();
        if (!from.isEmpty()) s.replace(from, to);
        resultText(ctx, s);
    });
}

// The target length is the truncated second argument; a length outside 1..32767 gives NULL, and
// longer text is cut to it. The padding repeats and is cut to fit: left-padding '7' to 4 with 'ab'
// gives 'aba7'. Empty padding arrives as NULL and has already returned, so the fill loop always
// ends.
void padImpl(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool left) {
    guarded(ctx, [&] {
        const Val v = arg(argv[0]), nv = number(arg(argv[1]));
        if (v.isNull() || nv.isNull()) return sqlite3_result_null(ctx);
        const qint64 n = static_cast<qint64>(std::trunc(toDouble(nv)));
        QString padding = QStringLiteral(" ");
        if (argc > 2) {
            const Val pv = arg(argv[2]);
            if (pv.isNull()) return sqlite3_result_null(ctx);
            padding = text(pv);
        }
        if (n < 1 || n > 32767) return sqlite3_result_null(ctx);
        QString s = text(v);
        if (s.size() >= n) return resultText(ctx, s.left(n));
        QString fill;
        while (fill.size() < n - s.size()) fill += padding;
        fill.truncate(n - s.size());
        resultText(ctx, left ? fill + s : s + fill);
    });
}
void fnLpad(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    padImpl(ctx, argc, argv, true);
}
void fnRpad(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    padImpl(ctx, argc, argv, false);
}

// The number is truncated to a code point and returned as a single Unicode character.
void fnChr(sqlite3_context* ctx, int, sqlite3_value** argv) {
    guarded(ctx, [&] {
        const Val v = number(arg(argv[0]));
        if (v.isNull()) return sqlite3_result_null(ctx);
        const char32_t cp = static_cast<char32_t>(toDouble(v));
        resultText(ctx, QString::fromUcs4(&cp, 1));
    });
}
// Returns the first Unicode code point of the text form; empty or NULL input gives NULL.
void fnAscii(sqlite3_context* ctx, int, sqlite3_value** argv) {
    guarded(ctx, [&] {
        const QString s = text(arg(argv[0]));
        if (s.isEmpty()) return sqlite3_result_null(ctx);
        sqlite3_result_int64(ctx, s.toUcs4().value(0));
    });
}

// ------------------------------------------------------------------ conversions

void fnToChar(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // Without a format, the value's implicit text form is returned. A date goes through
    // formatDate, and so does text that parseDateText reads as a date when the format contains no
    // 9 or 0. Everything else goes through number() and formatNumber, so non-numeric text raises
    // 1722.
    guarded(ctx, [&] {
        const Val v = arg(argv[0]);
        if (v.isNull()) return sqlite3_result_null(ctx);
        if (argc < 2) return resultText(ctx, text(v));
        const Val f = arg(argv[1]);
        if (f.isNull()) return sqlite3_result_null(ctx);
        const QString fmt = text(f);
        if (v.type == Val::Date) return resultText(ctx, formatDate(v.dt, fmt));
        if (v.type == Val::Text) {
            // to_char of text with a date format: Oracle converts the text to a date first.
            const QDateTime dt = parseDateText(v.s);
            if (dt.isValid() && !fmt.contains(u'9') && !fmt.contains(u'0'))
                return resultText(ctx, formatDate(dt, fmt));
        }
        const Val n = number(v);
        resultText(ctx, formatNumber(n.type == Val::Int ? QVariant(n.i) : QVariant(n.d), fmt));
    });
}

// to_date(text, 'DD.MM.YYYY HH24:MI:SS'), the form every refresh binds its dates in, from
// the bytes to the stored digits. False when the input is not exactly in that form (the
// general parser then decides, errors included).
bool programDate(sqlite3_context* ctx, sqlite3_value* text, sqlite3_value* format) {
    // Cheap byte checks come before any QString is built: both arguments must be text, the format
    // exactly this 21-character model, and the input exactly 19 bytes.
    static constexpr char kFormat[] = "DD.MM.YYYY HH24:MI:SS";
    if (sqlite3_value_type(text) != SQLITE_TEXT || sqlite3_value_type(format) != SQLITE_TEXT ||
        sqlite3_value_bytes(text) != 19 || sqlite3_value_bytes(format) != sizeof kFormat - 1 ||
        std::memcmp(sqlite3_value_text(format), kFormat, sizeof kFormat - 1) != 0)
        return false;
    const unsigned char* p = sqlite3_value_text(text);
    // Where the table holds a character the input must have that same character, and every
    // position holding zero must be an ASCII digit.
    static constexpr char sep[19] = {0,   0, '.', 0,   0, '.', 0,   0, 0, 0,
                                     ' ', 0, 0,   ':', 0, 0,   ':', 0, 0};
    for (int k = 0; k < 19; ++k)
        if (sep[k] ? p[k] != sep[k] : (p[k] < '0' || p[k] > '9')) return false;
    auto num = [p](int from, int len) {
        int v = 0;
        for (int k = from; k < from + len; ++k) v = v * 10 + (p[k] - '0');
        return v;
    };
    const int year = num(6, 4), month = num(3, 2), day = num(0, 2);
    // An impossible calendar value or time, such as day 31 in month 02, hour 24 or year 0000,
    // returns false so that the general parser reports the matching error.
    if (year < 1 || !QDate::isValid(year, month, day) ||
        !QTime::isValid(num(11, 2), num(14, 2), num(17, 2)))
        return false;
    // YYYYMMDDHHMMSS from DD.MM.YYYY HH:MI:SS.
    static constexpr int from[14] = {6, 7, 8, 9, 3, 4, 0, 1, 11, 12, 14, 15, 17, 18};
    char out[14];
    for (int k = 0; k < 14; ++k) out[k] = static_cast<char>(p[from[k]]);
    // The 14 digits become the blob without building a QDateTime.
    sqlite3_result_blob(ctx, out, 14, SQLITE_TRANSIENT);
    return true;
}

// The fast path is tried only with exactly two arguments. Otherwise a stored date is returned
// through resultDate, other values are taken in their text form, text without a format is read in
// the session format through date(), and text with a format through parseDate.
void fnToDate(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    guarded(ctx, [&] {
        if (argc == 2 && programDate(ctx, argv[0], argv[1])) return;
        const Val v = arg(argv[0]);
        if (v.isNull()) return sqlite3_result_null(ctx);
        if (v.type == Val::Date) return resultDate(ctx, v.dt);
        const QString s = text(v);
        // A Text Val is built so that date() applies the session-format parse and its 1861 error.
        if (argc < 2) return resultDate(ctx, date(Val{Val::Text, 0, 0, s, {}}));
        const Val f = arg(argv[1]);
        if (f.isNull()) return sqlite3_result_null(ctx);
        resultDate(ctx, parseDate(s, text(f)));
    });
}

// With a format, ',' is removed from text only when the format has a group separator, while '$' is
// always removed; the format is not otherwise applied, and number() then reads the text. A date
// argument raises 932 in number().
void fnToNumber(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    guarded(ctx, [&] {
        Val v = arg(argv[0]);
        if (v.isNull()) return sqlite3_result_null(ctx);
        if (argc > 1 && v.type == Val::Text) {
            // A format's group separators and currency sign are not part of the number.
            const QString fmt = text(arg(argv[1])).toUpper();
            if (fmt.contains(u',') || fmt.contains(u'G')) v.s.remove(u',');
            v.s.remove(u'$');
        }
        resultVal(ctx, number(v));
    });
}

// Truncates to the unit the format names: empty, DD, DDD or J give midnight; MM or a month name
// give day 1; the year forms give the first of January; Q gives the first day of the quarter
// (month 5 becomes month 4). The HH forms and MI keep the hour or minute. D, DY and DAY go back to
// the preceding Sunday, which stays put, and IW goes back to Monday. Anything else raises 1898.
QDateTime truncDate(const QDateTime& dt, const QString& fmtIn) {
    const QString fmt = fmtIn.toUpper();
    const QDate d = dt.date();
    const QTime t = dt.time();
    if (fmt.isEmpty() || fmt == QLatin1String("DD") || fmt == QLatin1String("DDD") ||
        fmt == QLatin1String("J"))
        return QDateTime(d, QTime(0, 0));
    if (fmt == QLatin1String("MM") || fmt == QLatin1String("MON") ||
        fmt == QLatin1String("MONTH") || fmt == QLatin1String("RM"))
        return QDateTime(QDate(d.year(), d.month(), 1), QTime(0, 0));
    if (fmt == QLatin1String("YYYY") || fmt == QLatin1String("YEAR") ||
        fmt == QLatin1String("YYY") || fmt == QLatin1String("YY") || fmt == QLatin1String("Y") ||
        fmt == QLatin1String("SYYYY") || fmt == QLatin1String("RRRR") || fmt == QLatin1String("RR"))
        return QDateTime(QDate(d.year(), 1, 1), QTime(0, 0));
    if (fmt == QLatin1String("Q"))
        return QDateTime(QDate(d.year(), (d.month() - 1) / 3 * 3 + 1, 1), QTime(0, 0));
    if (fmt == QLatin1String("HH") || fmt == QLatin1String("HH24") || fmt == QLatin1String("HH12"))
        return QDateTime(d, QTime(t.hour(), 0));
    if (fmt == QLatin1String("MI")) return QDateTime(d, QTime(t.hour(), t.minute()));
    if (fmt == QLatin1String("D") || fmt == QLatin1String("DY") || fmt == QLatin1String("DAY"))
        return QDateTime(d.addDays(-(d.dayOfWeek() % 7)), QTime(0, 0));
    if (fmt == QLatin1String("IW")) return QDateTime(d.addDays(1 - d.dayOfWeek()), QTime(0, 0));
    fail(1898, QStringLiteral("too many precision specifiers"));
}

// Exact table values for 0..18 and std::pow otherwise, so negative counts give 0.1, 0.01 and so
// on.
double powerOfTen(int n) {
    static const double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                    1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
    return n >= 0 && n <= 18 ? powers[n] : std::pow(10.0, n);
}

// v * 10^digits in its fifteen-digit decimal form, the way Oracle's decimal numbers hold it.
double decimalScaled(double v, double scale) {
    // Prints v * scale with 15 significant digits (one before the point and 14 after it, in
    // scientific form) and reads the result back, dropping binary noise below that: 2.675 * 100
    // lies just below 267.5 in binary but comes back as 267.5. If either conversion fails, the raw
    // product is kept.
    char buf[64];
    double x = v * scale;
    const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
    double decimal = 0;
    if (std::from_chars(buf, res.ptr, decimal).ec == std::errc()) x = decimal;
    return x;
}

double truncDigits(double v, int digits) {
    const double scale = powerOfTen(digits);
    return std::trunc(decimalScaled(v, scale)) / scale;
}

double roundHalfAway(double v, int digits) {
    const double scale = powerOfTen(digits);
    // A value that already has no more decimals than kept is whole once scaled; its
    // decimal form is that whole number, and rounding leaves it as it is.
    const double whole = v * scale;
    if (whole == std::trunc(whole) && std::fabs(whole) < 1e14) return whole / scale;
    // Round on the value's decimal form so that 2.675 rounds to 2.68 as Oracle's decimal
    // numbers do, not to 2.67 as its binary neighbour would.
    return std::round(decimalScaled(v, scale)) / scale;
}

// The number of decimals that trunc and round keep: 0 when not given; false when it is NULL,
// which makes the result NULL.
bool digitsArgument(int argc, sqlite3_value** argv, int& digits) {
    // The count is cast from the number, so 1.9 keeps one decimal and -1.9 rounds to tens.
    digits = 0;
    if (argc < 2) return true;
    const Val dv = number(arg(argv[1]));
    if (dv.isNull()) return false;
    digits = static_cast<int>(toDouble(dv));
    return true;
}

// A date goes through truncDate with the second argument as format, where a missing or NULL format
// means midnight. An Int with a non-negative digit count is already whole and is returned
// unchanged; anything else goes through truncDigits in double.
void fnTrunc(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    guarded(ctx, [&] {
        const Val v = arg(argv[0]);
        if (v.isNull()) return sqlite3_result_null(ctx);
        if (v.type == Val::Date)
            return resultDate(ctx, truncDate(v.dt, argc > 1 ? text(arg(argv[1])) : QString()));
        const Val n = number(v);
        int digits = 0;
        if (!digitsArgument(argc, argv, digits)) return sqlite3_result_null(ctx);
        if (n.type == Val::Int && digits >= 0) return sqlite3_result_int64(ctx, n.i);
        resultNumber(ctx, truncDigits(toDouble(n), digits));
    });
}

// For dates, no format or DD rounds to the nearest midnight, with noon and later going to the next
// day; every other format is passed to truncDate. Numbers round half away from zero: 2.675 at 2
// gives 2.68, -2.5 gives -3, and 1250 at -2 gives 1300.
void fnRound(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    guarded(ctx, [&] {
        const Val v = arg(argv[0]);
        if (v.isNull()) return sqlite3_result_null(ctx);
        if (v.type == Val::Date) {
            const QString fmt = argc > 1 ? text(arg(argv[1])).toUpper() : QString();
            if (fmt.isEmpty() || fmt == QLatin1String("DD"))
                return resultDate(
                    ctx, QDateTime(v.dt.time().hour() >= 12 ? v.dt.date().addDays(1) : v.dt.date(),
                                   QTime(0, 0)));
            return resultDate(ctx, truncDate(v.dt, fmt));
        }
        const Val n = number(v);
        int digits = 0;
        if (!digitsArgument(argc, argv, digits)) return sqlite3_result_null(ctx);
        if (n.type == Val::Int && digits >= 0) return sqlite3_result_int64(ctx, n.i);
        resultNumber(ctx, roundHalfAway(toDouble(n), digits));
    });
}

// Shared body for one-argument functions computed in double; results go through resultNumber, so
// floor of 2.7 returns the integer 2 and sign returns -1, 0 or 1.
void numeric1(sqlite3_context* ctx, sqlite3_value** argv, double (*f)(double)) {
    guarded(ctx, [&] {
        const Val n = number(arg(argv[0]));
        if (n.isNull()) return sqlite3_result_null(ctx);
        resultNumber(ctx, f(toDouble(n)));
    });
}
void fnAbs(sqlite3_context* ctx, int, sqlite3_value** argv) {
    guarded(ctx, [&] {
        const Val n = number(arg(argv[0]));
        if (n.isNull()) return sqlite3_result_null(ctx);
        // INT64_MIN has no positive qint64, so it falls through to the double path along with
        // every Real.
        if (n.type == Val::Int && n.i != std::numeric_limits<qint64>::min())
            return sqlite3_result_int64(ctx, n.i < 0 ? -n.i : n.i);
        resultNumber(ctx, std::fabs(toDouble(n)));
    });
}
void fnSign(sqlite3_context* ctx, int, sqlite3_value** argv) {
    numeric1(ctx, argv, [](double x) { return x > 0 ? 1.0 : x < 0 ? -1.0 : 0.0; });
}
void fnFloor(sqlite3_context* ctx, int, sqlite3_value** argv) {
    numeric1(ctx, argv, [](double x) { return std::floor(x); });
}
void fnCeil(sqlite3_context* ctx, int, sqlite3_value** argv) {
    numeric1(ctx, argv, [](double x) { return std::ceil(x); });
}
void fnSqrt(sqlite3_context* ctx, int, sqlite3_value** argv) {
    guarded(ctx, [&] {
        const Val n = number(arg(argv[0]));
        if (n.isNull()) return sqlite3_result_null(ctx);
        // A negative argument raises 1428, with the argument's text form in the message.
        if (toDouble(n) < 0)
            fail(1428, QStringLiteral("argument '%1' is out of range").arg(text(n)));
        resultNumber(ctx, std::sqrt(toDouble(n)));
    });
}
void fnMod(sqlite3_context* ctx, int, sqlite3_value** argv) {
    guarded(ctx, [&] {
        const Val a = number(arg(argv[0])), b = number(arg(argv[1]));
        if (a.isNull() || b.isNull()) return sqlite3_result_null(ctx);
        // With two Ints, C++ % gives the result the dividend's sign, so -7 mod 3 is -1. A divisor
        // of -1 goes through fmod to avoid INT64_MIN % -1, and fmod also keeps the dividend's
        // sign: 7.5 mod 2 is 1.5.
        if (toDouble(b) == 0) return resultVal(ctx, a);  // Oracle: mod(m, 0) is m
        if (a.type == Val::Int && b.type == Val::Int && b.i != -1)
            return sqlite3_result_int64(ctx, a.i % b.i);
        resultNumber(ctx, std::fmod(toDouble(a), toDouble(b)));
    });
}
// Computed with std::pow in double; a result too large for a double, such as 10 to the 400th,
// becomes infinity and raises 1426 in resultNumber.
void fnPower(sqlite3_context* ctx, int, sqlite3_value** argv) {
    guarded(ctx, [&] {
        const Val a = number(arg(argv[0])), b = number(arg(argv[1]));
        if (a.isNull() || b.isNull()) return sqlite3_result_null(ctx);
        resultNumber(ctx, std::pow(toDouble(a), toDouble(b)));
    });
}

// If either side is a date, both are read as dates, text through the session format. If a is a
// number, b is read as a number. Otherwise both compare as text with QString::compare, by UTF-16
// code unit values.
int compareVals(const Val& a, const Val& b) {
    if (a.type == Val::Date || b.type == Val::Date) {
        const QDateTime x = date(a), y = date(b);
        return x < y ? -1 : x > y ? 1 : 0;
    }
    if (a.isNumber()) {
        const double x = toDouble(a), y = toDouble(number(b));
        return x < y ? -1 : x > y ? 1 : 0;
    }
    return QString::compare(text(a), text(b));
}

// sign 1 keeps the greatest and -1 the least; any NULL argument makes the result NULL. A winner is
// converted to a number when the current best is a number, so greatest(1, '5') returns the number
// 5.
void extremum(sqlite3_context* ctx, int argc, sqlite3_value** argv, int sign) {
    guarded(ctx, [&] {
        Val best = arg(argv[0]);
        if (best.isNull()) return sqlite3_result_null(ctx);
        for (int k = 1; k < argc; ++k) {
            const Val v = arg(argv[k]);
            if (v.isNull()) return sqlite3_result_null(ctx);
            if (compareVals(v, best) * sign > 0) best = best.isNumber() ? number(v) : v;
        }
        resultVal(ctx, best);
    });
}
void fnGreatest(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    extremum(ctx, argc, argv, 1);
}
void fnLeast(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    extremum(ctx, argc, argv, -1);
}

// Works from day 1 of the month so that QDate::addMonths cannot clamp, then puts the day back. The
// last day of a month maps to the last day of the target month, and other days are capped at the
// target's length: day 31 plus one month gives day 28 or 29 of month 2. The time of day is kept,
// and the month count is truncated.
void fnAddMonths(sqlite3_context* ctx, int, sqlite3_value** argv) {
    guarded(ctx, [&] {
        const Val v = arg(argv[0]), n = number(arg(argv[1]));
        if (v.isNull() || n.isNull()) return sqlite3_result_null(ctx);
        const QDateTime dt = date(v);
        const QDate d = dt.date();
        const int months = static_cast<int>(std::trunc(toDouble(n)));
        QDate r = QDate(d.year(), d.month(), 1).addMonths(months);
        const int day =
            d.day() == d.daysInMonth() ? r.daysInMonth() : std::min(d.day(), r.daysInMonth());
        r = QDate(r.year(), r.month(), day);
        resultDate(ctx, QDateTime(r, dt.time()));
    });
}
// Moves to the last day of the same month and keeps the time of day.
void fnLastDay(sqlite3_context* ctx, int, sqlite3_value** argv) {
    guarded(ctx, [&] {
        const Val v = arg(argv[0]);
        if (v.isNull()) return sqlite3_result_null(ctx);
        const QDateTime dt = date(v);
        const QDate d = dt.date();
        resultDate(ctx, QDateTime(QDate(d.year(), d.month(), d.daysInMonth()), dt.time()));
    });
}
// Whole months come from the year and month difference, and equal days or two month-ends give
// exactly that. Otherwise the difference in day and time is added as a fraction of a 31-day month:
// day 16 against day 1 of the same month gives 15/31, about 0.4839.
void fnMonthsBetween(sqlite3_context* ctx, int, sqlite3_value** argv) {
    guarded(ctx, [&] {
        const Val a = arg(argv[0]), b = arg(argv[1]);
        if (a.isNull() || b.isNull()) return sqlite3_result_null(ctx);
        const QDateTime x = date(a), y = date(b);
        const QDate dx = x.date(), dy = y.date();
        const int whole = (dx.year() - dy.year()) * 12 + dx.month() - dy.month();
        const bool bothLast = dx.day() == dx.daysInMonth() && dy.day() == dy.daysInMonth();
        if (dx.day() == dy.day() || bothLast) return resultNumber(ctx, whole);
        const double secsX = dx.day() * 86400.0 + x.time().msecsSinceStartOfDay() / 1000.0;
        const double secsY = dy.day() * 86400.0 + y.time().msecsSinceStartOfDay() / 1000.0;
        resultNumber(ctx, whole + (secsX - secsY) / (31.0 * 86400.0));
    });
}

// ------------------------------------------------------------------ column rules

QString where(sqlite3_value* v) {
    // The column description used in error messages, read as UTF-8 up to its terminator.
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)));
}

// zep_text(value, length, isChar, where): text for a VARCHAR2/CHAR/CLOB column.
void fnText(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // A negative length means no limit; with isChar set, shorter text is padded with blanks up to
    // length. Text that is too long raises 12899 and names the column from the fourth argument.
    guarded(ctx, [&] {
        const int maxLen = sqlite3_value_int(argv[1]);
        const bool isChar = sqlite3_value_int(argv[2]) != 0;
        if (sqlite3_value_type(argv[0]) == SQLITE_TEXT) {
            // The common case, without leaving UTF-8: count characters, not bytes.
            const unsigned char* p = sqlite3_value_text(argv[0]);
            const int n = sqlite3_value_bytes(argv[0]);
            // Empty text is NULL, except the empty CLOB that empty_clob() makes.
            if (n == 0)
                return maxLen < 0 ? sqlite3_result_value(ctx, argv[0]) : sqlite3_result_null(ctx);
            int chars = 0;
            // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), that is one per
            // code point: 'é' is two bytes but one character.
            for (int k = 0; k < n; ++k)
                if ((p[k] & 0xC0) != 0x80) ++chars;
            if (maxLen >= 0 && chars > maxLen)
                fail(12899,
                     QStringLiteral("value too large for column %1 (actual: %2, maximum: %3)")
                         .arg(where(argv[3]))
                         .arg(chars)
                         .arg(maxLen));
            // CHAR padding is appended to the raw bytes; chars is at least 1 here, so chars <
            // maxLen also means the length is not negative.
            if (isChar && chars < maxLen) {
                QByteArray b(reinterpret_cast<const char*>(p), n);
                b.append(QByteArray(maxLen - chars, ' '));
                return sqlite3_result_text(ctx, b.constData(), static_cast<int>(b.size()),
                                           SQLITE_TRANSIENT);
            }
            // Text that is already valid is returned as the original value, without decoding and
            // re-encoding it.
            return sqlite3_result_value(ctx, argv[0]);
        }
        // Numbers and dates are turned into their implicit text and then checked and padded in the
        // same way, using the QString's length.
        const Val v = arg(argv[0]);
        if (v.isNull()) return sqlite3_result_null(ctx);
        if (v.type == Val::Blob)
            fail(932, QStringLiteral("inconsistent datatypes: expected CHAR got BLOB"));
        QString s = text(v);
        if (maxLen >= 0 && s.size() > maxLen)
            fail(12899, QStringLiteral("value too large for column %1 (actual: %2, maximum: %3)")
                            .arg(where(argv[3]))
                            .arg(s.size())
                            .arg(maxLen));
        if (isChar && s.size() < maxLen) s = s.leftJustified(maxLen);
        resultText(ctx, s);
    });
}

// zep_number(value, precision, scale, where): a number for a NUMBER column, rounded to
// its scale and checked against its precision.
void fnNumber(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // A precision of 0 or less skips the precision check, and a scale of -1 means no scale. An Int
    // with a scale of 0 or more has no decimals to lose and is not rounded. For NUMBER(5,2),
    // 123.456 is stored as 123.46, while 1234.5 fails with 1438 because 5 - 2 = 3 whole digits
    // allow only values below 1000.
    guarded(ctx, [&] {
        const int precision = sqlite3_value_int(argv[1]);
        const int scale = sqlite3_value_int(argv[2]);
        const bool hasScale = sqlite3_value_int(argv[2]) != -1;
        // The number as a whole number or a real; numbers bound as such are read directly.
        bool isInt = false;
        qint64 i = 0;
        double d = 0;
        switch (sqlite3_value_type(argv[0])) {
            case SQLITE_NULL:
                return sqlite3_result_null(ctx);
            case SQLITE_INTEGER:
                isInt = true;
                i = sqlite3_value_int64(argv[0]);
                break;
            case SQLITE_FLOAT:
                d = sqlite3_value_double(argv[0]);
                break;
            default: {
                const Val raw = arg(argv[0]);
                if (raw.isNull()) return sqlite3_result_null(ctx);
                if (raw.type == Val::Date)
                    fail(932, QStringLiteral("inconsistent datatypes: expected NUMBER got DATE"));
                if (raw.type == Val::Blob)
                    fail(932, QStringLiteral("inconsistent datatypes: expected NUMBER got BLOB"));
                const Val n = number(raw);
                isInt = n.type == Val::Int;
                i = n.i;
                d = n.d;
            }
        }
        if (hasScale && !(isInt && scale >= 0)) {
            const double r = roundHalfAway(isInt ? static_cast<double>(i) : d, scale);
            // A scale of 0 or less leaves a whole value, which becomes an Int when it is below
            // 9.0e15; NUMBER(5,-2) stores 12345 as 12300.
            isInt = scale <= 0 && std::fabs(r) < 9.0e15;
            if (isInt)
                i = static_cast<qint64>(r);
            else
                d = r;
        }
        if (precision > 0) {
            // The whole digits allowed are precision minus scale, so NUMBER(5,-2) accepts values
            // below 10^7; without a scale the whole precision counts.
            const int intDigits = precision - (hasScale ? scale : 0);
            const double limit = powerOfTen(intDigits);
            const double a = isInt ? std::fabs(static_cast<double>(i)) : std::fabs(d);
            if (a >= limit)
                fail(1438, QStringLiteral(
                               "value larger than specified precision allowed for this column"));
        }
        if (isInt) return sqlite3_result_int64(ctx, i);
        resultNumber(ctx, d);
    });
}

// zep_date(value, where): a date for a DATE column; text in the session's date format.
void fnDate(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // A blob already in the stored form is returned byte for byte, text is read in the session
    // format, and numbers and other blobs raise 932.
    guarded(ctx, [&] {
        // A stored DATE (what to_date gives) passes as it is.
        if (sqlite3_value_type(argv[0]) == SQLITE_BLOB &&
            isEncodedDate(static_cast<const char*>(sqlite3_value_blob(argv[0])),
                          sqlite3_value_bytes(argv[0])))
            return sqlite3_result_value(ctx, argv[0]);
        const Val v = arg(argv[0]);
        if (v.isNull()) return sqlite3_result_null(ctx);
        if (v.type == Val::Date) return sqlite3_result_value(ctx, argv[0]);
        if (v.type == Val::Text) {
            const QDateTime dt = parseDateText(v.s);
            if (!dt.isValid()) fail(1861, QStringLiteral("literal does not match format string"));
            return resultDate(ctx, dt);
        }
        fail(932, QStringLiteral("inconsistent datatypes: expected DATE got NUMBER"));
    });
}

// zep_coltype(declared, what): DATA_TYPE ('T'), DATA_LENGTH ('L'), DATA_PRECISION ('P'),
// DATA_SCALE ('S') of a column, for the dictionary views.
void fnColtype(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // Rebuilds ColumnInfo from the declared type and returns one field. A negative precision gives
    // NULL; a negative scale gives NULL too, except for NUMBER with a precision, which reports 0.
    // Any other selector gives NULL.
    guarded(ctx, [&] {
        const QString decl =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])));
        const char what = static_cast<char>(sqlite3_value_text(argv[1])[0]);
        const ColumnInfo c = columnFromDeclared(QString(), decl, false);
        switch (what) {
            case 'T':
                return resultText(ctx, c.type);
            case 'L':
                return sqlite3_result_int64(ctx, c.length);
            case 'P':
                if (c.precision < 0) return sqlite3_result_null(ctx);
                return sqlite3_result_int64(ctx, c.precision);
            case 'S':
                if (c.scale < 0 && !(c.type == QLatin1String("NUMBER") && c.precision >= 0))
                    return sqlite3_result_null(ctx);
                return sqlite3_result_int64(ctx, std::max(c.scale, 0));
            default:
                sqlite3_result_null(ctx);
        }
    });
}

// ------------------------------------------------------------------ session functions

void fnSysdate(sqlite3_context* ctx, int, sqlite3_value**) {
    // The current local time with milliseconds dropped, because DATE holds whole seconds.
    guarded(ctx, [&] {
        const QDateTime now = QDateTime::currentDateTime();
        resultDate(ctx, QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(),
                                                    now.time().second())));
    });
}

// Returns whatever the host's stampUser() gives; an empty name comes back as NULL.
void fnGetuser(sqlite3_context* ctx, int, sqlite3_value**) {
    guarded(ctx, [&] { resultText(ctx, host(ctx)->stampUser()); });
}

// Reads exactly the value's byte count, whereas where() stops at the terminator.
QString textArg(sqlite3_value* v) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)),
                             sqlite3_value_bytes(v));
}

// The second argument is taken in its text form and upper-cased before it reaches the host, while
// the first is passed as given; a NULL second argument gives NULL without calling the host.
void fnGetsequence(sqlite3_context* ctx, int, sqlite3_value** argv) {
    guarded(ctx, [&] {
        const Val t = arg(argv[1]);
        if (t.isNull()) return sqlite3_result_null(ctx);
        sqlite3_result_int64(ctx, host(ctx)->getSequence(textArg(argv[0]), text(t).toUpper()));
    });
}
void fnNextval(sqlite3_context* ctx, int, sqlite3_value** argv) {
    guarded(ctx, [&] {
        sqlite3_result_int64(ctx, host(ctx)->nextval(textArg(argv[0]), textArg(argv[1])));
    });
}
void fnCurrval(sqlite3_context* ctx, int, sqlite3_value** argv) {
    guarded(ctx, [&] {
        sqlite3_result_int64(ctx, host(ctx)->currval(textArg(argv[0]), textArg(argv[1])));
    });
}

}  // namespace

// Registers each entry on db with h as user data, which host() returns inside the functions. An
// argument count of -1 accepts any number of arguments and leaves the checks to the body.
// Functions that depend on the clock, the current month, the session or sequences are registered
// without SQLITE_DETERMINISTIC, so SQLite does not treat repeated calls with the same arguments as
// interchangeable.
void registerFunctions(sqlite3* db, FunctionHost* h) {
    struct Def {
        const char* name;
        int args;
        void (*fn)(sqlite3_context*, int, sqlite3_value**);
        bool deterministic;
    };
    static const Def defs[] = {
        {"zep_arith", -1, fnArith, true},
        {"zep_neg", 1, fnNeg, true},
        {"zep_concat", -1, fnConcat, true},
        {"zep_substr", -1, fnSubstr, true},
        {"zep_instr", -1, fnInstr, true},
        {"zep_length", 1, fnLength, true},
        {"zep_upper", 1, fnUpper, true},
        {"zep_lower", 1, fnLower, true},
        {"zep_initcap", 1, fnInitcap, true},
        {"zep_trim", -1, fnTrim, true},
        {"zep_ltrim", -1, fnLtrim, true},
        {"zep_rtrim", -1, fnRtrim, true},
        {"zep_replace", -1, fnReplace, true},
        {"zep_lpad", -1, fnLpad, true},
        {"zep_rpad", -1, fnRpad, true},
        {"zep_chr", 1, fnChr, true},
        {"zep_ascii", 1, fnAscii, true},
        {"zep_to_char", -1, fnToChar, true},
        {"zep_to_date", -1, fnToDate, false},  // missing parts default to the current month
        {"zep_to_number", -1, fnToNumber, true},
        {"zep_trunc", -1, fnTrunc, true},
        {"zep_round", -1, fnRound, true},
        {"zep_abs", 1, fnAbs, true},
        {"zep_sign", 1, fnSign, true},
        {"zep_floor", 1, fnFloor, true},
        {"zep_ceil", 1, fnCeil, true},
        {"zep_sqrt", 1, fnSqrt, true},
        {"zep_mod", 2, fnMod, true},
        {"zep_power", 2, fnPower, true},
        {"zep_greatest", -1, fnGreatest, true},
        {"zep_least", -1, fnLeast, true},
        {"zep_add_months", 2, fnAddMonths, true},
        {"zep_last_day", 1, fnLastDay, true},
        {"zep_months_between", 2, fnMonthsBetween, true},
        {"zep_text", 4, fnText, true},
        {"zep_number", 4, fnNumber, true},
        {"zep_date", 2, fnDate, true},
        {"zep_coltype", 2, fnColtype, true},
        {"zep_sysdate", 0, fnSysdate, false},
        {"zep_getuser", 0, fnGetuser, false},
        {"zep_getsequence", 2, fnGetsequence, false},
        {"zep_nextval", 2, fnNextval, false},
        {"zep_currval", 2, fnCurrval, false},
    };
    for (const Def& d : defs) {
        // SQLITE_UTF8 makes SQLite pass text arguments as UTF-8, which is what the byte-level
        // reads in fnText and programDate expect.
        const int flags = SQLITE_UTF8 | (d.deterministic ? SQLITE_DETERMINISTIC : 0);
        sqlite3_create_function_v2(db, d.name, d.args, flags, h, d.fn, nullptr, nullptr, nullptr);
    }
}

}  // namespace zep::sqlite
