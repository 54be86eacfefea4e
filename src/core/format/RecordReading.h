#pragma once

// What the section readers share: where they report what they kept unread, how a record
// keeps the lines no field takes, and the walk over a section of "#vnum" records.

#include "core/format/LineCursor.h"
#include "core/format/LoadReport.h"
#include "core/model/AreaModel.h"

#include <string>
#include <string_view>
#include <vector>

namespace area::detail {

// Where a reader reports: null members when a record is read again only to compare it.
struct ReadContext {
    LoadReport* report = nullptr;
    LineNumbers* lines = nullptr;
    SectionReport* section = nullptr;
    bool rereading = false; // a record read again to compare it: no further checks

    void note(std::size_t offset, std::string what);
    void keptLines(std::size_t offset, std::size_t count, const std::string& where);
    void keptRecord(std::size_t offset, const std::string& what);
    void recordRead() {
        if (section)
            ++section->recordsRead;
    }
};

// Kept text always ends in one CR LF: empty last lines are layout, not content.
std::string keptText(std::string_view text);

// True for "#" and a vnum text: a record header inside a section of records.
bool isRecordHeader(std::string_view line);
// True for "#" and a capital letter or '$': any section's header, known or not.
bool isAnySectionHeader(std::string_view line);

// Collects the lines of one record that no field takes, with their place among the
// record's parts (`items` counts the parts read so far), and the lines its fields do not
// hold whole.
class RecordLines {
  public:
    RecordLines(std::vector<UnreadLines>& unread, const LineCursor& cursor,
                std::vector<KeptLine>* keptLines = nullptr)
        : unread_(unread), keptLines_(keptLines), cursor_(cursor),
          unclosedBefore_(cursor.unclosedStrings()) {}

    // True when a string of the record had no '~' to end it.
    bool hasUnclosedString() const { return cursor_.unclosedStrings() > unclosedBefore_; }

    std::size_t items = 0;
    bool changed = false; // a string had text after its '~': the record is kept as read

    // Keeps the line as read when the writer's line for the fields read from it would lose
    // something it holds (see writtenFormKeeps).
    void compare(int part, std::string_view read, std::string written);

    // Keeps the cursor's current line and moves past it.
    void keepLine(LineCursor& cursor);
    // Keeps a line that starts at `offset` of the text.
    void keep(std::string_view line, std::size_t offset);
    // Reports the unread lines; sets `source` to the record's text when it may be needed.
    // `kind` and `vnum` name the record in the report ("room", "3001").
    void finish(ReadContext& context, std::string_view kind, std::string_view vnum,
                std::string_view recordText, std::string& source);

  private:
    std::vector<UnreadLines>& unread_;
    std::vector<KeptLine>* keptLines_;
    const LineCursor& cursor_;
    std::size_t unclosedBefore_;
    std::size_t lastEnd_ = std::string::npos;
    struct Chunk {
        std::size_t offset;
        std::size_t lines;
    };
    std::vector<Chunk> chunks_;
};

// Reads the records of a section from the cursor (just past its header) up to its "#0"
// line or the next section's header. `read(cursor, record, context)` reads one record from
// its "#vnum" line and returns false when it cannot; such records, and lines between
// records, are kept whole in `kept`.
// About how many records follow: the lines beginning with '#' up to the next section
// header. Records are large: a sequence grown by doubling would briefly hold them twice.
std::size_t countRecordsAhead(std::string_view text, std::size_t offset);

// The empty lines that stand right before the line starting at `offset`.
int blankLinesBefore(std::string_view text, std::size_t offset);

template <class Record, class Read>
void readRecordSection(LineCursor& cursor, std::vector<Record>& records,
                       std::vector<KeptRecord>& kept, int& blankLinesEnding, ReadContext& context,
                       const std::string& recordName, Read read) {
    // The blank lines between records are the file's own layout: each record keeps those
    // before it, the section those before its end (no reader takes them otherwise).
    records.reserve(records.size() + countRecordsAhead(cursor.text(), cursor.offset()));
    std::string lastVnum;
    while (!cursor.atEnd()) {
        std::string_view line = cursor.peek();
        if (line.empty()) {
            cursor.take();
            continue;
        }
        std::size_t start = cursor.offset();
        if (line == "#0") {
            blankLinesEnding = blankLinesBefore(cursor.text(), start);
            cursor.take();
            break;
        }
        if (isRecordHeader(line)) {
            Record& record = records.emplace_back();
            record.blankLinesBefore = blankLinesBefore(cursor.text(), start);
            if (read(cursor, record, context)) {
                lastVnum = record.vnum;
                context.recordRead();
                continue;
            }
            std::string vnum = std::move(record.vnum);
            records.pop_back();
            kept.push_back({lastVnum,
                            keptText(cursor.text().substr(start, cursor.offset() - start)),
                            blankLinesBefore(cursor.text(), start)});
            context.keptRecord(start, recordName + " #" + vnum);
            continue;
        }
        if (line[0] == '#') {
            blankLinesEnding = blankLinesBefore(cursor.text(), start);
            break; // the next section
        }
        while (!cursor.atEnd() && !cursor.atHash())
            cursor.take();
        std::string text = keptText(cursor.text().substr(start, cursor.offset() - start));
        context.keptLines(start, countLines(text), "between records");
        kept.push_back({lastVnum, std::move(text), blankLinesBefore(cursor.text(), start)});
    }
}

} // namespace area::detail
