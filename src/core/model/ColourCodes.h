#pragma once

#include <array>
#include <string_view>

namespace area {

// One colour code of the game and the colour it shows, as a page colour.
struct ColourCode {
    std::string_view code;
    std::string_view colour;
};

// The game's colour codes. Replaced one code at a time, in this order, every occurrence
// before the next code: when neighbouring codes share a bar ("|B|W|") the order decides
// which one is taken.
inline constexpr std::array<ColourCode, 16> kColourCodes = {{
    {"|BW|", "white"},
    {"|W|", "#CCCCCC"},
    {"|BK|", "#333333"},
    {"|K|", "#000000"},
    {"|BB|", "#0033FF"},
    {"|B|", "#003399"},
    {"|BC|", "#33FFFF"},
    {"|C|", "#009999"},
    {"|BG|", "#00FF66"},
    {"|G|", "green"},
    {"|BR|", "#FF0000"},
    {"|R|", "#990000"},
    {"|BY|", "#FFFF00"},
    {"|Y|", "#CCCC66"},
    {"|BP|", "#CC00CC"},
    {"|P|", "#663366"},
}};

// True for the word between two bars of a code the game knows, in any letter case: the
// colours of the table, "N" and "BASE" (back to the text's own colour).
bool isColourCodeWord(std::string_view word);

} // namespace area
