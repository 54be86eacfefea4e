#include "AreaModelTesting.h"
#include "WriterRoundTrip.h"
#include "core/format/AreaReader.h"
#include "core/format/AreaWriter.h"

#include <filesystem>
#include <fstream>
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
