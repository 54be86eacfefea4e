#include "core/format/ResetLines.h"
#include "core/format/SectionReaders.h"
#include "core/format/WrittenForm.h"
#include "core/model/TextNumber.h"

#include <algorithm>

namespace area::detail {

namespace {

// The column after the closing brace where the name starts when the creator is short.
constexpr std::size_t kNameColumn = 10;

std::string emptyForMinusOne(std::string_view value) {
    return value == "-1" ? std::string() : std::string(value);
}

// Keeps the lines of a section that no field takes; `after` places each run.
class SectionKeeper {
  public:
    SectionKeeper(std::vector<UnreadLines>& out, const LineCursor& cursor, ReadContext& context)
        : lines_(out, cursor), context_(context) {}
    ~SectionKeeper() { lines_.finish(context_, "", "", "", ignored_); }

    void keep(std::string_view line, std::size_t offset, std::size_t after) {
        lines_.items = after;
        lines_.keep(line, offset);
    }

  private:
    RecordLines lines_;
    ReadContext& context_;
    std::string ignored_;
};

// True when the lines after the cursor's line, past empty ones, end or start with '#'.
bool endsHelpSection(const LineCursor& cursor) {
    std::string_view text = cursor.text();
    std::string_view line;
    std::size_t pos = nextLine(text, cursor.offset(), line);
    while (pos < text.size()) {
        pos = nextLine(text, pos, line);
        if (!line.empty())
            return line[0] == '#';
    }
    return true;
}

} // namespace

void readAreaHeaderLine(std::string_view line, AreaHeader& header) {

    // levelRange sits in braces; the creator follows after one blank and runs to the next
    // blank; the name starts at a fixed column when the creator is short, or after one
    // blank when the creator fills its column or more.
    std::size_t brace = 4; // without braces the creator starts right after "#AREA "
    std::size_t open = line.find('{', 5);
    if (open != std::string_view::npos) {
        std::size_t close = line.find('}', open + 1);
        if (close != std::string_view::npos) {
            header.levelRange = line.substr(open + 1, close - open - 1);
            brace = close;
        }
    }
    std::size_t creatorStart = std::min(brace + 2, line.size());
    std::size_t creatorEnd = line.find_first_of(" ~", creatorStart);
    if (creatorEnd == std::string_view::npos)
        creatorEnd = line.size();
    header.creator = line.substr(creatorStart, creatorEnd - creatorStart);
    std::size_t nameStart = creatorEnd;
    if (nameStart < line.size() && line[nameStart] == ' ')
        ++nameStart;
    while (nameStart < line.size() && nameStart < brace + kNameColumn && line[nameStart] == ' ')
        ++nameStart;
    header.name = untilTilde(line.substr(nameStart));
}

namespace {

// An "O" line of only empty or -1 values, or a "K" line without a condition, is not written
// back from the fields; read, it would leave a later line of its kind to be read in its
// place next time. Such lines are kept as they are instead.
bool hasJusticeValue(std::string_view values) {
    for (std::string_view value : splitFields<5>(values))
        if (!emptyForMinusOne(value).empty())
            return true;
    return false;
}

} // namespace

void readAreaDataSection(LineCursor& cursor, AreaModel& model, ReadContext& context) {
    AreaData& data = model.areaData;
    bool plane = false, flags = false, justice = false, seeker = false;
    SectionKeeper keeper(model.unreadAreaDataLines, cursor, context);
    forEachSectionLine(cursor, "S", [&](std::string_view line, std::size_t offset) {
        if (!plane && startsWith(line, "P ")) {
            data.planeNumber = line.substr(2);
            plane = true;
        } else if (!flags && startsWith(line, "F ")) {
            data.areaFlags = line.substr(2);
            flags = true;
        } else if (!justice && startsWith(line, "O ") && hasJusticeValue(line.substr(2))) {
            auto f = splitFields<5>(line.substr(2));
            data.dumpRoom = emptyForMinusOne(f[0]);
            data.jailRoom = emptyForMinusOne(f[1]);
            data.deathRow = emptyForMinusOne(f[2]);
            data.executioner = emptyForMinusOne(f[3]);
            data.justiceFactor = emptyForMinusOne(f[4]);
            justice = true;
        } else if (!seeker && startsWith(line, "K ") &&
                   !splitFields<5>(line.substr(2))[0].empty()) {
            auto f = splitFields<5>(line.substr(2));
            data.seekerCondition = f[0];
            data.seekerCommand = f[1];
            data.seekerMob = f[2];
            data.seekerRoom = emptyForMinusOne(f[3]);
            data.seekerText = untilTilde(f[4]);
            seeker = true;
        } else {
            keeper.keep(line, offset, 0);
            return;
        }
        context.recordRead();
    });
}

void readHelpSection(LineCursor& cursor, AreaModel& model, ReadContext& context) {
    while (!cursor.atEnd()) {
        std::string_view line = cursor.peek();
        if (line.empty()) {
            cursor.take();
            continue;
        }
        // "0$~" ends the section; related games write "0 $~", which is also the first line
        // of a help of level 0 with the keyword "$": that one is followed by its text, the
        // end by the next section (a saved help text never starts with '#').
        if (line == "0$~" || (line == "0 $~" && endsHelpSection(cursor))) {
            cursor.take();
            return;
        }
        // A help's first line never begins with '#': such a line is the next section (or a
        // stray record, kept by the caller).
        if (line[0] == '#')
            return;
        bool changed = false;
        std::string first = cursor.takeString(changed);
        HelpEntry help;
        std::size_t cut = first.find_first_of(' ');
        help.level = first.substr(0, cut);
        if (cut != std::string::npos)
            help.keywords = first.substr(cut + 1);
        help.levelValue = leadingInt(help.level);
        if (!cursor.atEnd())
            help.text = cursor.takeMultiLine(changed, &help.endsOnTildeLine);
        model.helps.push_back(std::move(help));
        context.recordRead();
    }
}

void readShopSection(LineCursor& cursor, AreaModel& model, ReadContext& context) {
    // A shop is four lines: the keeper alone on its line, five buy types, two profits and
    // two hours. Lines that do not fit (shops of related games, one per line) are kept.
    std::vector<std::pair<std::string_view, std::size_t>> lines;
    forEachSectionLine(cursor, "0", [&](std::string_view line, std::size_t offset) {
        lines.emplace_back(line, offset);
    });
    SectionKeeper keeper(model.unreadShopLines, cursor, context);
    // Only numbers count: a shop line has no place to keep a word it cannot read (an item
    // type by name would be read as no type).
    auto wordCount = [](std::string_view line) {
        auto words = leadingWords<6>(line);
        std::size_t count = 0;
        for (std::string_view word : words)
            count += !word.empty();
        const bool numbers = std::all_of(words.begin(), words.end(), [](std::string_view word) {
            return word.empty() || isNumberWord(word);
        });
        return numbers ? count : 0;
    };
    std::size_t i = 0;
    while (i < lines.size()) {
        bool fits = i + 4 <= lines.size() && wordCount(lines[i].first) == 1 &&
                    wordCount(lines[i + 1].first) == 5 && wordCount(lines[i + 2].first) == 2 &&
                    wordCount(lines[i + 3].first) == 2;
        if (!fits) {
            keeper.keep(lines[i].first, lines[i].second, model.shops.size());
            ++i;
            continue;
        }
        Shop shop;
        shop.keeperVnum = leadingWords<1>(lines[i].first)[0];
        auto types = leadingWords<5>(lines[i + 1].first);
        for (std::size_t t = 0; t < 5; ++t)
            shop.buyTypes[t] = leadingInt(types[t]) == 0 ? std::string() : std::string(types[t]);
        auto profits = leadingWords<2>(lines[i + 2].first);
        shop.profitBuy = profits[0];
        shop.profitSell = profits[1];
        auto hours = leadingWords<2>(lines[i + 3].first);
        shop.openHour = hours[0];
        shop.closeHour = hours[1];
        model.shops.push_back(std::move(shop));
        context.recordRead();
        i += 4;
    }
}

void readSpecialSection(LineCursor& cursor, AreaModel& model, ReadContext& context) {
    SectionKeeper keeper(model.unreadSpecialLines, cursor, context);
    forEachSectionLine(cursor, "S", [&](std::string_view line, std::size_t offset) {
        if (!startsWith(line, "M ") || !isNumberWord(leadingWords<1>(line.substr(2))[0])) {
            keeper.keep(line, offset, model.specials.size());
            return;
        }
        Special& special = model.specials.emplace_back(parseSpecial(line.substr(1)));
        if (!writtenFormKeeps(line, specialLine(special)))
            special.line = line;
        context.recordRead();
    });
}

} // namespace area::detail
