#include "core/format/RecordSections.h"

namespace area::detail {

std::vector<RecordSpan> recordSpans(const std::vector<std::string_view>& lines) {
    std::vector<RecordSpan> spans;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty() || lines[i][0] != '#')
            continue;
        if (!spans.empty())
            spans.back().end = i;
        spans.push_back({i, lines.size()});
    }
    return spans;
}

} // namespace area::detail
