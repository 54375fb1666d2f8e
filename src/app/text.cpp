#include "app/text.h"

#include "dbf/cp1250.h"

namespace zep {

std::string toAnsi(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (char32_t cp : text.toUcs4()) out += static_cast<char>(unicodeToCp1250(cp));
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
