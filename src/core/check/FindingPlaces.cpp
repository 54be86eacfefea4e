/*
 * Maps a check finding to the room, mobile and object records an editor can show for it.
 * findingPlaces chooses by the finding's kind which records to name, and reads reset records from
 * the model at the finding's position. The Places collector turns each vnum into an index through
 * locate and drops any vnum that no record holds. Places come back in the order they were added,
 * so the record named first comes first.
 */
#include "core/check/FindingPlaces.h"

namespace area {

namespace {

// The record at `position` when it still has the vnum, else the first one with it.
template <class Record>
std::size_t locate(const std::vector<Record>& records, const std::string& vnum,
                   std::size_t position = kNoPosition) {
    // Fast path: the stored position is trusted only while the record there still has the vnum; a
    // position past the end, as from an older and longer model, falls through to the scan.
    if (position < records.size() && records[position].vnum == vnum)
        return position;
    // Linear scan for the first record with the vnum, so with duplicate vnums the earliest wins.
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i].vnum == vnum)
            return i;
    return kNoPosition;
}

class Places {
  public:
    // Only a reference is kept, so the model must outlive the collector.
    explicit Places(const AreaModel& model) : model_(model) {}

    void room(const std::string& vnum, std::size_t position = kNoPosition) {
        add(RecordEditor::Rooms, locate(model_.rooms, vnum, position));
    }
    void mobile(const std::string& vnum, std::size_t position = kNoPosition) {
        add(RecordEditor::Mobiles, locate(model_.mobiles, vnum, position));
    }
    void object(const std::string& vnum, std::size_t position = kNoPosition) {
        add(RecordEditor::Objects, locate(model_.objects, vnum, position));
    }
    // Moves the list out, so take is meant to be called once, at the end.
    std::vector<RecordPlace> take() { return std::move(places_); }

  private:
    // A vnum no record holds yields no place rather than a stale index.
    void add(RecordEditor editor, std::size_t index) {
        if (index != kNoPosition)
            places_.push_back({editor, index});
    }

    const AreaModel& model_;
    std::vector<RecordPlace> places_;
};

template <class Reset>
const Reset* resetAt(const std::vector<Reset>& resets, std::size_t position) {
    return position < resets.size() ? &resets[position] : nullptr;
}

} // namespace

std::vector<RecordPlace> findingPlaces(const AreaModel& model, const Finding& finding) {
    Places places(model);
    const std::size_t at = finding.position;
    switch (finding.kind) {
    // Area and help findings name no room, mobile or object, so the list stays empty.
    case RecordKind::Area:
    case RecordKind::Help:
        break;
    case RecordKind::Room:
        places.room(finding.vnum, at);
        break;
    case RecordKind::Mobile:
        places.mobile(finding.vnum, at);
        break;
    case RecordKind::Object:
        places.object(finding.vnum, at);
        break;
    case RecordKind::MobReset:
        // The reset is read by its position in the current model, and a position past the end
        // gives no places; the mobile is added before the room.
        if (const MobReset* reset = resetAt(model.mobResets, at)) {
            places.mobile(reset->mobVnum);
            places.room(reset->roomVnum);
        }
        break;
    case RecordKind::EquipReset:
        // An equipment finding's vnum is its object, and its position is the index of the parent M
        // reset, whose mobile is added second.
        places.object(finding.vnum);
        if (const MobReset* reset = resetAt(model.mobResets, at))
            places.mobile(reset->mobVnum);
        break;
    case RecordKind::GroundObjectReset:
        if (const GroundObjectReset* reset = resetAt(model.groundObjectResets, at)) {
            places.object(reset->objVnum);
            places.room(reset->targetVnum);
        }
        break;
    case RecordKind::ContainerReset:
        if (const ContainerReset* reset = resetAt(model.containerResets, at)) {
            places.object(reset->objVnum);
            // A P reset's target is also an object, so it yields two object places: the item, then
            // its container.
            places.object(reset->targetVnum);
        }
        break;
    case RecordKind::DoorReset:
    case RecordKind::RandomExitReset:
        // These findings carry the room's vnum, while their position indexes the reset list, so
        // the room is found by vnum alone.
        places.room(finding.vnum);
        break;
    case RecordKind::Shop:
    case RecordKind::Special:
        // Shop and special findings carry the mobile's vnum; their position indexes the shops or
        // specials, not the mobiles.
        places.mobile(finding.vnum);
        break;
    }
    return places.take();
}

} // namespace area
