#include "core/format/TextOut.h"

namespace area::detail {

TextOut& TextOut::putWithoutHashes(std::string_view part) {
    for (std::size_t pos = 0; pos < part.size();) {
        // A plain scan: find_first_of looks each byte up in its set, several times slower.
        std::size_t stop = pos;
        while (stop < part.size() && part[stop] != '#' && part[stop] != '\n')
            ++stop;
        text.append(part.substr(pos, stop - pos));
        if (stop == part.size())
            break;
        if (part[stop] == '\n') {
            // A line of a text read to its '~' may have ended in "blank #": without the '#'
            // it would end in a blank, which the loader drops, so the next save would differ.
            bool carriageReturn = !text.empty() && text.back() == '\r';
            if (carriageReturn)
                text.pop_back();
            while (!text.empty() && text.back() == ' ')
                text.pop_back();
            text.append(carriageReturn ? "\r\n" : "\n");
        }
        pos = stop + 1;
    }
    return *this;
}

TextOut& TextOut::putMultiLine(std::string_view value, bool withoutHashes) {
    std::size_t start = text.size();
    std::size_t pos = 0;
    for (;;) {
        std::size_t brk = value.find("\r\n", pos);
        std::string_view part =
            value.substr(pos, brk == std::string_view::npos ? value.npos : brk - pos);
        if (withoutHashes)
            putWithoutHashes(part);
        else
            put(part);
        if (brk == std::string_view::npos)
            break;
        endLine();
        pos = brk + 2;
    }
    // Empty last lines are never read back, so they are not written either.
    for (;;) {
        if (text.size() > start && text.back() == ' ')
            text.pop_back();
        else if (text.size() >= start + 2 && text.ends_with("\r\n"))
            text.resize(text.size() - 2);
        else
            break;
    }
    return *this;
}

void TextOut::passOn() {
    // Only whole lines: endLine and putMultiLine look back at the end of the text.
    if (!text.ends_with('\n'))
        return;
    if (!failed_ && !sink(text))
        failed_ = true;
    text.clear();
}

bool TextOut::finish() {
    if (sink && !text.empty()) {
        if (!failed_ && !sink(text))
            failed_ = true;
        text.clear();
    }
    return !failed_;
}

void TextOut::endLine() {
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    text += "\r\n";
}

} // namespace area::detail
