#pragma once

#include <string>
#include <string_view>

namespace area {

// Turns the Explorer's HTML fragments into text for a terminal: <br> as line ends, font
// colours as ANSI colour escapes (or none), entities as their characters, other blanks
// collapsed as a browser would. Each fragment is read on its own, as the panel's view reads
// it, so a run left open in one fragment does not colour the next. Output is UTF-8.
class TerminalText {
  public:
    explicit TerminalText(bool colour) : colour_(colour) {}

    void add(std::string_view fragment);
    // The text gathered since the last take, with the colour reset at its end.
    std::string take();

  private:
    void emitChar(char c);
    void emitBlank();
    void lineBreak();

    bool colour_;
    std::string out_;     // Windows-1252 bytes and ASCII escapes
    std::string current_; // colour of the text being read
    std::string emitted_; // colour last written to out_
    bool atLineStart_ = true;
    bool pendingBlank_ = false;
};

// Colour name or #RRGGBB as an ANSI 24-bit foreground escape; empty when unknown.
std::string ansiForeground(std::string_view htmlColour);

} // namespace area
