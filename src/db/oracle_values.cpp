#include "db/oracle_values.h"

#include <QFile>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace zep {

QString numberText(qint64 v) {
    return QString::number(v);
}

int numberChars(qint64 v, char* out) {
    return static_cast<int>(std::to_chars(out, out + kNumberChars, v).ptr - out);
}

namespace {

// The digits of a number with a few decimals, the kind a transfer reads most: a = m / 10^k
// for a whole m below 10^15 and the fewest such k. Such a decimal is the only one of
// fifteen digits or fewer that reads back as a, so its digits are the ones the general
// conversion below finds, without its cost. False for other numbers.
bool fewDecimals(double a, char* digits, int& nd, int& exp) {
    static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    for (int k = 0; k < 10; ++k) {
        const double m = a * kPowers[k];
        if (m >= 1e15) return false;
        if (m != std::trunc(m) || m / kPowers[k] != a) continue;
        char buf[20];
        const auto res = std::to_chars(buf, buf + sizeof buf, static_cast<std::uint64_t>(m));
        const int n = static_cast<int>(res.ptr - buf);
        nd = n;
        while (nd > 1 && buf[nd - 1] == '0') --nd;
        std::memcpy(digits, buf, static_cast<std::size_t>(nd));
        exp = n - 1 - k;
        return true;
    }
    return false;
}

}  // namespace

int numberChars(double v, bool leadingZero, char* out) {
    auto put = [out](const char* text) {
        const int n = static_cast<int>(std::strlen(text));
        std::memcpy(out, text, static_cast<std::size_t>(n));
        return n;
    };
    if (std::isnan(v)) return put("NaN");
    if (std::isinf(v)) return put(v > 0 ? "~" : "-~");
    if (v == 0) return put("0");
    // Fifteen significant digits, the most a double holds for certain: 0.1 + 0.2 reads
    // 0.3 and 10/3 reads 3.33333333333333, as a decimal database would show them, and
    // written out without an exponent. Every number a transfer reads passes through
    // here: it is built in place, with no allocation.
    const bool neg = v < 0;
    char digits[24];
    int nd = 0;
    int exp = 0;
    if (!fewDecimals(std::fabs(v), digits, nd, exp)) {
        // The shortest text that reads back as v is those digits whenever it has no more
        // than fifteen (it lies within half a unit of the fifteenth digit of v), and it is
        // several times quicker to find; longer ones are rounded to fifteen.
        char sci[32];  // "-d.dddddddddddddddde-308"
        auto res = std::to_chars(sci, sci + sizeof sci, v, std::chars_format::scientific);
        if (std::count_if(sci, std::find(sci, res.ptr, 'e'),
                          [](char c) { return c >= '0' && c <= '9'; }) > 15)
            res = std::to_chars(sci, sci + sizeof sci, v, std::chars_format::scientific, 14);
        const char* p = sci + (neg ? 1 : 0);
        const char* end = res.ptr;
        const char* e = std::find(p, end, 'e');
        for (const char* q = p; q < e; ++q)
            if (*q != '.') digits[nd++] = *q;
        while (nd > 1 && digits[nd - 1] == '0') --nd;
        const char* x = e + 1;
        const bool negExp = *x == '-';
        if (*x == '-' || *x == '+') ++x;
        std::from_chars(x, end, exp);
        if (negExp) exp = -exp;
    }
    const int point = exp + 1;  // digits before the decimal point: 0.d1d2... * 10^point
    int o = 0;
    if (neg) out[o++] = '-';
    if (point <= 0) {
        if (leadingZero) out[o++] = '0';
        out[o++] = '.';
        for (int k = 0; k < -point; ++k) out[o++] = '0';
        for (int k = 0; k < nd; ++k) out[o++] = digits[k];
    } else if (point >= nd) {
        for (int k = 0; k < nd; ++k) out[o++] = digits[k];
        for (int k = nd; k < point; ++k) out[o++] = '0';
    } else {
        for (int k = 0; k < point; ++k) out[o++] = digits[k];
        out[o++] = '.';
        for (int k = point; k < nd; ++k) out[o++] = digits[k];
    }
    return o;
}

QString numberText(double v, bool leadingZero) {
    char out[kNumberChars];
    return QString::fromLatin1(out, numberChars(v, leadingZero, out));
}

bool parseNumber(const QString& text, QVariant* out) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return false;
    int i = 0;
    const int n = t.size();
    if (t[i] == u'+' || t[i] == u'-') ++i;
    int digits = 0;
    bool dot = false;
    while (i < n && (t[i].isDigit() || (t[i] == u'.' && !dot))) {
        if (t[i] == u'.') {
            dot = true;
        } else {
            ++digits;
        }
        ++i;
    }
    if (digits == 0) return false;
    bool exponent = false;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        exponent = true;
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-')) ++i;
        if (i >= n || !t[i].isDigit()) return false;
        while (i < n && t[i].isDigit()) ++i;
    }
    if (i != n) return false;
    if (!dot && !exponent) {
        bool ok = false;
        const qlonglong v = t.toLongLong(&ok);
        if (ok) {
            *out = v;
            return true;
        }
    }
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok) return false;
    if (d == std::floor(d) && std::fabs(d) < 9.0e15) {
        *out = static_cast<qlonglong>(d);
    } else {
        *out = d;
    }
    return true;
}

