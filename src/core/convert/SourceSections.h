#pragma once

// Cutting a file of the line layouts (ROM, Merc, SMAUG) into its sections and a section of
// records into its records, by their header lines.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace area::convert {

struct SectionPiece {
    std::string_view header;     // "#MOBILES"
    std::string_view headerLine; // the whole header line
    std::string_view body;       // the lines after it, up to the next section
    std::size_t line = 0;        // of the header
};

// Sections start at a line "#WORD"; a help section runs to its "$~" line whatever its texts
// hold. Text before the first section is returned as a piece with an empty header.
std::vector<SectionPiece> splitSections(std::string_view text);

struct RecordPiece {
    std::string vnum;
    std::string_view body; // after the "#vnum" line, up to the next one
    std::size_t line = 0;  // of the "#vnum" line
};

// The records of a section, each starting at a line "#<number>"; "#0" ends the section.
// `rest` gets what stands after "#0" (or before the first record) that holds anything.
std::vector<RecordPiece> splitRecords(std::string_view body, std::size_t firstLine,
                                      std::string* rest = nullptr);

// The line number within `text` of byte offset `pos`, counting from `firstLine`.
std::size_t lineAt(std::string_view text, std::size_t pos, std::size_t firstLine);

} // namespace area::convert
