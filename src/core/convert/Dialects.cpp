/*
 * Names the dialects for display and for the short option words, parses those words back, and
 * picks the dialect to convert with from what detection finds and what the user chose.
 */
#include "core/convert/Conversion.h"

namespace area {

std::string_view dialectName(Dialect dialect) {
    switch (dialect) {
    case Dialect::Undetermined:
        return "not determined";
    case Dialect::Native:
        return "this game's format";
    case Dialect::Rom:
        return "ROM 2.4";
    case Dialect::Merc:
        return "Merc 2.1";
    case Dialect::RomOrMerc:
        return "ROM or Merc";
    case Dialect::Smaug:
        return "SMAUG";
    case Dialect::SmaugVariant:
        return "SMAUG (modified)";
    case Dialect::SmaugFuss:
        break;
    }
    return "SmaugFUSS";
}

// Several dialects share a word, and Undetermined and Native get "". The parser below accepts only
// four words, so it never yields RomOrMerc or SmaugVariant.
std::string_view dialectOptionName(Dialect dialect) {
    switch (dialect) {
    case Dialect::Rom:
        return "rom";
    case Dialect::Merc:
    case Dialect::RomOrMerc:
        return "merc";
    case Dialect::Smaug:
    case Dialect::SmaugVariant:
        return "smaug";
    case Dialect::SmaugFuss:
        return "fuss";
    case Dialect::Undetermined:
    case Dialect::Native:
        break;
    }
    return "";
}

std::optional<Dialect> dialectFromOptionName(std::string_view word) {
    if (word == "rom")
        return Dialect::Rom;
    if (word == "merc")
        return Dialect::Merc;
    if (word == "smaug")
        return Dialect::Smaug;
    if (word == "fuss")
        return Dialect::SmaugFuss;
    return std::nullopt;
}

bool isConvertible(Dialect dialect) {
    return dialect != Dialect::Native;
}

} // namespace area

namespace area {

// A Native file stays Native whatever was chosen, and a choice of SMAUG keeps a detected modified
// SMAUG. Any other choice overrides detection, e.g. choosing ROM for a file found to be Merc gives
// ROM.
Dialect dialectToConvert(std::string_view bytes, std::optional<Dialect> chosen) {
    const Dialect found = detectDialect(bytes);
    if (found == Dialect::Native || !chosen)
        return found;
    if (*chosen == Dialect::Smaug && found == Dialect::SmaugVariant)
        return found;
    return *chosen;
}

} // namespace area
