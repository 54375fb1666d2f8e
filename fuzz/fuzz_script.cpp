// Fuzz target for what a person hands the program as text: script lines (the line
// parser, the tag filter, list splitting, the word replacement) and settings files
// (reading, writing a key, reading back), and stored passwords (unscrambling).
//
// The first byte chooses an include list; the rest is the input, read as Windows-1250.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/ini_file.h"
#include "app/kript.h"
#include "app/script.h"
#include "app/text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const QString includes[] = {QString(), QStringLiteral("ALL"), QStringLiteral("T1,T2"),
                                       QStringLiteral("XXX")};
    const QString include = includes[data[0] % 4];
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const QString text = zep::fromAnsi(bytes);

    for (const QString& line : text.split(u'\n')) {
        RazclenjenaVrstica r;
        ukazVrstice(line, include, r);
        if (r.uporabnik.size() > 500 || r.geslo.size() > 500) __builtin_trap();
        const QStringList items = razcleniSeznam(r.uporabnik, data[0] & 1);
        if (items.isEmpty()) __builtin_trap();
        QString tabela, filter;
        razcleniFilter(r.uporabnik, tabela, filter);
        zamenjajSheme(line, QStringLiteral("ZAMO_A"), QStringLiteral("ZEZEZE_A"));
        TKript::deKriptiraj(r.baza, r.uporabnik, r.geslo);
    }

    zep::IniFile ini;
    ini.parse(bytes);
    ini.value(QStringLiteral("ZEP"), QStringLiteral("CURR_USER"));
    if (!ini.setValue(QStringLiteral("BAZA_X"), QStringLiteral("ZAMO"),
                      QStringLiteral(" v=\"x\" ")))
        __builtin_trap();
    zep::IniFile back;
    back.parse(ini.serialize());
    if (back.value(QStringLiteral("baza_x"), QStringLiteral("zamo")) != QStringLiteral(" v=\"x\" "))
        __builtin_trap();
    return 0;
}
