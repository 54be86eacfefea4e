#include "core/format/AreaReader.h"
#include "core/format/AreaText.h"
#include "core/model/TextNumber.h"

#include <algorithm>

namespace area {

using namespace detail;

namespace {

// The column after the closing brace where the name starts when the creator is short.
constexpr std::size_t kNameColumn = 10;

std::string emptyForMinusOne(std::string_view value) {
    return value == "-1" ? std::string() : std::string(value);
}

std::string_view firstLineStartingWith(const std::vector<std::string_view>& lines,
                                       std::string_view prefix, bool& found) {
    for (std::string_view line : lines)
        if (startsWith(line, prefix)) {
            found = true;
            return line.substr(prefix.size());
        }
    found = false;
    return {};
}

} // namespace

void readAreaHeader(std::string_view text, AreaModel& model) {
    std::string_view line = findAreaHeaderLine(text);
    if (line.empty())
        return;
    // levelRange sits in braces; the creator follows after one blank and runs to the next
    // blank; the name starts at a fixed column when the creator is short, or after one
    // blank when the creator fills its column or more.
    std::size_t brace = 4; // without braces the creator starts right after "#AREA "
    std::size_t open = line.find('{', 5);
    if (open != std::string_view::npos) {
        std::size_t close = line.find('}', open + 1);
        if (close != std::string_view::npos) {
            model.header.levelRange = line.substr(open + 1, close - open - 1);
            brace = close;
        }
    }
    std::size_t creatorStart = std::min(brace + 2, line.size());
    std::size_t creatorEnd = line.find_first_of(" ~", creatorStart);
    if (creatorEnd == std::string_view::npos)
        creatorEnd = line.size();
    model.header.creator = line.substr(creatorStart, creatorEnd - creatorStart);
    std::size_t nameStart = creatorEnd;
    if (nameStart < line.size() && line[nameStart] == ' ')
        ++nameStart;
    while (nameStart < line.size() && nameStart < brace + kNameColumn && line[nameStart] == ' ')
        ++nameStart;
    model.header.name = untilTilde(line.substr(nameStart));
}

void readAreaData(std::string_view text, AreaModel& model) {
    Section section = findSection(text, "#AREADATA", Terminator::LetterS);
    if (!section.found)
        return;
    auto lines = splitLines(section.body);
    AreaData& data = model.areaData;
    bool found = false;
    std::string_view plane = firstLineStartingWith(lines, "P ", found);
    if (found)
        data.planeNumber = plane;
    std::string_view flags = firstLineStartingWith(lines, "F ", found);
    if (found)
        data.areaFlags = flags;
    std::string_view justice = firstLineStartingWith(lines, "O ", found);
    if (found) {
        auto f = splitFields<5>(justice);
        data.dumpRoom = emptyForMinusOne(f[0]);
        data.jailRoom = emptyForMinusOne(f[1]);
        data.deathRow = emptyForMinusOne(f[2]);
        data.executioner = emptyForMinusOne(f[3]);
        data.justiceFactor = emptyForMinusOne(f[4]);
    }
    std::string_view seeker = firstLineStartingWith(lines, "K ", found);
    if (found) {
        auto f = splitFields<5>(seeker);
        data.seekerCondition = f[0];
        data.seekerCommand = f[1];
        data.seekerMob = f[2];
        data.seekerRoom = emptyForMinusOne(f[3]);
        data.seekerText = untilTilde(f[4]);
    }
}

void readHelps(std::string_view text, AreaModel& model) {
    Section section = findSection(text, "#HELPS", Terminator::HelpEnd);
    if (!section.found)
        return;
    auto lines = splitLines(section.body);
    std::size_t i = 0;
    while (i < lines.size()) {
        std::string_view first = lines[i++];
        if (first.empty())
            continue;
        HelpEntry help;
        std::size_t cut = first.find_first_of(" ~");
        help.level = first.substr(0, cut);
        if (cut != std::string_view::npos && first[cut] == ' ')
            help.keywords = untilTilde(first.substr(cut + 1));
        help.levelValue = leadingInt(help.level);
        help.text = readMultiLine(lines, i, lines.size());
        model.helps.push_back(std::move(help));
    }
}

void readShops(std::string_view text, AreaModel& model) {
    Section section = findSection(text, "#SHOPS", Terminator::Zero);
    if (!section.found)
        return;
    // Blank lines and doubled blanks carry nothing here; four lines make a shop.
    std::vector<std::string> lines;
    for (std::string_view raw : splitLines(section.body)) {
        if (raw.empty())
            continue;
        std::string line;
        line.reserve(raw.size());
        for (char c : raw)
            if (c != ' ' || line.empty() || line.back() != ' ')
                line += c;
        lines.push_back(std::move(line));
    }
    for (std::size_t i = 0; i + 4 <= lines.size(); i += 4) {
        Shop shop;
        shop.keeperVnum = lines[i];
        auto types = splitFields<5>(lines[i + 1]);
        for (std::size_t t = 0; t < 5; ++t)
            shop.buyTypes[t] = leadingInt(types[t]) == 0 ? std::string() : std::string(types[t]);
        auto profits = splitFields<2>(lines[i + 2]);
        shop.profitBuy = profits[0];
        shop.profitSell = profits[1];
        auto hours = splitFields<2>(lines[i + 3]);
        shop.openHour = hours[0];
        shop.closeHour = hours[1];
        model.shops.push_back(std::move(shop));
    }
}

void readSpecials(std::string_view text, AreaModel& model) {
    Section section = findSection(text, "#SPECIALS", Terminator::LetterS);
    if (!section.found)
        return;
    for (std::string_view line : splitLines(section.body)) {
        if (!startsWith(line, "M "))
            continue;
        auto f = splitFields<2>(line.substr(2));
        model.specials.push_back({std::string(f[0]), std::string(f[1])});
    }
}

} // namespace area
