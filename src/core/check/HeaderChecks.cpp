// The #AREA line and the helps, as the game's loader reads them.

#include "core/check/CheckContext.h"

#include <algorithm>

namespace area::check {

namespace {

// The #AREA line of the file text and its number, empty when there is none or no text.
std::string_view areaLine(std::string_view text, std::size_t& number) {
    // Lines are counted from 1, and the count is reset to 0 when no #AREA line is found, so the
    // finding carries no line.
    number = 0;
    for (std::size_t start = 0; start < text.size();) {
        // On a last line without a newline, find returns npos, which min clamps to the end of the
        // text.
        std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        ++number;
        // "#AREADATA" also starts with "#AREA", so it is excluded; only the one-line header is
        // wanted.
        if (line.starts_with("#AREA") && !line.starts_with("#AREADATA"))
            return line;
        start = end + 1;
    }
    number = 0;
    return {};
}

void checkHeader(Context& context, std::string_view fileText) {
    const AreaModel& model = context.model;
    // The check applies only to files in this editor's own format that have an #AREA header
    // section.
    if (!context.ownFormat || !model.fileSections.areaHeader)
        return;
    std::size_t number = 0;
    std::string_view line = areaLine(fileText, number);
    // Without an #AREA line in the text, the model's level range decides; with one, a '{' followed
    // later by a '}' counts. For example, "#AREA {5 15} x Town~" passes and "#AREA Town~" does
    // not.
    bool braced = line.empty() ? !model.header.levelRange.empty()
                               : line.find('{') != std::string_view::npos &&
                                     line.find('}', line.find('{')) != std::string_view::npos;
    if (!braced)
        context.add(rules::kAreaHeader, RecordKind::Area, {}, kNoPosition, number,
                    "the #AREA line has no level range in braces ({5 15}): the game reads the "
                    "creator and name from the wrong columns");
}

void checkHelps(Context& context) {
    const auto& helps = context.model.helps;
    for (std::size_t i = 0; i < helps.size(); ++i) {
        const HelpEntry& help = helps[i];
        // The help's level stands where a record's vnum would, so its findings and their keys name
        // the help by it.
        const Place place{RecordKind::Help, help.level, i, context.lines.help(i)};
        if (!isNumber(help.level))
            place.add(context, rules::kHelpNoLevel,
                      "help \"" + help.level + (help.keywords.empty() ? "" : " ") + help.keywords +
                          "\" does not start with its level");
        std::string_view keywords = help.keywords;
        std::size_t first = keywords.find_first_not_of(' ');
        // Leading spaces are skipped before testing for '$'.
        if (first != std::string_view::npos && keywords[first] == '$')
            place.add(context, rules::kHelpKeywordDollar,
                      "help keywords \"" + help.keywords +
                          "\" start with '$': the game stops reading helps there");
        // An odd count of either quote character leaves one open; each help reports at most one,
        // checking single quotes before double.
        for (char quote : {'\'', '"'})
            if (std::count(keywords.begin(), keywords.end(), quote) % 2 != 0) {
                place.add(context, rules::kHelpKeywordQuote,
                          "help keywords \"" + help.keywords + "\" leave a " +
                              (quote == '\'' ? "single" : "double") + " quote open");
                break;
            }
    }
}

} // namespace

void checkHeaderAndHelps(Context& context) {
    // When lines.text() is empty, areaLine finds nothing and the model's level range decides
    // instead.
    checkHeader(context, context.lines.text());
    checkHelps(context);
}

} // namespace area::check
