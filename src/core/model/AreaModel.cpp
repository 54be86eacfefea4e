#include "core/model/AreaModel.h"

#include <algorithm>
#include <numeric>

namespace area {

void AreaModel::clear() {
    *this = AreaModel{};
}

void AreaModel::resetToNew() {
    clear();
    Room placeholder;
    placeholder.vnum = kPlaceholderRoomVnum;
    rooms.push_back(std::move(placeholder));
}

namespace {
// std::string compares as unsigned bytes through char_traits, which is the order we want.
template <class Record> void sortRecords(std::vector<Record>& records) {
    auto byVnum = [](const Record& a, const Record& b) { return a.vnum < b.vnum; };
    // Files saved by the editor are already in order.
    if (std::is_sorted(records.begin(), records.end(), byVnum))
        return;
    // Records are large: sort their positions, then move each record once into place,
    // instead of letting a stable sort copy the whole sequence into a buffer.
    std::vector<std::size_t> order(records.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return records[a].vnum < records[b].vnum;
    });
    // order[i] is the record that belongs at i: follow each cycle of that permutation.
    std::vector<bool> placed(records.size(), false);
    for (std::size_t start = 0; start < records.size(); ++start) {
        if (placed[start])
            continue;
        Record held = std::move(records[start]);
        std::size_t at = start;
        while (order[at] != start) {
            records[at] = std::move(records[order[at]]);
            placed[at] = true;
            at = order[at];
        }
        records[at] = std::move(held);
        placed[at] = true;
    }
}
} // namespace

void AreaModel::sortByVnumText() {
    sortRecords(rooms);
    sortRecords(mobiles);
    sortRecords(objects);
}

} // namespace area
