#include "AreaModelTesting.h"
#include "WriterRoundTrip.h"
#include "core/format/AreaReader.h"
#include "core/format/AreaWriter.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>

using namespace area;
namespace fs = std::filesystem;

namespace {

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream raw;
    raw << in.rdbuf();
    return raw.str();
}

std::string normalizeArea(std::string_view raw) {
    AreaModel model;
    readArea(normalizeAreaText(raw), model);
    model.sortByVnumText();
    return writeArea(model, LineEnds::Dos);
}

} // namespace

// Inputs the fuzzer once broke the reader or writer with; each must now settle after one
// save, as the fuzz target demands.
TEST(FuzzRegression, KeptInputsSettleAfterOneSave) {
    fs::path folder = fs::path(AREABUILDER_SOURCE_DIR) / "tests/fixtures/fuzz";
    int inputs = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        ++inputs;
        SCOPED_TRACE(entry.path().string());
        std::string once = normalizeArea(contents(entry.path()));
        EXPECT_EQ(normalizeAreaText(once), once);
        EXPECT_TRUE(area::testing::sameText(normalizeArea(once), once));
    }
    EXPECT_GT(inputs, 0);
}

// A line kept among a record's parts goes back behind the parts read before it, though the
// writer puts the parts in its own order: otherwise it reads as one of them on reopening. A
// record with a string cut short by the end of the file is written in the writer's form, so
// the placing is all that holds the parts.
TEST(FuzzRegression, KeptLinesStayBehindThePartsReadBeforeThem) {
    struct Case {
        const char* what;
        std::string text;
        std::function<std::string(const AreaModel&)> part;
    };
    const Case cases[] = {
        {"a second K line of a mobile without R and C",
         "#MOBILES\n#1\n~\n~\n~\n~\n0d0+0 0d0+0 0 0\nK 1 2 3 4 msg\nK 5 6 7 8 other\n#0\n",
         [](const AreaModel& m) {
             const Mobile& mob = m.mobiles.at(0);
             return mob.spawnCondition + "/" + mob.spawnType + "/" + mob.spawnVnum + "/" +
                    mob.spawnRoom + "/" + mob.spawnMessage;
         }},
        {"a second Q line of an object whose apply followed it",
         "#OBJECTS\n#1\nkw~\nshort~\nlong~\naction\n1 0 0\n0 0 0 0\n1 1 0\nQ 10\nQ 5\n"
         "A 1 2\n#0\n",
         [](const AreaModel& m) { return m.objects.at(0).quality; }},
        {"a second exit south of a room whose exit north followed it",
         "#ROOMS\n#1\nname~\ndesc\n~\n0 0 0\nD2\n~\n~\n0 0 5\nD2\n~\n~\n0 0 6\nD0\n~\n"
         "keys\n0 0 7\nS\n#0\n",
         [](const AreaModel& m) { return m.rooms.at(0).exits[2].toRoom; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AreaModel read;
        readArea(normalizeAreaText(c.text), read);
        std::string saved = writeArea(read, LineEnds::Dos);
        AreaModel again;
        readArea(normalizeAreaText(saved), again);
        EXPECT_EQ(c.part(again), c.part(read));
        EXPECT_EQ(normalizeArea(saved), saved);
    }
}

// Inputs of the writer fuzz target (an area built from the bytes as the forms could leave
// it) that once did not come back whole after a save and a reopen.
TEST(FuzzRegression, KeptWriterInputsComeBackWhole) {
    fs::path folder = fs::path(AREABUILDER_SOURCE_DIR) / "tests/fixtures/fuzz/writer";
    if (!fs::is_directory(folder))
        return;
    for (const auto& entry : fs::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().string());
        EXPECT_EQ(fuzzing::writerRoundTripDifference(contents(entry.path())), "");
    }
}

// The writer target's check itself: text typed into every field of every record kind, with
// TABs, trailing blanks and the bytes a form may hold, comes back as the loader leaves it.
TEST(FuzzRegression, WriterCheckAcceptsOrdinaryTypedText) {
    std::string lines;
    for (int i = 0; i < 400; ++i)
        lines += i % 3 == 0 ? std::to_string(1000 + i) + "\n"
                            : "Line " + std::to_string(i) +
                                  " with\ta tab, \xe9, a ~ and trailing blanks   \n";
    EXPECT_EQ(fuzzing::writerRoundTripDifference(lines), "");
    AreaModel area = fuzzing::areaFromBytes(lines);
    EXPECT_GE(area.rooms.size(), 2u);
    EXPECT_GE(area.mobiles.size(), 1u);
    EXPECT_GE(area.objects.size(), 1u);
    EXPECT_EQ(area.rooms[0].name.find('~'), std::string::npos);
}
