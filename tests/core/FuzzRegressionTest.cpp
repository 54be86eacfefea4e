#include "AreaModelTesting.h"
#include "core/format/AreaReader.h"
#include "core/format/AreaWriter.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace area;
namespace fs = std::filesystem;

namespace {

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
        ++inputs;
        SCOPED_TRACE(entry.path().string());
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream raw;
        raw << in.rdbuf();
        std::string once = normalizeArea(raw.str());
        EXPECT_EQ(normalizeAreaText(once), once);
        EXPECT_TRUE(area::testing::sameText(normalizeArea(once), once));
    }
    EXPECT_GT(inputs, 0);
}
