#include "core/format/RecordReading.h"

#include "core/format/WrittenForm.h"

#include <cstring>

namespace area::detail {

void ReadContext::note(std::size_t offset, std::string what) {
    if (report)
        report->notes.push_back({lines->at(offset), std::move(what)});
}

void ReadContext::keptLines(std::size_t offset, std::size_t count, const std::string& where) {
    if (!section)
        return;
    section->linesKept += count;
    section->kept.push_back(
        {lines->at(offset), std::to_string(count) + (count == 1 ? " line " : " lines ") + where});
}

void ReadContext::keptRecord(std::size_t offset, const std::string& what) {
    if (!section)
        return;
    ++section->recordsKept;
    section->kept.push_back({lines->at(offset), what, true});
}

std::string keptText(std::string_view text) {
    while (text.ends_with("\r\n\r\n"))
        text.remove_suffix(2);
    std::string out(text);
    if (!out.ends_with('\n'))
        out += kCrLf;
    return out;
}

std::size_t countRecordsAhead(std::string_view text, std::size_t offset) {
    std::size_t count = 0;
    for (std::size_t pos = offset; pos < text.size();) {
        if (text[pos] == '#') {
            if (isAnySectionHeader(text.substr(pos, 2)))
                break;
            ++count;
        }
        const void* hit = std::memchr(text.data() + pos, '\n', text.size() - pos);
        if (!hit)
            break;
        pos = static_cast<std::size_t>(static_cast<const char*>(hit) - text.data()) + 1;
    }
    return count;
}

int blankLinesBefore(std::string_view text, std::size_t offset) {
    int count = 0;
    // An empty line is a CR LF that starts the text or follows another line's LF.
    while (offset >= 2 && text.compare(offset - 2, 2, kCrLf) == 0 &&
           (offset == 2 || text[offset - 3] == '\n')) {
        ++count;
        offset -= 2;
    }
    return count;
}

bool isRecordHeader(std::string_view line) {
    // Any vnum text, even the "xx" of a new area's placeholder room; "#0" ends the section.
    return line.size() >= 2 && line[0] == '#' && line != "#0" && !isAnySectionHeader(line);
}

bool isAnySectionHeader(std::string_view line) {
    return line.size() >= 2 && line[0] == '#' &&
           ((line[1] >= 'A' && line[1] <= 'Z') || line[1] == '$');
}

void RecordLines::compare(int part, std::string_view read, std::string written) {
    if (keptLines_ && !writtenFormKeeps(read, written))
        keptLines_->push_back({part, std::string(read), std::move(written)});
}

void RecordLines::keepLine(LineCursor& cursor) {
    std::size_t start = cursor.offset();
    keep(cursor.take(), start);
}

namespace {

// True when only empty lines stand in `text` from `from` to `to`.
bool onlyEmptyLines(std::string_view text, std::size_t from, std::size_t to) {
    if (from > to || to > text.size())
        return false;
    for (std::size_t at = from; at < to; at += kCrLf.size())
        if (text.compare(at, kCrLf.size(), kCrLf) != 0)
            return false;
    return true;
}

} // namespace

void RecordLines::keep(std::string_view line, std::size_t offset) {
    std::size_t lineCount = 1 + countLines(line); // a kept block may hold several
    // Empty lines between two kept lines are theirs: without them the lines would close up.
    if (!unread_.empty() && unread_.back().after == items &&
        onlyEmptyLines(cursor_.text(), lastEnd_, offset)) {
        std::string_view between = cursor_.text().substr(lastEnd_, offset - lastEnd_);
        unread_.back().text.append(between).append(line).append(kCrLf);
        chunks_.back().lines += lineCount + between.size() / kCrLf.size();
    } else {
        unread_.push_back({items, std::string(line).append(kCrLf)});
        chunks_.push_back({offset, lineCount});
    }
    lastEnd_ = offset + line.size() + kCrLf.size();
}

void RecordLines::finish(ReadContext& context, std::string_view kind, std::string_view vnum,
                         std::string_view recordText, std::string& source) {
    for (const Chunk& chunk : chunks_)
        context.keptLines(chunk.offset, chunk.lines,
                          kind.empty() ? std::string("in the section")
                                       : "in " + std::string(kind) + " #" + std::string(vnum));
    // A record holding lines no field takes is written as read while its fields are unchanged:
    // the writer's order of its parts may differ from the file's, and a kept line moved among
    // them could read as another part next time. A record cut short by the end of the file is
    // written with its strings closed.
    if ((changed || !unread_.empty()) && !hasUnclosedString())
        source = keptText(recordText);
}

} // namespace area::detail
