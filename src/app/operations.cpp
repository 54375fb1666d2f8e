#include "app/operations.h"

#include <QSet>

namespace zep {

QString Operations::refreshKind(const QString& item) {
    static const QSet<QString> kinds = {"SKS",      "OBR",    "PARAM",    "GRUPE",
                                        "GRUPE023", "PALETE", "ANALIZEHC"};
    return kinds.contains(item) ? item : QString(kGeneral);
}

QString Operations::prepareKind(const QString& item) {
    // Groups 023 and the analyses have no preparation of their own in a script: the
    // words are general table names there.
    static const QSet<QString> kinds = {"SKS", "OBR", "PARAM", "GRUPE", "PALETE"};
    return kinds.contains(item) ? item : QString(kGeneral);
}

}  // namespace zep
