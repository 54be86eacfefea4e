// Which game wrote a file, told from its own signs; the first sign that matches wins.

#include "core/convert/Conversion.h"

#include <array>
#include <cctype>

namespace area {

namespace {

// Walks raw bytes a line at a time, whatever the line ends, without copying.
class RawLines {
  public:
    explicit RawLines(std::string_view bytes) : bytes_(bytes) {}
    // A line ends at "\r\n", "\r" or "\n", with "\r\n" consumed as one end. E.g. "a\r\nb\rc" gives
    // "a", "b", "c"; a final line end adds no empty line.
    bool next(std::string_view& line) {
        if (pos_ >= bytes_.size())
            return false;
        std::size_t end = bytes_.find_first_of("\r\n", pos_);
        if (end == std::string_view::npos)
            end = bytes_.size();
        line = bytes_.substr(pos_, end - pos_);
        pos_ = end;
        if (pos_ < bytes_.size() && bytes_[pos_] == '\r')
            ++pos_;
        if (pos_ < bytes_.size() && bytes_[pos_] == '\n')
            ++pos_;
        return true;
    }

  private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

// Only spaces and tabs are trimmed; an all-blank line gives an empty view.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The `#WORD` a line starts with ("" when it does not start with '#' and a letter).
std::string_view headerWord(std::string_view line) {
    // Stops at the first non-letter, so "#AREADATA" comes back whole and never matches "#AREA".
    if (line.size() < 2 || line[0] != '#' || !std::isalpha(static_cast<unsigned char>(line[1])))
        return {};
    std::size_t end = 1;
    while (end < line.size() && std::isalpha(static_cast<unsigned char>(line[end])))
        ++end;
    return line.substr(0, end);
}

template <std::size_t N>
bool oneOf(std::string_view word, const std::array<std::string_view, N>& words) {
    for (std::string_view w : words)
        if (w == word)
            return true;
    return false;
}

// Sections only SMAUG's loaders know.
constexpr std::array<std::string_view, 10> kSmaugHeaders = {
    "#AUTHOR",  "#RANGES",  "#VERSION",  "#FLAGS",   "#RESETMSG",
    "#ECONOMY", "#CLIMATE", "#NEIGHBOR", "#REPAIRS", "#SPELLLIMIT"};
// Sections the stock SMAUG loader rejects, which the modified one writes.
constexpr std::array<std::string_view, 10> kVariantHeaders = {
    "#DERIVATIVES", "#HTOWN",      "#COLOR",    "#CURRENCY",  "#DESC",
    "#HIGHECONOMY", "#LOWECONOMY", "#CLANNAME", "#INFLUENCE", "#WEATHERCELL"};

// Allows one leading sign and then needs at least one digit, so "-" and "" are not numbers.
bool isNumber(std::string_view word) {
    if (!word.empty() && (word[0] == '-' || word[0] == '+'))
        word.remove_prefix(1);
    if (word.empty())
        return false;
    for (char c : word)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while (true) {
        pos = line.find_first_not_of(" \t", pos);
        if (pos == std::string_view::npos)
            break;
        std::size_t end = line.find_first_of(" \t", pos);
        if (end == std::string_view::npos)
            end = line.size();
        words.push_back(line.substr(pos, end - pos));
        pos = end;
    }
    return words;
}

// True when digits come before the first d or D, e.g. "3d8+20"; "d8" is false, and nothing after
// the d is checked.
bool isDice(std::string_view word) {
    const std::size_t d = word.find_first_of("dD");
    return d != std::string_view::npos && d > 0 && isNumber(word.substr(0, d));
}

// Filled in one pass by readSigns; detectDialect ranks the flags.
struct Signs {
    bool fuss = false;
    bool smaug = false;
    bool variant = false;
    bool romAreaLine = false;    // "#AREA" alone, the strings on the lines after it
    bool bracedAreaLine = false; // "#AREA {lo hi} ..."
    bool areaData = false;
    bool socials = false;
    int mobileLayout = 0; // 1 Merc (dice on the level line), 2 this game's
    bool oneLineShops = false;
    bool fourLineShops = false;
    bool lowerSpecials = false;
    bool upperSpecials = false;
    int helpsEnd = 0; // 1 "0 $~", 2 "0$~", 3 "0 <time> $~"
    bool helps = false;
};

// The section state holds the latest header; mobile and shop progress restart at each header, so
// each section is judged on its own lines.
Signs readSigns(std::string_view bytes) {
    Signs s;
    RawLines lines(bytes);
    std::string_view line;
    bool first = true;
    std::string_view section;
    int mobileStage = 0; // 1: saw an act line ending in S, judge the next line
    std::size_t shopLines = 0;
    bool shopFirstLong = false;
    while (lines.next(line)) {
        const std::string_view t = trimmed(line);
        if (first && !t.empty()) {
            first = false;
            // Only the first nonblank line is tested; a "#FUSSAREA" there ends the scan at once.
            if (wordsOf(t).front() == "#FUSSAREA") {
                s.fuss = true;
                return s;
            }
        }
        const std::string_view header = headerWord(t);
        if (!header.empty()) {
            if (oneOf(header, kSmaugHeaders))
                s.smaug = true;
            if (oneOf(header, kVariantHeaders))
                s.variant = true;
            if (header == "#AREADATA")
                s.areaData = true;
            if (header == "#SOCIALS")
                s.socials = true;
            if (header == "#AREA") {
                // The text after the five characters of "#AREA": nothing marks ROM, a brace marks
                // the braced form, and one tilde only at the end marks SMAUG, e.g. "#AREA Town~".
                const std::string_view rest = trimmed(t.substr(5));
                if (rest.empty())
                    s.romAreaLine = true;
                else if (rest.find('{') != std::string_view::npos)
                    s.bracedAreaLine = true;
                else if (rest.back() == '~' && rest.find('~') == rest.size() - 1)
                    s.smaug = true;
            }
            if (header == "#HELPS")
                s.helps = true;
            section = header;
            mobileStage = 0;
            shopLines = 0;
            continue;
        }
        // Decided once, from the first four-word act line ending in "S" without a tilde. On the
        // next line, five or more words with dice as the fourth mean Merc, and exactly three words
        // mean this game's layout.
        if (section == "#MOBILES" && s.mobileLayout == 0) {
            const auto words = wordsOf(t);
            if (mobileStage == 1) {
                if (words.size() >= 5 && isDice(words[3]))
                    s.mobileLayout = 1;
                else if (words.size() == 3)
                    s.mobileLayout = 2;
                mobileStage = 0;
            } else if (words.size() == 4 && words[3] == "S" &&
                       t.find('~') == std::string_view::npos)
                mobileStage = 1;
        } else if (section == "#SHOPS" && !t.empty() && t != "0") {
            const auto words = wordsOf(t);
            // A first shop line of ten or more words marks one-line shops; otherwise a second line
            // of exactly five words marks four-line shops. A lone "0" and blank lines are not
            // counted.
            if (shopLines == 0)
                shopFirstLong = words.size() >= 10;
            ++shopLines;
            if (shopLines == 1 && shopFirstLong)
                s.oneLineShops = true;
            else if (shopLines == 2 && !shopFirstLong && words.size() == 5)
                s.fourLineShops = true;
        } else if (section == "#SPECIALS") {
            const auto words = wordsOf(t);
            // Only "M" lines with at least three words count; the third word's "spec_" or "SPEC_"
            // prefix is what is checked.
            if (words.size() >= 3 && words[0] == "M") {
                if (words[2].rfind("spec_", 0) == 0)
                    s.lowerSpecials = true;
                else if (words[2].rfind("SPEC_", 0) == 0)
                    s.upperSpecials = true;
            }
        } else if (section == "#HELPS" && t.size() >= 2 && t.substr(t.size() - 2) == "$~") {
            const auto words = wordsOf(t);
            if (t == "0$~")
                s.helpsEnd = 2;
            else if (words.size() == 2 && words[0] == "0" && words[1] == "$~")
                s.helpsEnd = 1;
            else if (words.size() == 3 && words[0] == "0" && isNumber(words[1]) && words[2] == "$~")
                s.helpsEnd = 3;
        }
    }
    return s;
}

} // namespace

// The order of checks is the precedence. E.g. a file with both #SOCIALS and a "0 $~" help end is
// ROM, since socials are tested first. A "0 <number> $~" help end alone is enough for the modified
// SMAUG.
Dialect detectDialect(std::string_view bytes) {
    const Signs s = readSigns(bytes);
    if (s.fuss)
        return Dialect::SmaugFuss;
    if (s.smaug || s.variant || s.helpsEnd == 3)
        return s.variant || s.helpsEnd == 3 ? Dialect::SmaugVariant : Dialect::Smaug;
    if (s.romAreaLine || s.socials)
        return Dialect::Rom;
    if (s.areaData)
        return Dialect::Native;
    if (s.mobileLayout == 1)
        return Dialect::Merc;
    if (s.mobileLayout == 2)
        return Dialect::Native;
    if (s.oneLineShops)
        return Dialect::Merc;
    if (s.fourLineShops)
        return Dialect::Native;
    if (s.lowerSpecials)
        return Dialect::Merc;
    if (s.upperSpecials)
        return Dialect::Native;
    // With nothing stronger found, this help ending means Merc when the area line was braced, else
    // ROM or Merc.
    if (s.helpsEnd == 1)
        return s.bracedAreaLine ? Dialect::Merc : Dialect::RomOrMerc;
    if (s.helpsEnd == 2)
        return Dialect::Native;
    return Dialect::Undetermined;
}

} // namespace area