void pinLocalTimeZone() {
    if (qEnvironmentVariableIsSet("TZ")) return;
    if (!QFile::exists(QStringLiteral("/etc/localtime"))) return;
    qputenv("TZ", QByteArrayLiteral(":/etc/localtime"));
}

QByteArray encodeDate(const QDateTime& dtIn) {
    const QDateTime dt = dtIn.timeSpec() == Qt::LocalTime ? dtIn : dtIn.toLocalTime();
    const QDate d = dt.date();
    const QTime t = dt.time();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d%02d%02d%02d", d.year(), d.month(), d.day(),
                  t.hour(), t.minute(), t.second());
    return QByteArray(buf, 14);
}

bool isEncodedDate(const char* p, int n) {
    if (n != 14) return false;
    for (int k = 0; k < 14; ++k)
        if (p[k] < '0' || p[k] > '9') return false;
    return true;
}

QDateTime decodeDate(const char* p, int n) {
    if (!isEncodedDate(p, n)) return QDateTime();
    auto num = [&](int from, int len) {
        int v = 0;
        for (int k = from; k < from + len; ++k) v = v * 10 + (p[k] - '0');
        return v;
    };
    return QDateTime(QDate(num(0, 4), num(4, 2), num(6, 2)),
                     QTime(num(8, 2), num(10, 2), num(12, 2)));
}

QString dateText(const QDateTime& dt) {
    if (!dt.isValid()) return QString();
    const QDate d = dt.date();
    const QTime t = dt.time();
    // Every DATE value a transfer reads passes through here: the usual four-digit years
    // are written digit by digit, any other year through the general formatter.
    const int year = d.year();
    if (year < 0 || year > 9999) {
        char buf[40];
        const int n = std::snprintf(buf, sizeof buf, "%02d.%02d.%04d %02d:%02d:%02d", d.day(),
                                    d.month(), year, t.hour(), t.minute(), t.second());
        return QString::fromLatin1(buf, n);
    }
    QString out(19, Qt::Uninitialized);
    QChar* o = out.data();
    auto two = [&o](int v) {
        *o++ = QChar(u'0' + v / 10);
        *o++ = QChar(u'0' + v % 10);
    };
    two(d.day());
    *o++ = u'.';
    two(d.month());
    *o++ = u'.';
    two(year / 100);
    two(year % 100);
    *o++ = u' ';
    two(t.hour());
    *o++ = u':';
    two(t.minute());
    *o++ = u':';
    two(t.second());
    return out;
}

int encodedDateChars(const char* p, int n, char* out) {
    if (!isEncodedDate(p, n)) return 0;
    auto num = [&](int from, int len) {
        int v = 0;
        for (int k = from; k < from + len; ++k) v = v * 10 + (p[k] - '0');
        return v;
    };
    if (!QDate::isValid(num(0, 4), num(4, 2), num(6, 2)) ||
        !QTime::isValid(num(8, 2), num(10, 2), num(12, 2)))
        return 0;
    // DD.MM.YYYY HH:MM:SS from YYYYMMDDHHMMSS.
    static constexpr int from[19] = {6,  7, -1, 4,  5,  -1, 0,  1,  2, 3,
                                     -1, 8, 9,  -1, 10, 11, -1, 12, 13};
    static constexpr char sep[19] = {0,   0, '.', 0,   0, '.', 0,   0, 0, 0,
                                     ' ', 0, 0,   ':', 0, 0,   ':', 0, 0};
    for (int k = 0; k < 19; ++k) out[k] = from[k] < 0 ? sep[k] : p[from[k]];
    return 19;
}

QString valueText(const QVariant& value) {
    if (value.isNull()) return QString();
    switch (value.typeId()) {
        case QMetaType::Double:
            return numberText(value.toDouble());
        case QMetaType::LongLong:
            return numberText(static_cast<qint64>(value.toLongLong()));
        case QMetaType::QDateTime:
            return dateText(value.toDateTime());
        case QMetaType::QByteArray:
            return QString::fromLatin1(value.toByteArray().toHex());
        default:
            return value.toString();
    }
}

QDateTime parseDateText(const QString& text) {
    const QString s = text.trimmed();
    int nums[6] = {0, 0, 0, 0, 0, 0};
    int count = 0;
    int i = 0;
    const int n = s.size();
    static const char seps[] = {'.', '.', ' ', ':', ':'};
    while (count < 6) {
        int v = 0, len = 0;
        while (i < n && s[i].isDigit() && len < 4) {
            v = v * 10 + s[i].digitValue();
            ++i;
            ++len;
        }
        if (len == 0) return QDateTime();
        if (count != 2 && len > 2) return QDateTime();
        nums[count++] = v;
        if (i == n) break;
        if (count >= 6) return QDateTime();
        if (s[i] != QLatin1Char(seps[count - 1])) return QDateTime();
        ++i;
        if (count == 3)
            while (i < n && s[i] == u' ') ++i;
    }
    if (count != 3 && count != 5 && count != 6) return QDateTime();
    const QDate d(nums[2], nums[1], nums[0]);
    const QTime t(nums[3], nums[4], nums[5]);
    if (!d.isValid() || !t.isValid()) return QDateTime();
    return QDateTime(d, t);
}

}  // namespace zep
