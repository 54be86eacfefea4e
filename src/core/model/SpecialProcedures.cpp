/*
 * Finds a special procedure's position in the game's list by comparing names letter by letter
 * without regard to case.
 */
#include "core/model/SpecialProcedures.h"

#include <algorithm>
#include <cctype>

namespace area {

namespace {
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // Casting to unsigned char keeps bytes above 127 in toupper's allowed range.
        return std::toupper(static_cast<unsigned char>(x)) ==
               std::toupper(static_cast<unsigned char>(y));
    });
}
} // namespace

int specialProcedureIndex(std::string_view name) {
    for (std::size_t i = 0; i < kSpecialProcedureNames.size(); ++i) {
        if (equalsIgnoringCase(kSpecialProcedureNames[i], name))
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace area
