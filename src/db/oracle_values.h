#pragma once
// Conversions between the database's values and text, shared by the components and the
// embedded driver, so that a number or a date reads the same everywhere.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace zep {

// A number in plain decimal: no exponent, no trailing zeros, "." before the fraction,
// "-" for negatives; "0.5" with leadingZero, ".5" without (Oracle's own conversion).
QString numberText(double v, bool leadingZero = true);
QString numberText(qint64 v);
// The same texts written into out (room for kNumberChars); the count of characters.
constexpr int kNumberChars = 400;
int numberChars(double v, bool leadingZero, char* out);
int numberChars(qint64 v, char* out);

// Text to number as Oracle converts it implicitly: blanks around are ignored, an optional
// sign, digits with an optional "." and fraction, an optional exponent. A whole number
// that fits becomes qlonglong, anything else double. False when the text is not a number.
bool parseNumber(const QString& text, QVariant* out);

// DATE values stored by the embedded driver: 14 ASCII digits YYYYMMDDHHMMSS (a BLOB, so
// that no text or number is ever taken for a date; they sort and compare by time).
QByteArray encodeDate(const QDateTime& dt);
bool isEncodedDate(const char* p, int n);
QDateTime decodeDate(const char* p, int n);
// dateText(decodeDate(p, n)) without building the QDateTime: a DATE's 19 characters
// written into out; 0 for a date that is not valid.
int encodedDateChars(const char* p, int n, char* out);

// Called first thing in main: when TZ is unset, sets it to the system zone file
// (":/etc/localtime"), the same zone. Every DATE is a local time and the C library
// re-reads the zone file on each conversion while TZ is unset; with TZ set it reads it
// once. Dates read and write exactly as before.
void pinLocalTimeZone();

// "DD.MM.YYYY HH:MM:SS".
QString dateText(const QDateTime& dt);
// A value as a field's AsString reads it: numbers by numberText, dates by dateText, raw
// bytes in hex, NULL as empty text.
QString valueText(const QVariant& value);
// "D.M.YYYY", "D.M.YYYY H:M" or "D.M.YYYY H:M:S" (one or two digits for all but the year);
// an invalid QDateTime when the text is none of these or not a real date.
QDateTime parseDateText(const QString& text);

}  // namespace zep
