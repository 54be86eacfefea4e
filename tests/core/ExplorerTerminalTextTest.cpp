/*
 * Checks that TerminalText reads HTML-like fragments as a browser would show them. Entities are
 * decoded, `<br>` becomes a newline, runs of blanks collapse and vanish at a line start, and
 * Windows-1252 bytes are re-encoded as UTF-8. With colour on, font runs become 24-bit ANSI
 * foreground sequences. The last test feeds the fragments of a real showRoom call through it.
 */
#include "ExplorerFixtures.h"
#include "core/explorer/RoomView.h"
#include "core/explorer/TerminalText.h"

#include <gtest/gtest.h>

using namespace area;
using namespace area::testing;

namespace {
// Feeds the fragments in order to a colourless TerminalText and returns what take() has gathered.
std::string plain(std::initializer_list<std::string_view> fragments) {
    TerminalText text(false);
    for (std::string_view f : fragments)
        text.add(f);
    return text.take();
}
} // namespace

TEST(ExplorerTerminalText, ReadsTheFragmentsAsABrowserWould) {
    struct Case {
        std::vector<std::string_view> fragments;
        std::string expected;
    } cases[] = {
        {{"<font face=\"Courier New\"color=\"#CCCCCC\">a&nbsp;&nbsp;b</font>"}, "a  b"},
        {{"one<BR>two<br>"}, "one\ntwo\n"},
        // ordinary blanks collapse and vanish at a line start
        {{"<font>Sorry.<br></font> <br>", "x   y"}, "Sorry.\n\nx y"},
        {{"&#60;held&#62; &lt;b&gt; &AMP; &NBSP;|Q|"}, "<held> <b> &  |Q|"},
        {{"a & b; <c"}, "a & b; <c"},
        {{"caf\xe9"}, "caf\xc3\xa9"}, // Windows-1252 text comes out as UTF-8
    };
    for (const Case& c : cases) {
        TerminalText text(false);
        for (std::string_view f : c.fragments)
            text.add(f);
        EXPECT_EQ(text.take(), c.expected);
    }
}

TEST(ExplorerTerminalText, ColoursFollowTheFontRuns) {
    // With colour on, each run that holds text opens with its colour as RGB, so #990000 gives
    // 153;0;0 and green gives 0;128;0, while the first, empty run emits nothing.
    TerminalText text(true);
    text.add("<font face=\"Courier New\"color=\"#CCCC66\"></font><font face=\"Courier "
             "New\"color=\"#990000\">red<font face=\"Courier New\"color=\"#CCCC66\">back</font>");
    text.add("<font color=green>ok</font>");
    EXPECT_EQ(text.take(), "\x1b[38;2;153;0;0mred\x1b[38;2;204;204;102mback"
                           "\x1b[38;2;0;128;0mok\x1b[0m");
    // a run left open in one fragment does not colour the next
    text.add("<font color=\"white\">open");
    text.add("plain");
    // take() starts afresh after the first call, and the white run ends with its fragment, so a
    // reset comes before the uncoloured text and none follows it.
    EXPECT_EQ(text.take(), "\x1b[38;2;255;255;255mopen\x1b[0mplain");
    EXPECT_EQ(ansiForeground("nonsense"), "");
}

TEST(ExplorerTerminalText, ARoomReadsLikeTheGame) {
    AreaModel model = smallArea();
    RecordingSink sink;
    showRoom(model, sink, "3002");
    TerminalText text(false);
    for (const std::string& f : sink.fragments)
        text.add(f);
    EXPECT_EQ(text.take(), "Main Street\n[Exits: north west up]\nA street.\n"
                           "A guard watches you.\nA cityguard stands here.\n\n\n");
    // Leading blanks are dropped even when the line break came in the previous fragment.
    EXPECT_EQ(plain({"<br>", "  x"}), "\nx");
}
