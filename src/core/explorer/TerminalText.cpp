/*
 * Turns the Explorer's HTML fragments into terminal text. add walks each fragment character by
 * character: <br> becomes a newline, <font> tags push and pop colours, entities become characters,
 * and runs of blanks become one space. take hands back what has built up, converted from CP1252 to
 * UTF-8. Colour escapes are written lazily, because emitChar writes a 24-bit ANSI foreground only
 * when the colour of the next printed character differs from the last one written. Blanks wait in
 * pendingBlank_ until a character follows, so blanks at a line start or before a break never
 * print.
 */
#include "core/explorer/TerminalText.h"

#include "core/model/TextCodec.h"

#include <array>
#include <vector>

namespace area {

namespace {

constexpr std::string_view kReset = "\x1b[0m";

std::string lowerCased(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// OR-ing with 0x20 lower-cases ASCII letters, so 'C' reads as 'c' and gives 12.
int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(c | 0x20);
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The value of color="..." (or color=...) in a tag, empty when there is none.
std::string colourAttribute(std::string_view tag) {
    // lowerCased keeps the length, so an offset found in the lower-case copy indexes the original
    // tag too, which keeps the value in its own letter case.
    const std::string lower = lowerCased(tag);
    std::size_t at = lower.find("color=");
    // Skips a match preceded by 'g', as in "bgcolor=", and looks for the next one.
    while (at != std::string::npos && at > 0 && lower[at - 1] == 'g') // not bgcolor
        at = lower.find("color=", at + 1);
    if (at == std::string::npos)
        return {};
    std::size_t start = at + 6;
    std::size_t end;
    // A quoted value runs to the matching quote; a value whose quote is never closed takes the
    // rest of the tag.
    if (start < tag.size() && (tag[start] == '"' || tag[start] == '\'')) {
        const char quote = tag[start++];
        end = tag.find(quote, start);
    } else {
        end = start;
        // An unquoted value ends at a blank or at '>'.
        while (end < tag.size() && !isBlank(tag[end]) && tag[end] != '>')
            ++end;
    }
    if (end == std::string::npos)
        end = tag.size();
    return std::string(tag.substr(start, end - start));
}

// The character of an entity body (between & and ;), or -1 when it is not one we know.
int entityChar(std::string_view body) {
    // Numeric forms: "#65" and "#x41" both give 65. Only values from 1 to 255 are accepted. The
    // 0xFFFF check stops a long digit string from overflowing, and a bare "#x" leaves value at 0
    // and fails.
    if (body.size() > 1 && body[0] == '#') {
        int value = 0;
        const bool hex = body[1] == 'x' || body[1] == 'X';
        for (std::size_t i = hex ? 2 : 1; i < body.size(); ++i) {
            const int digit =
                hex ? hexDigit(body[i]) : (body[i] >= '0' && body[i] <= '9' ? body[i] - '0' : -1);
            if (digit < 0 || value > 0xFFFF)
                return -1;
            value = value * (hex ? 16 : 10) + digit;
        }
        return value > 0 && value < 256 ? value : -1;
    }
    // Names match in any letter case. nbsp gives 0xA0, which add prints as a space.
    static const std::array<std::pair<std::string_view, int>, 6> named = {
        {{"nbsp", 0xA0}, {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}}};
    const std::string lower = lowerCased(body);
    for (const auto& [name, ch] : named)
        if (lower == name)
            return ch;
    return -1;
}

} // namespace

// Example: "#CCCC66" gives CC = 204, CC = 204 and 66 = 102, so "\x1b[38;2;204;204;102m". A listed
// name is first mapped to its hex form; anything else must be exactly #RRGGBB, or the result is
// empty.
std::string ansiForeground(std::string_view htmlColour) {
    static const std::array<std::pair<std::string_view, std::string_view>, 8> names = {{
        {"white", "#FFFFFF"},
        {"green", "#008000"},
        {"black", "#000000"},
        {"red", "#FF0000"},
        {"yellow", "#FFFF00"},
        {"blue", "#0000FF"},
        {"silver", "#C0C0C0"},
        {"gray", "#808080"},
    }};
    std::string hex(htmlColour);
    const std::string lower = lowerCased(htmlColour);
    for (const auto& [name, value] : names)
        if (lower == name)
            hex = value;
    if (hex.size() != 7 || hex[0] != '#')
        return {};
    int rgb[3];
    for (int i = 0; i < 3; ++i) {
        const int high = hexDigit(hex[1 + 2 * i]);
        const int low = hexDigit(hex[2 + 2 * i]);
        if (high < 0 || low < 0)
            return {};
        rgb[i] = high * 16 + low;
    }
    return "\x1b[38;2;" + std::to_string(rgb[0]) + ";" + std::to_string(rgb[1]) + ";" +
           std::to_string(rgb[2]) + "m";
}

void TerminalText::emitChar(char c) {
    // The flag is cleared before the recursive call prints the space, so the call cannot recurse a
    // second time.
    if (pendingBlank_) {
        pendingBlank_ = false;
        emitChar(' ');
    }
    // An unchanged colour string writes no escape. A colour that ansiForeground cannot read resets
    // the terminal to its default.
    if (colour_ && current_ != emitted_) {
        const std::string escape = ansiForeground(current_);
        out_ += escape.empty() ? std::string(kReset) : escape;
        emitted_ = current_;
    }
    out_ += c;
    atLineStart_ = false;
}

void TerminalText::emitBlank() {
    // Blanks at a line start are dropped, and several blanks in a row collapse into one pending
    // space.
    if (!atLineStart_)
        pendingBlank_ = true;
}

void TerminalText::lineBreak() {
    // A blank waiting before a line break is dropped, so lines carry no trailing space.
    pendingBlank_ = false;
    out_ += '\n';
    atLineStart_ = true;
}

void TerminalText::add(std::string_view html) {
    // The colour stack and current_ start afresh in each call, so a font left open in one fragment
    // does not colour the next. emitted_ carries over, though, so the next printed character
    // writes the change back.
    std::vector<std::string> colours;
    current_.clear();
    std::size_t i = 0;
    while (i < html.size()) {
        const char c = html[i];
        if (c == '<') {
            const std::size_t close = html.find('>', i);
            // A '<' with no '>' after it is printed as text.
            if (close == std::string_view::npos) {
                emitChar(c);
                ++i;
                continue;
            }
            const std::string_view tag = html.substr(i + 1, close - i - 1);
            // The name runs to the first blank or quote, so `font face="Courier New"color=...`
            // gives "font".
            const std::string name = lowerCased(tag.substr(0, tag.find_first_of(" \t\r\n\"")));
            if (name == "br" || name == "br/")
                lineBreak();
            else if (name == "font") {
                colours.push_back(current_);
                const std::string colour = colourAttribute(tag);
                // A font tag without a colour still pushes, so its closing tag pops back the same
                // colour.
                if (!colour.empty())
                    current_ = colour;
            } else if (name == "/font" && !colours.empty()) {
                // A </font> with nothing on the stack is skipped without changing the colour.
                current_ = colours.back();
                colours.pop_back();
            }
            i = close + 1;
            continue;
        }
        if (c == '&') {
            const std::size_t semi = html.find(';', i);
            // Only a ';' within ten characters of the '&' can end an entity; any other '&' is
            // printed as itself.
            if (semi != std::string_view::npos && semi - i <= 10) {
                const int ch = entityChar(html.substr(i + 1, semi - i - 1));
                if (ch >= 0) {
                    // A non-breaking space is printed as a character rather than a blank, so it is
                    // kept at a line start and never merged with its neighbours.
                    emitChar(static_cast<char>(ch == 0xA0 ? ' ' : ch));
                    i = semi + 1;
                    continue;
                }
            }
            emitChar(c);
            ++i;
            continue;
        }
        // Raw CR and LF count as blanks, so only <br> breaks a line.
        if (isBlank(c))
            emitBlank();
        else
            emitChar(c);
        ++i;
    }
}

std::string TerminalText::take() {
    // Closes any colour that was written, so it does not bleed into whatever the terminal prints
    // next.
    if (colour_ && !emitted_.empty())
        out_ += kReset;
    emitted_.clear();
    // out_ holds single bytes, entity values up to 255 included, read as CP1252 and converted in
    // one go.
    std::string text = cp1252ToUtf8(out_);
    out_.clear();
    return text;
}

} // namespace area
