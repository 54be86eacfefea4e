/*
 * Tests the colour conversion behind the Explorer's HTML: makeColourRun wraps text in a font run
 * of one colour, turns blanks into &nbsp; and CRLF into <BR>, and converts bar-delimited colour
 * codes; convertColourCodes converts codes alone, and escapeHtml escapes markup before a run is
 * built. Two helpers spell the expected markup: run opens a font in one colour, and code closes
 * the open font and opens another.
 */
#include "core/explorer/ColourCodes.h"

#include <gtest/gtest.h>

using namespace area;

namespace {
std::string run(const char* colour) {
    return std::string("<font face=\"Courier New\"color=\"") + colour + "\">";
}
// A code never nests fonts: it closes the open one first.
std::string code(const char* colour) {
    return "</font>" + run(colour);
}
} // namespace

TEST(ExplorerColour, RunsKeepSpacesLineBreaksAndTurnCodesIntoColour) {
    struct Case {
        const char* text;
        const char* colour;
        std::string expected;
    } cases[] = {
        {"plain", "#CCCCCC", run("#CCCCCC") + "plain</font>"},
        {"", "#009999", run("#009999") + "</font>"},
        // every blank survives, so indentation lines up
        {"a   b", "#CCCCCC", run("#CCCCCC") + "a&nbsp;&nbsp;&nbsp;b</font>"},
        {"one\r\ntwo", "#CCCCCC", run("#CCCCCC") + "one<BR>two</font>"},
        {"|W|hi", "#CCCC66", run("#CCCC66") + code("#CCCCCC") + "hi</font>"},
        // codes are recognised in any letter case
        {"|bw|hi", "#CCCC66", run("#CCCC66") + code("white") + "hi</font>"},
        {"|Bw|hi", "#CCCC66", run("#CCCC66") + code("white") + "hi</font>"},
        // |N| and |BASE| go back to the colour of the run they stand in
        {"|R|red|N|back", "#CCCC66",
         run("#CCCC66") + code("#990000") + "red" + run("#CCCC66") + "back</font>"},
        {"|r|red|base|back", "#CCCCCC",
         run("#CCCCCC") + code("#990000") + "red" + run("#CCCCCC") + "back</font>"},
        // a word between bars that is no code stays, upper-cased
        {"a |q| b", "#CCCCCC", run("#CCCCCC") + "a&nbsp;|Q|&nbsp;b</font>"},
        // only paired bars are upper-cased; a lone bar leaves the rest alone
        {"x|y", "#CCCCCC", run("#CCCCCC") + "x|y</font>"},
        {"|bk|a|k|b|bb|c|b|d", "#CCCCCC",
         run("#CCCCCC") + code("#333333") + "a" + code("#000000") + "b" + code("#0033FF") + "c" +
             code("#003399") + "d</font>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(makeColourRun(c.text, c.colour), c.expected) << c.text;
}

TEST(ExplorerColour, ConvertsEveryCodeOfTheTable) {
    struct Case {
        const char* code;
        const char* colour;
    } cases[] = {{"|BW|", "white"},   {"|W|", "#CCCCCC"}, {"|BK|", "#333333"}, {"|K|", "#000000"},
                 {"|BB|", "#0033FF"}, {"|B|", "#003399"}, {"|BC|", "#33FFFF"}, {"|C|", "#009999"},
                 {"|BG|", "#00FF66"}, {"|G|", "green"},   {"|BR|", "#FF0000"}, {"|R|", "#990000"},
                 {"|BY|", "#FFFF00"}, {"|Y|", "#CCCC66"}, {"|BP|", "#CC00CC"}, {"|P|", "#663366"}};
    for (const Case& c : cases) {
        EXPECT_EQ(convertColourCodes(std::string("x") + c.code + "y"), "x" + code(c.colour) + "y")
            << c.code;
    }
    // Lower-case codes convert too; |Xyz| is no code, so it is kept with its bars and upper-cased.
    EXPECT_EQ(convertColourCodes("|g|x|Xyz|"), code("green") + "x|XYZ|");
}

TEST(ExplorerColour, EscapesMarkupInModelText) {
    EXPECT_EQ(escapeHtml("a <b> & c"), "a &lt;b&gt; &amp; c");
    // Escaping first and building the run after leaves the entities untouched.
    EXPECT_EQ(makeColourRun(escapeHtml("<i>x</i>"), "#CCCCCC"),
              run("#CCCCCC") + "&lt;i&gt;x&lt;/i&gt;</font>");
}
