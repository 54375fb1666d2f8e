#pragma once
// The one codec between the program's text and the 8-bit text of every file the
// system writes (table, memo, structure, result, log and settings files).
//
// Files hold Windows-1250; the program holds UTF-8 (std::string) or UTF-16 (QString,
// see app/text.h, which goes through this unit). A character that Windows-1250 lacks
// becomes '?', so a stray symbol can never corrupt the bytes around it. The five byte
// values that Windows-1250 leaves undefined (0x81 0x83 0x88 0x90 0x98) read as the C1
// control characters of the same number and write back unchanged, so any byte string
// survives a round trip.
#include <string>
#include <string_view>

namespace zep {

std::string utf8ToCp1250(std::string_view utf8);
std::string cp1250ToUtf8(std::string_view bytes);

// One character: the Unicode code point of a Windows-1250 byte, and back
// (returns '?' for a code point Windows-1250 lacks).
char32_t cp1250ToUnicode(unsigned char byte);
unsigned char unicodeToCp1250(char32_t codePoint);

}  // namespace zep
