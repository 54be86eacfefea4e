/*
 * Round-trip tests over models that RandomArea builds from fixed seeds. Each model is saved with
 * writeArea, read back and compared with sameModel, and saving the reloaded model must repeat the
 * bytes. A Unix save must equal the DOS save with every CR removed. Replacing a model from LF
 * editor text must match an open followed by a sort.
 */
#include "AreaModelTesting.h"
#include "core/format/AreaReader.h"
#include "core/format/AreaWriter.h"

#include <gtest/gtest.h>

using namespace area;
using area::testing::RandomArea;
using area::testing::sameModel;

namespace {

// Normalizes before readArea, so LF-only text reads the same as CR LF text.
AreaModel reload(std::string_view text) {
    AreaModel model;
    readArea(normalizeAreaText(text), model);
    return model;
}

std::string withoutCr(std::string text) {
    std::erase(text, '\r');
    return text;
}

} // namespace

// Save then load gives the model back; saving that again gives the same bytes.
TEST(AreaRoundTrip, RandomAreasComeBackWhole) {
    for (std::uint32_t seed = 1; seed <= 1500; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        AreaModel model = RandomArea(seed).make();
        std::string saved = writeArea(model, LineEnds::Dos);
        AreaModel loaded = reload(saved);
        ASSERT_TRUE(sameModel(model, loaded));
        ASSERT_EQ(writeArea(loaded, LineEnds::Dos), saved);
        ASSERT_EQ(normalizeAreaText(saved), saved) << "the writer writes loader-clean lines";
    }
}

TEST(AreaRoundTrip, UnixSaveDiffersOnlyByLineEnds) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        AreaModel model = RandomArea(seed).make();
        std::string dos = writeArea(model, LineEnds::Dos);
        std::string unix = writeArea(model, LineEnds::Unix);
        ASSERT_EQ(unix.find('\r'), std::string::npos);
        // The two saves match apart from the CRs, and both read back to one model.
        ASSERT_EQ(unix, withoutCr(dos));
        ASSERT_TRUE(sameModel(reload(unix), reload(dos)));
    }
}

// The text editor's Export reads text as it stands, with LF line ends from the widget.
TEST(AreaRoundTrip, ReplaceFromEditorTextMatchesOpen) {
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        AreaModel model = RandomArea(seed).make();
        std::string text = writeArea(model, LineEnds::Dos);
        AreaModel expected = reload(text);
        // replaceAreaFromText sorts its result, so the opened model is sorted too before
        // comparing.
        expected.sortByVnumText();
        AreaModel fromEditor;
        fromEditor.resetToNew();
        replaceAreaFromText(withoutCr(text), fromEditor);
        ASSERT_TRUE(sameModel(expected, fromEditor));
    }
}
