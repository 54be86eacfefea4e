#include "core/model/AreaModel.h"

#include <algorithm>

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
template <class Record> void sortRecords(std::vector<Record>& records) {
    // std::string compares as unsigned bytes through char_traits, which is the order we want.
    std::stable_sort(records.begin(), records.end(),
                     [](const Record& a, const Record& b) { return a.vnum < b.vnum; });
}
} // namespace

void AreaModel::sortByVnumText() {
    sortRecords(rooms);
    sortRecords(mobiles);
    sortRecords(objects);
}

} // namespace area
