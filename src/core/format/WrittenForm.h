#pragma once

// The one rule that decides whether a line read from a file may be written in the writer's
// form: it may unless that form would lose or change something the line held. Every reader
// asks it of each line it reads, so the decision never depends on where a file came from.

#include <string>
#include <string_view>

namespace area::detail {

enum class CommentField { None, AfterStar };

// True when `written` (the writer's line for the fields read from `asRead`) keeps all that
// `asRead` held: each word of `asRead` stands at its place in `written`, which may add words
// of its own (the constants and defaults of the writer's form). Words are compared as the
// game reads them: a number or flag set by its value ("+0350" is 350, "73" is "1|8|64", "AD"
// is "1|8"), any other word byte for byte; runs of blanks count as one. With a comment field,
// what follows the first '*' is compared byte for byte, and a line without '*' holds an
// empty comment.
bool writtenFormKeeps(std::string_view asRead, std::string_view written,
                      CommentField comment = CommentField::None);

// The line to write for a kept line: `read` (what writtenFormKeeps refused) with its words
// where the writer's line `wasWritten` for the fields as read and `nowWritten` for the fields
// as they stand agree, the new words where they differ, joined by one blank; then the rest of
// `read` beyond them as it stands. With a comment field, the comment as read while it is
// unchanged, else the new one. When the two writer's lines have a different number of words,
// the words cannot be matched up and `nowWritten` is the line.
std::string mergedLine(std::string_view read, std::string_view wasWritten,
                       std::string_view nowWritten, CommentField comment = CommentField::None);

} // namespace area::detail
