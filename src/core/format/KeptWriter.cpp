#include "core/format/WriterSections.h"
#include "core/format/WrittenForm.h"

#include <unordered_map>

namespace area::detail {

namespace {

// A record's line of fields never starts with '#': the reader would take it for the end of
// the record. A first field that begins with one (read from a line that started with a blank)
// keeps a blank before it.
void putFieldLine(std::string_view line, TextOut& out) {
    if (line.starts_with('#'))
        out.put(" ");
    out.line(line);
}

} // namespace

void putRecordLine(const std::vector<KeptLine>& kept, int part, const std::string& written,
                   TextOut& out) {
    for (const KeptLine& line : kept)
        if (line.part == part) {
            putFieldLine(mergedLine(line.read, line.written, written), out);
            return;
        }
    putFieldLine(written, out);
}

void putUnreadAt(const std::vector<UnreadLines>& unread, std::size_t items, TextOut& out) {
    for (const UnreadLines& lines : unread)
        if (lines.after == items)
            out.put(lines.text);
}

void putUnreadBeyond(const std::vector<UnreadLines>& unread, std::size_t items, TextOut& out) {
    for (const UnreadLines& lines : unread)
        if (lines.after > items)
            out.put(lines.text);
}

void writeRecordsWithKept(std::size_t count, const RecordAccess& records,
                          const std::vector<KeptRecord>& kept, bool blankLineBetween,
                          int blankLinesEnding, TextOut& out) {
    bool first = true;
    bool lastWasKept = false;
    // Blank lines read from the file go back as they stood; an entry the builder added gets
    // the writer's own spacing.
    auto separate = [&](int blankLinesRead, bool kept) {
        if (blankLinesRead >= 0) {
            for (int i = 0; i < blankLinesRead; ++i)
                out.endLine();
        } else if (!first && blankLineBetween && !(kept && lastWasKept)) {
            // Kept records that stood one after the other keep whatever stood between them
            // in their own text: a separator of ours would add a line the file never had.
            out.endLine();
        }
        first = false;
    };
    std::vector<bool> written(kept.size(), false);
    auto writeKept = [&](std::size_t k) {
        separate(kept[k].blankLinesBefore, true);
        out.put(kept[k].text);
        written[k] = true;
        lastWasKept = true;
    };
    // Kept records by the vnum they follow; most sections have none.
    std::unordered_map<std::string_view, std::vector<std::size_t>> byVnum;
    for (std::size_t k = 0; k < kept.size(); ++k) {
        if (kept[k].afterVnum.empty())
            writeKept(k);
        else
            byVnum[kept[k].afterVnum].push_back(k);
    }
    for (std::size_t i = 0; i < count; ++i) {
        out.passOnIfFull();
        separate(records.blankLinesBefore(i), false);
        records.write(i);
        lastWasKept = false;
        if (byVnum.empty())
            continue;
        auto it = byVnum.find(records.vnum(i));
        if (it == byVnum.end())
            continue;
        for (std::size_t k : it->second)
            writeKept(k);
        byVnum.erase(it);
    }
    for (std::size_t k = 0; k < kept.size(); ++k)
        if (!written[k])
            writeKept(k);
    for (int i = 0; i < blankLinesEnding; ++i)
        out.endLine();
}

} // namespace area::detail
