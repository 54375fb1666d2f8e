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
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    for (char c : bytes) out += QChar(static_cast<char16_t>(cp1250ToUnicode(static_cast<unsigned char>(c))));
    return out;
}

}  // namespace zep
