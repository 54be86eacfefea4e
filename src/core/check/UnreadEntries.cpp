#include "core/check/UnreadEntries.h"

namespace area {

std::vector<UnreadEntry> unreadEntries(const LoadReport& report) {
    std::vector<UnreadEntry> entries;
    for (const SectionReport& section : report.sections) {
        if (section.keptWhole) {
            entries.push_back({section.header, section.line, "section", {}});
            continue;
        }
        // The report names what it kept ("mobile #3001", "2 lines between records"); the
        // text itself stays in the model.
        for (const KeptItem& item : section.kept)
            entries.push_back(
                {section.header, item.line, item.wholeRecord ? "record" : "text", item.what});
    }
    return entries;
}

} // namespace area
