#include "../RealAreasFolder.h"
#include "AreaModelTesting.h"
#include "core/format/AreaReader.h"
#include "core/format/AreaWriter.h"
#include "core/powertoys/VnumShift.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace area;
namespace fs = std::filesystem;

namespace {

const fs::path kRealAreas = area::testing::realAreasFolder();

std::string normalize(std::string_view text, AreaModel& model) {
    model.clear();
    readArea(normalizeAreaText(text), model);
    model.sortByVnumText();
    return writeArea(model, LineEnds::Dos);
}

} // namespace

// Areas from related codebases do not fit this dialect everywhere; they must still load
// without harm, bring their rooms and exits, and settle after one save.
TEST(RealAreas, LoadWithRoomsAndExitsAndNormalizeIdempotently) {
    std::error_code error;
    if (kRealAreas.empty() || !fs::is_directory(kRealAreas, error))
        GTEST_SKIP() << kRealAreas << " is not present";
    int files = 0;
    int withRooms = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kRealAreas)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".are")
            continue;
        ++files;
        std::string path = entry.path().string();
        SCOPED_TRACE(path);
        AreaModel model;
        ASSERT_TRUE(openAreaFile(path, model).ok);
        LoadResult loaded = loadAreaText(path);
        ASSERT_TRUE(loaded.ok) << loaded.error;
        std::size_t rooms = loaded.text.find("\r\n#ROOMS\r\n");
        bool hasRoomRecords =
            rooms != std::string::npos && loaded.text.compare(rooms + 10, 4, "#0\r\n") != 0;
        if (hasRoomRecords) {
            ++withRooms;
            // Every "#vnum" line of the section is one room; the section ends at "#0" or at
            // the next section's header.
            std::size_t records = 0;
            for (std::size_t at = rooms + 10; at < loaded.text.size();) {
                std::size_t next = loaded.text.find("\r\n", at);
                std::string_view line(loaded.text.data() + at, next - at);
                bool header = line.size() > 1 && line[0] == '#' &&
                              ((line[1] >= 'A' && line[1] <= 'Z') || line[1] == '$');
                if (line == "#0" || header)
                    break;
                records += !line.empty() && line[0] == '#';
                at = next + 2;
            }
            // Each is read, or kept as read when its lines do not stand where this format
            // has them: the SMAUG variant's owner line moves a room's text into the place of
            // its flags and sector, and such a room is not read as one. ROM and Merc rooms
            // all read.
            EXPECT_EQ(model.rooms.size() + model.keptRooms.size(), records);
            const std::string dialect = entry.path().parent_path().filename().string();
            if (dialect == "smaug-variant")
                EXPECT_EQ(model.rooms.size(), 0u);
            else
                EXPECT_EQ(model.keptRooms.size(), 0u);
            bool textHasExit =
                !model.rooms.empty() && (loaded.text.find("\r\nD0\r\n") != std::string::npos ||
                                         loaded.text.find("\r\nD1\r\n") != std::string::npos ||
                                         loaded.text.find("\r\nD2\r\n") != std::string::npos);
            if (textHasExit) {
                int exits = 0;
                for (const Room& room : model.rooms)
                    for (const Exit& exit : room.exits)
                        exits += exit.inUse();
                EXPECT_GT(exits, 0);
            }
        }
        AreaModel scratch;
        std::string once = normalize(loaded.text, scratch);
        std::string twice = normalize(once, scratch);
        EXPECT_TRUE(area::testing::sameText(once, twice));
    }
    EXPECT_GT(files, 0);
    EXPECT_GT(withRooms, 0);
}

