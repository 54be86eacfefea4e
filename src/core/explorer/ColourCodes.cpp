/*
 * Turns area text into HTML font runs for the Explorer page. makeColourRun escapes spaces, wraps
 * the text in one Courier New run of a base colour, turns CR LF into <BR> and maps |N| and |BASE|
 * back to that colour; any bar left is then handed to convertColourCodes. Text between bar pairs
 * is upper-cased before any code is matched, so codes typed in either letter case are replaced
 * alike.
 */
#include "core/explorer/ColourCodes.h"

#include "core/model/ColourCodes.h"

#include <array>
#include <utility>

namespace area {

namespace {

constexpr std::string_view kRunStart = "<font face=\"Courier New\"color=\"";

// Builds the result in a fresh string, resuming the search after each hit, so inserted text is
// never searched again: replacing "a" by "aa" in "aa" gives "aaaa". With no hit the text is left
// untouched and nothing is copied.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // An empty pattern would match at every position without advancing.
    if (from.empty())
        return;
    std::string out;
    std::size_t start = 0;
    std::size_t hit = text.find(from);
    if (hit == std::string::npos)
        return;
    out.reserve(text.size());
    while (hit != std::string::npos) {
        out.append(text, start, hit - start);
        out.append(to);
        start = hit + from.size();
        hit = text.find(from, start);
    }
    out.append(text, start, std::string::npos);
    text = std::move(out);
}

char upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Bars are taken in pairs from the left; what stands between the two bars of a pair is
// upper-cased, so codes match in any letter case.
void upperCaseBetweenBarPairs(std::string& text) {
    // Example: in "a|w|b|x" the bars at 1 and 3 pair up and "w" becomes "W"; the bar before "x"
    // has no partner, so the loop ends and "x" stays lower case.
    std::size_t open = text.find('|');
    while (open != std::string::npos) {
        std::size_t close = text.find('|', open + 1);
        if (close == std::string::npos)
            return;
        for (std::size_t i = open + 1; i < close; ++i)
            text[i] = upper(text[i]);
        open = text.find('|', close + 1);
    }
}

std::string runOpening(std::string_view colour) {
    std::string tag(kRunStart);
    tag.append(colour);
    tag.append("\">");
    return tag;
}

} // namespace

// Only &, < and > are replaced; quotes pass through unchanged.
std::string escapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string makeColourRun(std::string_view text, std::string_view colour) {
    std::string body(text);
    // Spaces must become &nbsp; before the tag is added, or the space in "Courier New" inside the
    // opening tag would be replaced too.
    replaceAll(body, " ", "&nbsp;");

    std::string run = runOpening(colour);
    run += body;
    run += "</font>";

    replaceAll(run, "\r\n", "<BR>");
    // Upper-casing comes before the base codes are matched, so |n| and |base| are found as |N| and
    // |BASE|.
    upperCaseBetweenBarPairs(run);
    const std::string opening = runOpening(colour);
    replaceAll(run, "|N|", opening);
    replaceAll(run, "|BASE|", opening);

    // A text with no bar left skips the pass over the whole code table.
    if (run.find('|') != std::string::npos)
        run = convertColourCodes(run);
    return run;
}

// Upper-cases again because a caller may pass a fragment that has not been through makeColourRun.
// Each table code is replaced everywhere, in table order, by a close of the current run followed
// by an opening in the code's colour.
std::string convertColourCodes(std::string_view fragment) {
    std::string text(fragment);
    upperCaseBetweenBarPairs(text);
    for (const ColourCode& code : kColourCodes) {
        std::string replacement = "</font>";
        replacement += runOpening(code.colour);
        replaceAll(text, code.code, replacement);
    }
    return text;
}

} // namespace area
