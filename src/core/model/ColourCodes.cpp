/*
 * Tells whether a word names a colour code: it upper-cases the word, wraps it in bars and matches
 * it against the table.
 */
#include "core/model/ColourCodes.h"

#include <string>

namespace area {

bool isColourCodeWord(std::string_view word) {
    // No known code word is longer than four letters, as BASE.
    if (word.empty() || word.size() > 4)
        return false;
    std::string code = "|";
    for (char c : word)
        code += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    code += '|';
    if (code == "|N|" || code == "|BASE|")
        return true;
    for (const ColourCode& known : kColourCodes)
        if (known.code == code)
            return true;
    return false;
}

} // namespace area