namespace {

// A reset line by its words, one blank between them, and its comment after '*' as it stands:
// the writer writes this game's layout (a lone " *" for no comment), not the file's columns.
std::string resetKey(std::string_view line) {
    std::size_t star = line.find('*');
    std::string_view head = line.substr(0, star);
    std::string key;
    for (std::size_t pos = 0;;) {
        pos = head.find_first_not_of(' ', pos);
        if (pos == std::string_view::npos)
            break;
        std::size_t end = std::min(head.find(' ', pos), head.size());
        key += (key.empty() ? "" : " ") + std::string(head.substr(pos, end - pos));
        pos = end;
    }
    if (star != std::string_view::npos && star + 1 < line.size())
        key += " *" + std::string(line.substr(star + 1));
    return key;
}

// A string line as the writer keeps its content: without blanks before its '~' (a multi-line
// string's '~' goes on a line of its own) and without '#' (dropped from names and
// descriptions; here from every string, since a line does not say which field it is).
std::string stringKey(std::string line) {
    line.pop_back();
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    std::erase(line, '#');
    return line + "~";
}

// The lines that carry an area's content, by kind, as sorted lists: records are sorted by
// vnum and reset lines grouped under their mobile on save, so order is not compared. A string
// is a line ending in '~', or the line before a line holding only '~' (the writer puts the
// '~' of a multi-line string on a line of its own).
struct ContentLines {
    std::map<std::string, std::vector<std::string>> byKind;

    explicit ContentLines(std::string_view text) {
        bool inResets = false;
        bool inHelps = false; // help texts lose '#' and get their '~' on a line of its own
        std::string previous;
        for (std::size_t at = 0; at < text.size();) {
            std::size_t end = text.find("\r\n", at);
            if (end == std::string_view::npos)
                end = text.size();
            std::string line(text.substr(at, end - at));
            at = end + 2;
            bool header = line.size() > 1 && line[0] == '#' &&
                          ((line[1] >= 'A' && line[1] <= 'Z') || line[1] == '$');
            if (header) {
                inResets = line == "#RESETS";
                inHelps = line == "#HELPS";
                byKind["section"].push_back(line.substr(0, line.find_first_of(" ~")));
            } else if (inHelps) {
                continue;
            } else if (line.size() > 1 && line[0] == '#' && line != "#0") {
                byKind["record"].push_back(line);
            } else if (inResets && !line.empty() && line != "S") {
                byKind[std::string("reset ") + line[0]].push_back(resetKey(line));
            } else if (!line.empty() && line.back() == '~') {
                std::string value = stringKey(line);
                if (value == "~") { // closes a multi-line string after its last line
                    if (!previous.empty() && previous.back() != '~')
                        byKind["string"].push_back(stringKey(previous + "~"));
                } else {
                    byKind["string"].push_back(value);
                }
            }
            if (inResets && line == "S")
                inResets = false;
            if (!line.empty()) // a string's empty last lines are not written
                previous = line;
        }
        for (auto& [kind, lines] : byKind)
            std::sort(lines.begin(), lines.end());
    }
};

// The lines only one of the sorted lists holds, when they differ.
::testing::AssertionResult sameLines(const std::vector<std::string>& before,
                                     const std::vector<std::string>& after) {
    if (before == after)
        return ::testing::AssertionSuccess();
    std::vector<std::string> lost, gained;
    std::set_difference(before.begin(), before.end(), after.begin(), after.end(),
                        std::back_inserter(lost));
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                        std::back_inserter(gained));
    return ::testing::AssertionFailure() << "lost " << ::testing::PrintToString(lost) << ", gained "
                                         << ::testing::PrintToString(gained);
}

// The sections a save writes: every section the file had (but an empty #HELPS or #SHOPS) and
// the ones the game expects.
bool sectionsAsWritten(std::vector<std::string> before, const std::vector<std::string>& after) {
    for (const char* always :
         {"#AREA", "#AREADATA", "#MOBILES", "#OBJECTS", "#ROOMS", "#RESETS", "#SPECIALS", "#$"})
        if (std::find(before.begin(), before.end(), always) == before.end())
            before.push_back(always);
    std::vector<std::string> optional = {"#HELPS", "#SHOPS"};
    std::sort(before.begin(), before.end());
    std::vector<std::string> required;
    for (const std::string& section : before)
        if (std::find(optional.begin(), optional.end(), section) == optional.end())
            required.push_back(section);
    return std::includes(after.begin(), after.end(), required.begin(), required.end()) &&
           std::includes(before.begin(), before.end(), after.begin(), after.end());
}

} // namespace

