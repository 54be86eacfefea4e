/*
 * Feeds damaged area text to the reader and checks that reading and writing settles: readSettles
 * reads the raw text, writes it with DOS line ends, reads that back and writes again, and the two
 * written texts must match. The inputs are cuts of the sample, the sample with markers stripped,
 * seeded random bytes and shuffled lines, huge lines, repeated sections and piles of headers. The
 * last test checks that files which cannot be read give errors.
 */
#include "AreaModelTesting.h"
#include "core/format/AreaReader.h"
#include "core/format/AreaWriter.h"

#include <fstream>
#include <gtest/gtest.h>
#include <random>

using namespace area;

namespace {

const std::string kSample = std::string(AREABUILDER_SOURCE_DIR) + "/examples/sample.are";

// The EXPECT is not fatal, so a failed load still returns its text and the test goes on.
std::string sampleText() {
    LoadResult loaded = loadAreaText(kSample);
    EXPECT_TRUE(loaded.ok) << loaded.error;
    return loaded.text;
}

// Reads any text and checks that saving what came out settles after one round.
void readSettles(std::string_view raw) {
    AreaModel model;
    // The first pass may drop or change what it cannot read; only the second write must equal the
    // first.
    readArea(normalizeAreaText(raw), model);
    std::string once = writeArea(model, LineEnds::Dos);
    AreaModel again;
    readArea(normalizeAreaText(once), again);
    ASSERT_TRUE(area::testing::sameText(writeArea(again, LineEnds::Dos), once));
}

} // namespace

TEST(AreaBadInput, EveryTruncationOfTheSample) {
    std::string text = sampleText();
    // Starts at the empty text and steps by 7 bytes; the whole text is reached only when its
    // length is a multiple of 7.
    for (std::size_t cut = 0; cut <= text.size(); cut += 7) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        readSettles(std::string_view(text).substr(0, cut));
    }
}

TEST(AreaBadInput, SampleWithMarkersRemoved) {
    std::string text = sampleText();
    for (const char* marker : {"~", "#0\r\n", "S\r\n", "0$~", "\r\n0\r\n", "#", "\r\n"}) {
        SCOPED_TRACE(marker);
        std::string broken = text;
        // The search starts again where the erase happened, so an occurrence formed by joining the
        // two sides is removed too.
        for (std::size_t at = broken.find(marker); at != std::string::npos;
             at = broken.find(marker, at))
            broken.erase(at, std::string_view(marker).size());
        readSettles(broken);
    }
}

TEST(AreaBadInput, RandomBytesAndShuffledLines) {
    // A fixed seed gives every run the same bytes and the same line orders.
    std::mt19937 rng(7);
    std::string text = sampleText();
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find("\r\n", at);
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::string garbage(std::uniform_int_distribution<int>(0, 4000)(rng), '\0');
        for (char& c : garbage)
            c = char(std::uniform_int_distribution<int>(0, 255)(rng));
        readSettles(garbage);
        // Each round shuffles the previous round's order, joined with LF ends.
        std::shuffle(lines.begin(), lines.end(), rng);
        std::string shuffled;
        for (const std::string& line : lines)
            shuffled += line + "\n";
        readSettles(shuffled);
    }
}

TEST(AreaBadInput, HugeLinesAndRepeatedSections) {
    // 4 << 20 is 4194304 bytes.
    std::string huge(4 << 20, 'x');
    readSettles("#ROOMS\n#1\n" + huge + "\n" + huge + "~\n0 0 0\nS\n#0\n");
    readSettles("#AREA {" + huge + "\n");
    readSettles("#RESETS\nM 0 " + huge + "*" + huge + "\nS\n");
    std::string text = sampleText();
    readSettles(text + text + text);
    readSettles(std::string(100000, '#') + "\n" + std::string(100000, '~'));
}

// A text of many section headers and record markers must stay linear for every reader.
TEST(AreaBadInput, ManyHeadersWithoutBodies) {
    std::string text;
    for (int i = 0; i < 20000; ++i)
        text += "#MOBILES\n#ROOMS\n#1\nM 0 1\n#RESETS\nO 0 1 0 2\n";
    readSettles(text);
}

TEST(AreaBadInput, UnreadableFilesAreErrors) {
    AreaModel model;
    // A folder is no area file; the error must name its path.
    LoadResult dir = openAreaFile(AREABUILDER_SOURCE_DIR, model);
    EXPECT_FALSE(dir.ok);
    EXPECT_NE(dir.error.find(AREABUILDER_SOURCE_DIR), std::string::npos);
    EXPECT_FALSE(loadAreaText("").ok);
}
