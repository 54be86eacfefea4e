/*
 * Reads one extra description: its keywords string, then its multi-line description, both running
 * to their '~'.
 */
#include "core/format/ExtraDescriptionReader.h"

namespace area::detail {

ExtraDescription readExtraDescription(LineCursor& cursor, bool& changed) {
    ExtraDescription extra;
    extra.keywords = cursor.takeString(changed);
    extra.description = cursor.takeMultiLine(changed);
    return extra;
}

} // namespace area::detail
