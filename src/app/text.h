#pragma once
// Program text (QString) to and from the Windows-1250 bytes of files, through the one
// codec of dbf/cp1250.h.
#include <QList>
#include <QString>

#include <string>
#include <string_view>

namespace zep {

std::string toAnsi(const QString& text);
QString fromAnsi(std::string_view bytes);

}  // namespace zep
