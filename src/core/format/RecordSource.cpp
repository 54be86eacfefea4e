#include "core/format/RecordSource.h"

#include "core/format/SectionReaders.h"
#include "core/format/WriterSections.h"

#include <utility>

namespace area::detail {

namespace {

template <class Record, class Read> bool sameAsReadFrom(const Record& record, Read read) {
    if (record.source.empty())
        return false;
    Record again;
    LineCursor cursor(record.source);
    ReadContext quiet{.rereading = true};
    again.blankLinesBefore = record.blankLinesBefore; // the layout around it is no field
    return read(cursor, again, quiet) && again == record;
}

// True when the writer puts `a` and `b` down as the same text: they differ at most in the '#'
// its clean-up drops.
bool sameWhenWritten(std::string_view a, std::string_view b, bool multiLine) {
    TextOut first;
    TextOut second;
    if (multiLine) {
        first.putMultiLine(a, true);
        second.putMultiLine(b, true);
    } else {
        first.putWithoutHashes(a);
        second.putWithoutHashes(b);
    }
    return first.text == second.text;
}

// The texts the writer cleans are compared as written: a '#' it drops is its form, no loss.
void takeCleanedTexts(Room& again, const Room& written) {
    for (auto [field, multiLine] : {std::pair{&Room::name, false}, {&Room::description, true}})
        if (sameWhenWritten(again.*field, written.*field, multiLine))
            again.*field = written.*field;
}

void takeCleanedTexts(Object& again, const Object& written) {
    for (auto field : {&Object::keywords, &Object::shortDescription, &Object::longDescription,
                       &Object::actionDescription})
        if (sameWhenWritten(again.*field, written.*field, false))
            again.*field = written.*field;
}

void takeCleanedTexts(Mobile& again, const Mobile& written) {
    for (auto [field, multiLine] : {std::pair{&Mobile::keywords, false},
                                    {&Mobile::shortDescription, false},
                                    {&Mobile::longDescription, true},
                                    {&Mobile::description, true}})
        if (sameWhenWritten(again.*field, written.*field, multiLine))
            again.*field = written.*field;
}

template <class Record, class Read, class Write>
void dropSourceWhenWrittenFormKeeps(Record& record, Read read, Write write) {
    Record written = record;
    written.source.clear();
    TextOut out;
    write(written, out);
    Record again;
    LineCursor cursor(out.text);
    ReadContext quiet{.rereading = true};
    again.blankLinesBefore = written.blankLinesBefore;
    if (!read(cursor, again, quiet))
        return;
    again.source.clear();
    // The writer settles some fields as it writes (an empty flag word becomes "0"): the record
    // read back is settled the same way before the two are compared.
    TextOut settled;
    write(again, settled);
    takeCleanedTexts(again, written);
    if (again == written)
        record.source.clear();
}

} // namespace

void keepSourceOnlyWhenNeeded(Room& room) {
    dropSourceWhenWrittenFormKeeps(room, readRoomRecord, writeRoom);
}

void keepSourceOnlyWhenNeeded(Object& object) {
    dropSourceWhenWrittenFormKeeps(object, readObjectRecord, writeObject);
}

void keepSourceOnlyWhenNeeded(Mobile& mobile) {
    dropSourceWhenWrittenFormKeeps(mobile, readMobileRecord, writeMobile);
}

bool readsAsSource(const Room& room) {
    return sameAsReadFrom(room, readRoomRecord);
}

bool readsAsSource(const Object& object) {
    return sameAsReadFrom(object, readObjectRecord);
}

bool readsAsSource(const Mobile& mobile) {
    return sameAsReadFrom(mobile, readMobileRecord);
}

} // namespace area::detail
