#include "core/format/ResetLines.h"

#include "core/format/AreaText.h"

namespace area::detail {

std::vector<std::string_view> resetLines(std::string_view text) {
    Section section = findSection(text, "#RESETS", Terminator::LetterS);
    if (!section.found)
        return {};
    return splitLines(section.body);
}

ResetLine splitResetLine(std::string_view rest) {
    ResetLine out;
    std::size_t star = rest.find('*');
    if (star == std::string_view::npos) {
        out.fields = trimRightBlanks(rest);
    } else {
        out.fields = trimRightBlanks(rest.substr(0, star));
        out.comment = rest.substr(star + 1);
    }
    return out;
}

} // namespace area::detail
