#include "app/text.h"

#include "dbf/cp1250.h"

namespace zep {

std::string toAnsi(const QString& text) {
    // ASCII passes straight through; anything else (surrogate pairs included) goes
    // through the codec code point by code point.
    std::string out(static_cast<std::size_t>(text.size()), '\0');
    const QChar* p = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i)
        if (p[i].unicode() < 0x80) {
            out[static_cast<std::size_t>(i)] = static_cast<char>(p[i].unicode());
        } else {
            out.resize(static_cast<std::size_t>(i));
            for (char32_t cp : QStringView(text).mid(i).toUcs4()) out += static_cast<char>(unicodeToCp1250(cp));
            break;
        }
    return out;
}

QString fromAnsi(std::string_view bytes) {
    // Filled in place: this runs for every field of every record of a transfer.
    QString out(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* p = out.data();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        p[i] = QChar(static_cast<char16_t>(b < 0x80 ? b : cp1250ToUnicode(b)));
    }
    return out;
}

}  // namespace zep