// Nothing a real file holds is lost on normalize: its section headers, record headers,
// strings and reset lines all come back (in this game's layout), and the writer adds only
// the sections the game expects.
TEST(RealAreas, NormalizeKeepsEveryHeaderStringAndResetLine) {
    std::error_code error;
    if (kRealAreas.empty() || !fs::is_directory(kRealAreas, error))
        GTEST_SKIP() << kRealAreas << " is not present";
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kRealAreas)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".are")
            continue;
        ++files;
        SCOPED_TRACE(entry.path().string());
        LoadResult loaded = loadAreaText(entry.path().string());
        ASSERT_TRUE(loaded.ok) << loaded.error;
        AreaModel model;
        ContentLines before(loaded.text);
        ContentLines after(normalize(loaded.text, model));
        for (const auto& [kind, lines] : before.byKind) {
            if (kind == "section")
                EXPECT_TRUE(sectionsAsWritten(lines, after.byKind[kind]))
                    << ::testing::PrintToString(after.byKind[kind]);
            else
                EXPECT_TRUE(sameLines(lines, after.byKind[kind])) << kind;
        }
    }
    EXPECT_GT(files, 0);
}

namespace {

// The blank lines of the sections of records, as (record header, blank lines before it)
// pairs sorted (a load sorts the records), with the end of the section.
std::vector<std::pair<std::string, int>> blankLinesOfRecords(std::string_view text,
                                                             std::string_view section) {
    std::vector<std::pair<std::string, int>> out;
    std::size_t at = text.find(std::string("\r\n") + std::string(section) + "\r\n");
    if (at == std::string_view::npos)
        return out;
    at += section.size() + 4;
    int blanks = 0;
    while (at < text.size()) {
        std::size_t end = text.find("\r\n", at);
        if (end == std::string_view::npos)
            break;
        std::string_view line = text.substr(at, end - at);
        at = end + 2;
        if (line.empty()) {
            ++blanks;
            continue;
        }
        bool header = line.size() > 1 && line[0] == '#' &&
                      ((line[1] >= 'A' && line[1] <= 'Z') || line[1] == '$');
        // A section without its "#0" ends at the next header and is saved with one.
        if (header || line == "#0") {
            out.emplace_back("end", blanks);
            break;
        }
        if (line[0] == '#')
            out.emplace_back(line, blanks);
        blanks = 0;
    }
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

// Normalizing keeps the blank lines between records where they stood: each stays before
// the record it came before, however a load sorts the records.
TEST(RealAreas, BlankLinesBetweenRecordsStayWithTheirRecord) {
    std::error_code error;
    if (kRealAreas.empty() || !fs::is_directory(kRealAreas, error))
        GTEST_SKIP() << kRealAreas << " is not present";
    for (const auto& entry : fs::recursive_directory_iterator(kRealAreas)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".are")
            continue;
        SCOPED_TRACE(entry.path().string());
        LoadResult loaded = loadAreaText(entry.path().string());
        ASSERT_TRUE(loaded.ok) << loaded.error;
        AreaModel model;
        std::string saved = normalize(loaded.text, model);
        for (std::string_view section : {"#MOBILES", "#OBJECTS", "#ROOMS"}) {
            auto before = blankLinesOfRecords(loaded.text, section);
            if (before.empty())
                continue; // a section the file lacked is written empty
            EXPECT_EQ(blankLinesOfRecords(saved, section), before) << section;
        }
    }
}

// Every save writes the writer's form, whatever was edited: moving every vnum up and back
// down through two files (as `areatool shift` twice does) gives what a plain save gives.
TEST(RealAreas, ShiftUpAndBackDownGivesThePlainSave) {
    std::error_code error;
    if (kRealAreas.empty() || !fs::is_directory(kRealAreas, error))
        GTEST_SKIP() << kRealAreas << " is not present";
    constexpr std::int64_t kAmount = 1000000;
    int shifted = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kRealAreas)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".are")
            continue;
        SCOPED_TRACE(entry.path().string());
        LoadResult loaded = loadAreaText(entry.path().string());
        ASSERT_TRUE(loaded.ok) << loaded.error;
        AreaModel model;
        const std::string plain = normalize(loaded.text, model);
        ASSERT_EQ(shiftVnums(model, kAmount).status, VnumShiftStatus::Shifted);
        const std::string up = writeArea(model, LineEnds::Dos);
        AreaModel back;
        normalize(up, back);
        ASSERT_EQ(shiftVnums(back, -kAmount).status, VnumShiftStatus::Shifted);
        EXPECT_TRUE(area::testing::sameText(writeArea(back, LineEnds::Dos), plain));
        ++shifted;
    }
    EXPECT_GT(shifted, 50);
}
