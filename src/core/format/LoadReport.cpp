/*
 * Turns a LoadReport into text for the builder. summary gives one short text of sentences joined
 * by ". ", and details gives one line per section, per listed kept item and per note. summary
 * groups whole records kept by the kind of their section, adds loose lines and sections kept
 * whole, and picks singular or plural wording from the combined total. details lists at most
 * kMostItemsListed kept items per section, then a count of the rest. Both only read the report's
 * fields.
 */
#include "core/format/LoadReport.h"

#include <map>

namespace area {

namespace {

// Kept items listed per section in the details; a file of another game can have thousands.
constexpr std::size_t kMostItemsListed = 100;

// Singular only for exactly one; zero takes the plural, as in "0 records".
std::string counted(std::size_t count, const std::string& singular, const std::string& plural) {
    return std::to_string(count) + " " + (count == 1 ? singular : plural);
}

// Commas between items, "and" before the last: {"a", "b", "c"} gives "a, b and c"; one item stands
// alone, none gives "".
std::string joinedAsList(const std::vector<std::string>& parts) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            out += i + 1 == parts.size() ? " and " : ", ";
        out += parts[i];
    }
    return out;
}

// "mobile" for "#MOBILES", the kind of record a section holds.
std::string recordName(const std::string& header) {
    if (header == "#MOBILES")
        return "mobile";
    if (header == "#OBJECTS")
        return "object";
    if (header == "#ROOMS")
        return "room";
    return "record";
}

} // namespace

// A section kept whole counts even when it held no lines.
bool LoadReport::hasUnreadContent() const {
    for (const SectionReport& section : sections)
        if (section.keptWhole || section.recordsKept > 0 || section.linesKept > 0)
            return true;
    return false;
}

std::string LoadReport::summary() const {
    // The map orders kinds by name, so "mobiles" comes before "objects" whatever the section
    // order; records of every other header add up under "record".
    std::map<std::string, std::size_t> records;
    std::size_t looseLines = 0;
    std::size_t keptSections = 0;
    for (const SectionReport& section : sections) {
        // A section kept whole counts once as a section; its lines are not added to the loose
        // lines.
        if (section.keptWhole) {
            ++keptSections;
            continue;
        }
        if (section.recordsKept > 0)
            records[recordName(section.header)] += section.recordsKept;
        looseLines += section.linesKept;
    }
    std::vector<std::string> unread;
    // The total counts items, not phrases: one mobile alone reads "it is kept", two lines read
    // "they are kept".
    std::size_t total = looseLines + keptSections;
    for (const auto& [name, count] : records) {
        unread.push_back(counted(count, name, name + "s"));
        total += count;
    }
    if (looseLines > 0)
        unread.push_back(counted(looseLines, "line", "lines"));
    if (keptSections > 0)
        unread.push_back(counted(keptSections, "section", "sections"));
    std::vector<std::string> sentences;
    if (noSectionHeader)
        sentences.push_back("No area section was found in the file");
    if (!unread.empty())
        sentences.push_back(joinedAsList(unread) + " could not be read; " +
                            (total == 1 ? "it is kept unchanged and will be saved as it is"
                                        : "they are kept unchanged and will be saved as they are"));
    // A single note is quoted with its line; two or more are only counted, their text left to
    // details.
    if (notes.size() == 1)
        sentences.push_back("Line " + std::to_string(notes[0].line) + ": " + notes[0].what);
    else if (!notes.empty())
        sentences.push_back(counted(notes.size(), "value", "values") +
                            " had to be read in a safer way (see the details)");
    std::string out;
    // No period after the last sentence; with nothing to say the result stays empty.
    for (const std::string& sentence : sentences)
        out += (out.empty() ? "" : ". ") + sentence;
    return out;
}

std::string LoadReport::details() const {
    std::string out;
    if (noSectionHeader)
        out += "No area section header (#AREA, #ROOMS, ...) was found.\n";
    for (const SectionReport& section : sections) {
        // The empty header stands for lines read before any section header.
        std::string name = section.header.empty() ? "Outside any section" : section.header;
        out += name + " (line " + std::to_string(section.line) + "): ";
        if (section.keptWhole) {
            out += "not read, " + counted(section.linesKept, "line", "lines") + " kept unchanged\n";
            continue;
        }
        out += counted(section.recordsRead, "record", "records") + " read";
        // Shown only when something was kept, then with both counts, even when one of them is
        // zero.
        if (section.recordsKept > 0 || section.linesKept > 0)
            out += ", " + counted(section.recordsKept, "record", "records") + " and " +
                   counted(section.linesKept, "line", "lines") + " kept unread";
        out += "\n";
        for (std::size_t i = 0; i < section.kept.size(); ++i) {
            // With 250 kept items, 100 are listed and then "... and 150 more".
            if (i == kMostItemsListed) {
                out += "  ... and " + std::to_string(section.kept.size() - i) + " more\n";
                break;
            }
            const KeptItem& item = section.kept[i];
            out += "  line " + std::to_string(item.line) + ": " + item.what + "\n";
        }
    }
    // Notes come after all sections, not under the section they were read in.
    for (const KeptItem& note : notes)
        out += "Line " + std::to_string(note.line) + ": " + note.what + "\n";
    return out;
}

} // namespace area
