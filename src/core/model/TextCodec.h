#pragma once

// Area texts are bytes in the Windows-1252 code page. This codec maps every byte to one
// Unicode character and back, so text shown to the user and edited returns to the same
// bytes. The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to
// the C1 control characters of the same number, as Windows itself does.

#include <optional>
#include <string>
#include <string_view>

namespace area {

// The character a byte stands for.
char32_t cp1252ToUnicode(unsigned char byte);
// The byte of a character, if the code page has one.
std::optional<unsigned char> unicodeToCp1252(char32_t ch);

// Windows-1252 bytes as UTF-8.
std::string cp1252ToUtf8(std::string_view bytes);

struct Cp1252Result {
    std::string bytes;
    bool lossless = true; // false when a character had no byte or the input was not UTF-8
};

// UTF-8 as Windows-1252 bytes. A character outside the code page, and each byte of a
// malformed sequence, becomes `replacement`.
Cp1252Result utf8ToCp1252(std::string_view utf8, char replacement = '?');

} // namespace area
