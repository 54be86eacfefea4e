#include "../RealAreasFolder.h"
#include "AreaModelTesting.h"
#include "core/format/AreaReader.h"
#include "core/format/AreaWriter.h"

#include <filesystem>
#include <gtest/gtest.h>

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
            EXPECT_EQ(model.rooms.size(), records);
            bool textHasExit = loaded.text.find("\r\nD0\r\n") != std::string::npos ||
                               loaded.text.find("\r\nD1\r\n") != std::string::npos ||
                               loaded.text.find("\r\nD2\r\n") != std::string::npos;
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
