#include "core/format/RecordSource.h"

#include "core/format/SectionReaders.h"

namespace area::detail {

namespace {

template <class Record, class Read> bool sameAsReadFrom(const Record& record, Read read) {
    if (record.source.empty())
        return false;
    Record again;
    LineCursor cursor(record.source);
    ReadContext quiet;
    again.blankLinesBefore = record.blankLinesBefore; // the layout around it is no field
    return read(cursor, again, quiet) && again == record;
}

} // namespace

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
