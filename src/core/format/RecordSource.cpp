#include "core/format/RecordSource.h"

#include "core/format/SectionReaders.h"
#include "core/format/WriterSections.h"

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
