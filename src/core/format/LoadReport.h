#pragma once

// What the reader made of a file: per section the records it read and what it kept unread
// (written back unchanged on save), and notes on input it had to read in a safer way.

#include <cstddef>
#include <string>
#include <vector>

namespace area {

struct KeptItem {
    std::size_t line = 0;     // 1-based, in the file
    std::string what;         // "mobile #3001", "2 lines", "section #SOCIALS"
    bool wholeRecord = false; // a record kept unread, rather than lines
};

struct SectionReport {
    std::string header;   // "#MOBILES"; "" for lines outside any section
    std::size_t line = 0; // of the header
    std::size_t recordsRead = 0;
    std::size_t recordsKept = 0; // whole records kept unread
    std::size_t linesKept = 0;   // other lines kept unread; for a section kept whole, its lines
    bool keptWhole = false;      // a section the reader does not know, kept as it stands
    std::vector<KeptItem> kept{};
};

struct LoadReport {
    std::vector<SectionReport> sections; // in file order
    std::vector<KeptItem> notes;         // numbers read as 0, line ends read another way
    bool noSectionHeader = false;        // nothing in the file looked like an area section

    bool hasUnreadContent() const;
    bool empty() const { return !hasUnreadContent() && notes.empty() && !noSectionHeader; }
    // One sentence for the builder: "12 mobiles and 3 sections could not be read; they are
    // kept unchanged and will be saved as they are". Empty when there is nothing to say.
    std::string summary() const;
    // Every section with its counts and every kept item with its line number.
    std::string details() const;
};

} // namespace area
