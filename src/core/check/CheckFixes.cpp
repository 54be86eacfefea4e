/*
 * Applies the automatic fixes that area-check findings carry, in two phases driven by applyFixes.
 * Fixer::declare checks that each finding still matches the model record it names, by kind,
 * position and vnum text. It tells the EditRecorder which records will be touched or erased and
 * queues the change. Fixer::apply then writes queued values, sets the NPC bit, adds return exits,
 * and erases removed records from each part's end. Tilde splits replace their record during
 * declare. A finding whose record has moved or changed is refused and left out of the outcome.
 */
#include "core/check/CheckFixes.h"

#include "core/check/CheckRules.h"
#include "core/format/AreaReader.h"
#include "core/model/FlagCodec.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>

namespace area {

namespace {

// The opposite of each direction index: 0 and 2, 1 and 3, 4 and 5 pair up.
constexpr int kReverse[kDirectionCount] = {2, 3, 0, 1, 5, 4};

// Whole text only; empty text, a leading plus or trailing characters give no number.
std::optional<long long> numberOf(std::string_view text) {
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Guards every fix: after edits, a position may hold another record, and a fix must not land on
// it.
template <class Record>
bool holds(const std::vector<Record>& records, std::size_t position, const std::string& vnum) {
    return position < records.size() && records[position].vnum == vnum;
}

// The first room of that vnum number, or kNoPosition.
std::size_t roomOf(const AreaModel& model, std::string_view vnum) {
    auto wanted = numberOf(vnum);
    if (!wanted)
        return kNoPosition;
    for (std::size_t i = 0; i < model.rooms.size(); ++i)
        if (numberOf(model.rooms[i].vnum) == wanted)
            return i;
    return kNoPosition;
}

// The part and record a removal takes; the reset it names comes first in the finding.
struct Removal {
    ModelPart part;
    std::size_t position;
    int equipment = -1;
};

// Each reset kind is matched by the vnum the finding quotes: a mob reset by its mobile, an
// equipment line by its object, door and random-exit resets by their room. Any other kind, or a
// mismatch, gives no removal.
std::optional<Removal> removalOf(const AreaModel& model, const Finding& f) {
    auto within = [&](const auto& records) { return f.position < records.size(); };
    switch (f.kind) {
    case RecordKind::MobReset:
        if (within(model.mobResets) && model.mobResets[f.position].mobVnum == f.vnum)
            return Removal{ModelPart::MobResets, f.position};
        break;
    case RecordKind::EquipReset:
        if (within(model.mobResets) && f.equipment >= 0) {
            const auto& equipment = model.mobResets[f.position].equipment;
            auto e = static_cast<std::size_t>(f.equipment);
            if (e < equipment.size() && equipment[e].objVnum == f.vnum)
                return Removal{ModelPart::MobResets, f.position, f.equipment};
        }
        break;
    case RecordKind::GroundObjectReset:
        if (within(model.groundObjectResets) &&
            model.groundObjectResets[f.position].objVnum == f.vnum)
            return Removal{ModelPart::GroundObjectResets, f.position};
        break;
    case RecordKind::ContainerReset:
        if (within(model.containerResets) && model.containerResets[f.position].objVnum == f.vnum)
            return Removal{ModelPart::ContainerResets, f.position};
        break;
    case RecordKind::DoorReset:
        if (within(model.doorResets) && model.doorResets[f.position].roomVnum == f.vnum)
            return Removal{ModelPart::DoorResets, f.position};
        break;
    case RecordKind::RandomExitReset:
        if (within(model.randomExitResets) && model.randomExitResets[f.position].roomVnum == f.vnum)
            return Removal{ModelPart::RandomExitResets, f.position};
        break;
    case RecordKind::Shop:
        if (within(model.shops) && model.shops[f.position].keeperVnum == f.vnum)
            return Removal{ModelPart::Shops, f.position};
        break;
    case RecordKind::Special:
        if (within(model.specials) && model.specials[f.position].mobVnum == f.vnum)
            return Removal{ModelPart::Specials, f.position};
        break;
    default:
        break;
    }
    return std::nullopt;
}

// The text a value fix writes into, when the finding's record is still there.
std::string* valueField(AreaModel& model, const Finding& f) {
    switch (f.field) {
    case FixField::MobileSex:
    case FixField::MobileAlignment:
        if (f.kind != RecordKind::Mobile || !holds(model.mobiles, f.position, f.vnum))
            return nullptr;
        return f.field == FixField::MobileSex ? &model.mobiles[f.position].sex
                                              : &model.mobiles[f.position].alignment;
    case FixField::RoomSector:
        if (f.kind != RecordKind::Room || !holds(model.rooms, f.position, f.vnum))
            return nullptr;
        return &model.rooms[f.position].sector;
    case FixField::ExitLockState:
        if (f.kind != RecordKind::Room || !holds(model.rooms, f.position, f.vnum) || f.exit < 0 ||
            f.exit >= kDirectionCount ||
            !model.rooms[f.position].exits[static_cast<std::size_t>(f.exit)].inUse())
            return nullptr;
        return &model.rooms[f.position].exits[static_cast<std::size_t>(f.exit)].lockState;
    case FixField::DoorResetState:
        if (f.kind != RecordKind::DoorReset || f.position >= model.doorResets.size() ||
            model.doorResets[f.position].roomVnum != f.vnum)
            return nullptr;
        return &model.doorResets[f.position].state;
    case FixField::RandomExitCount:
        if (f.kind != RecordKind::RandomExitReset || f.position >= model.randomExitResets.size() ||
            model.randomExitResets[f.position].roomVnum != f.vnum)
            return nullptr;
        return &model.randomExitResets[f.position].exitCount;
    case FixField::ShopOpenHour:
    case FixField::ShopCloseHour:
    case FixField::ShopProfitBuy:
    case FixField::ShopProfitSell: {
        if (f.kind != RecordKind::Shop || f.position >= model.shops.size() ||
            model.shops[f.position].keeperVnum != f.vnum)
            return nullptr;
        Shop& shop = model.shops[f.position];
        switch (f.field) {
        case FixField::ShopOpenHour:
            return &shop.openHour;
        case FixField::ShopCloseHour:
            return &shop.closeHour;
        case FixField::ShopProfitBuy:
            return &shop.profitBuy;
        default:
            return &shop.profitSell;
        }
    }
    case FixField::MobileRace:
    case FixField::MobileClass:
    case FixField::None:
        break;
    }
    return nullptr;
}

// Only value fixes call this, and their kinds are the ones listed; the default stands for objects.
ModelPart partOf(RecordKind kind) {
    switch (kind) {
    case RecordKind::Mobile:
        return ModelPart::Mobiles;
    case RecordKind::Room:
        return ModelPart::Rooms;
    case RecordKind::DoorReset:
        return ModelPart::DoorResets;
    case RecordKind::RandomExitReset:
        return ModelPart::RandomExitResets;
    case RecordKind::Shop:
        return ModelPart::Shops;
    default:
        return ModelPart::Objects;
    }
}

// The record's kept text with whatever follows a '~' on its line moved to a line of its own,
// which is where the game's loader reads it: the start of the next text.
std::string splitAtTildes(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        end = end == std::string_view::npos ? text.size() : end + 1;
        std::string_view line = text.substr(start, end - start);
        std::size_t tilde = line.find('~');
        std::size_t after = tilde == std::string_view::npos
                                ? std::string_view::npos
                                : line.find_first_not_of(" \r\n", tilde + 1);
        if (after == std::string_view::npos) {
            out += line;
        } else {
            out += line.substr(0, tilde + 1);
            out += "\r\n";
            out += line.substr(after);
        }
        start = end;
    }
    // The text must end with a line end so the "#0" added by readAgain starts a line of its own.
    if (!out.ends_with("\r\n"))
        out += "\r\n";
    return out;
}

// The record read again from its text, as File > Open reads it; false when the text does not
// read as one record of its kind.
template <class Record>
bool readAgain(const std::string& text, const char* header, std::vector<Record> AreaModel::*records,
               Record& record) {
    // The text is wrapped in its section header and the "#0" end marker and read into a scratch
    // model. The record is replaced only when exactly one record with the same vnum comes out.
    // blankLinesBefore is carried over because the scratch read sees nothing before the record.
    AreaModel scratch;
    readArea(std::string(header) + "\r\n" + text + "#0\r\n", scratch);
    if ((scratch.*records).size() != 1 || (scratch.*records)[0].vnum != record.vnum)
        return false;
    Record fresh = std::move((scratch.*records)[0]);
    fresh.blankLinesBefore = record.blankLinesBefore;
    record = std::move(fresh);
    return true;
}

// Holds every declared change until apply. Each queue is written in its own order, and split_
// remembers which records were already split.
class Fixer {
  public:
    explicit Fixer(EditRecorder& recorder) : recorder_(recorder), model_(recorder.model()) {}

    // Declares what the finding's fix touches; false when it no longer applies.
    bool declare(const Finding& f) {
        switch (f.fix) {
        case FixKind::None:
            return false;
        case FixKind::SetValue:
            return declareValue(f);
        case FixKind::SetNpcFlag:
            if (f.kind != RecordKind::Mobile || !holds(model_.mobiles, f.position, f.vnum))
                return false;
            recorder_.touchRecord(ModelPart::Mobiles, static_cast<int>(f.position));
            npc_.push_back(f.position);
            return true;
        case FixKind::AddWayBack:
            return declareWayBack(f);
        case FixKind::RemoveRecord:
            return declareRemoval(f);
        case FixKind::SplitAtTilde:
            return declareSplit(f);
        }
        return false;
    }

    // Makes the declared changes: values and additions in place first, removals last, each
    // part from its end so the positions stay true.
    void apply() {
        for (auto& [field, value] : values_)
            *field = value;
        for (auto& [field, value] : numbers_)
            *field = value;
        for (std::size_t position : npc_) {
            Mobile& mob = model_.mobiles[position];
            // Adding 1 sets bit 0 only because the bit was just found clear; a second finding for
            // the same mobile then changes nothing. The flag text is rebuilt from the bits so both
            // stay in step.
            if (!hasBit(mob.actBits, 0)) {
                mob.actBits += 1;
                mob.actFlags = flagText(mob.actBits);
            }
        }
        for (const WayBack& way : ways_) {
            Exit& back = model_.rooms[way.destination].exits[way.direction];
            if (back.inUse())
                continue; // two exits led into the same free slot: the first made it
            const Exit& there = model_.rooms[way.from].exits[way.fromDirection];
            back.toRoom = model_.rooms[way.from].vnum;
            // The return exit copies the lock state, key and keywords of the exit it answers, with
            // "0" for an empty lock or key.
            back.lockState = there.lockState.empty() ? "0" : there.lockState;
            back.keyVnum = there.keyVnum.empty() ? "0" : there.keyVnum;
            back.keywords = there.keywords;
        }
        // Sorted by part, then by position and equipment index from high to low, so erasing one
        // entry never shifts another still to be erased.
        std::sort(removals_.begin(), removals_.end(), [](const Removal& a, const Removal& b) {
            if (a.part != b.part)
                return a.part < b.part;
            if (a.position != b.position)
                return a.position > b.position;
            return a.equipment > b.equipment;
        });
        for (const Removal& r : removals_)
            remove(r);
    }

    // The splits are made at once (they never move records), so each can be refused.
    bool declareSplit(const Finding& f) {
        const ModelPart part = f.kind == RecordKind::Room     ? ModelPart::Rooms
                               : f.kind == RecordKind::Mobile ? ModelPart::Mobiles
                                                              : ModelPart::Objects;
        if (!split_.insert({static_cast<int>(part), f.position}).second)
            return true; // another text of the same record: split with the first
        switch (f.kind) {
        case RecordKind::Room:
            return split(f, part, &AreaModel::rooms, "#ROOMS");
        case RecordKind::Mobile:
            return split(f, part, &AreaModel::mobiles, "#MOBILES");
        case RecordKind::Object:
            return split(f, part, &AreaModel::objects, "#OBJECTS");
        default:
            return false;
        }
    }

    // Works on a copy, so a text that fails to read again leaves the record untouched. The
    // recorder is told before the record is overwritten.
    template <class Record>
    bool split(const Finding& f, ModelPart part, std::vector<Record> AreaModel::*records,
               const char* header) {
        auto& all = model_.*records;
        if (!holds(all, f.position, f.vnum) || all[f.position].source.empty())
            return false;
        Record copy = all[f.position];
        if (!readAgain(splitAtTildes(copy.source), header, records, copy))
            return false;
        recorder_.touchRecord(part, static_cast<int>(f.position));
        all[f.position] = std::move(copy);
        return true;
    }

  private:
    struct WayBack {
        std::size_t from;
        std::size_t fromDirection;
        std::size_t destination;
        std::size_t direction;
    };

    // Race and class take the fix value as an int and are refused when it does not parse; any
    // other field needs a non-empty value.
    bool declareValue(const Finding& f) {
        if (f.field == FixField::MobileRace || f.field == FixField::MobileClass) {
            auto value = numberOf(f.value);
            if (f.kind != RecordKind::Mobile || !holds(model_.mobiles, f.position, f.vnum) ||
                !value)
                return false;
            Mobile& mob = model_.mobiles[f.position];
            recorder_.touchRecord(ModelPart::Mobiles, static_cast<int>(f.position));
            numbers_.emplace_back(f.field == FixField::MobileRace ? &mob.race : &mob.class_,
                                  static_cast<int>(*value));
            return true;
        }
        std::string* field = valueField(model_, f);
        if (!field || f.value.empty())
            return false;
        recorder_.touchRecord(partOf(f.kind), static_cast<int>(f.position));
        values_.emplace_back(field, f.value);
        return true;
    }

    // Example: room 3001's exit 0 leads to room 3002, so room 3002 gets exit 2 back to 3001. The
    // fix is refused when the target is not a room of this area, is the room itself, or already
    // uses that slot. apply checks the slot again, because two exits may claim it.
    bool declareWayBack(const Finding& f) {
        if (f.kind != RecordKind::Room || !holds(model_.rooms, f.position, f.vnum) || f.exit < 0 ||
            f.exit >= kDirectionCount)
            return false;
        const auto direction = static_cast<std::size_t>(f.exit);
        const Exit& exit = model_.rooms[f.position].exits[direction];
        std::size_t destination = roomOf(model_, exit.toRoom);
        const auto reverse = static_cast<std::size_t>(kReverse[f.exit]);
        if (destination == kNoPosition || destination == f.position ||
            model_.rooms[destination].exits[reverse].inUse())
            return false;
        recorder_.touchRecord(ModelPart::Rooms, static_cast<int>(destination));
        ways_.push_back({f.position, direction, destination, reverse});
        return true;
    }

    bool declareRemoval(const Finding& f) {
        std::optional<Removal> removal = removalOf(model_, f);
        if (!removal)
            return false;
        // A duplicate is the same record with the same equipment line, or any request for a record
        // whose whole reset is already queued.
        auto same = [&](const Removal& r) {
            return r.part == removal->part && r.position == removal->position &&
                   (r.equipment == removal->equipment || r.equipment < 0);
        };
        if (std::any_of(removals_.begin(), removals_.end(), same))
            return false; // the same record twice (a reset naming two missing records)
        if (removal->equipment < 0) {
            // The whole reset goes: its equipment lines go with it.
            std::erase_if(removals_, [&](const Removal& r) {
                return r.part == removal->part && r.position == removal->position;
            });
            recorder_.eraseRecord(removal->part, static_cast<int>(removal->position));
        } else {
            recorder_.touchRecord(removal->part, static_cast<int>(removal->position));
        }
        removals_.push_back(*removal);
        return true;
    }

    // The position is trusted here; declareRemoval checked it against the unchanged model, and the
    // sort in apply keeps it valid.
    void remove(const Removal& r) {
        auto at = [](auto& records, std::size_t position) {
            records.erase(records.begin() + static_cast<std::ptrdiff_t>(position));
        };
        switch (r.part) {
        case ModelPart::MobResets:
            if (r.equipment >= 0)
                at(model_.mobResets[r.position].equipment, static_cast<std::size_t>(r.equipment));
            else
                at(model_.mobResets, r.position);
            break;
        case ModelPart::GroundObjectResets:
            at(model_.groundObjectResets, r.position);
            break;
        case ModelPart::ContainerResets:
            at(model_.containerResets, r.position);
            break;
        case ModelPart::DoorResets:
            at(model_.doorResets, r.position);
            break;
        case ModelPart::RandomExitResets:
            at(model_.randomExitResets, r.position);
            break;
        case ModelPart::Shops:
            at(model_.shops, r.position);
            break;
        case ModelPart::Specials:
            at(model_.specials, r.position);
            break;
        default:
            break;
        }
    }

    EditRecorder& recorder_;
    AreaModel& model_;
    // Pointers into the model's strings and ints, paired with the value to write.
    std::vector<std::pair<std::string*, std::string>> values_;
    std::vector<std::pair<int*, int>> numbers_;
    std::vector<std::size_t> npc_;
    std::vector<WayBack> ways_;
    std::vector<Removal> removals_;
    // Parts and positions of the records already split, with the part stored as an int.
    std::set<std::pair<int, std::size_t>> split_;
};

} // namespace

// The fix's name comes from the rule table; it is empty when the finding has no fix or its rule is
// unknown.
std::string_view fixName(const Finding& finding) {
    if (finding.fix == FixKind::None)
        return {};
    const CheckRule* rule = findCheckRule(finding.rule);
    return rule ? rule->fix : std::string_view();
}

// An empty rule takes the fixable findings of every rule.
std::vector<Finding> fixableFindings(std::span<const Finding> findings, std::string_view rule) {
    std::vector<Finding> out;
    for (const Finding& f : findings)
        if (f.fix != FixKind::None && (rule.empty() || f.rule == rule))
            out.push_back(f);
    return out;
}

// Every finding is declared before anything is applied, so positions are checked against the model
// as it stood. Only splits change records during this loop, and they never move them.
FixOutcome applyFixes(EditRecorder& recorder, std::span<const Finding> findings) {
    Fixer fixer(recorder);
    FixOutcome outcome;
    for (const Finding& f : findings)
        if (fixer.declare(f))
            outcome.applied.push_back(f);
    fixer.apply();
    return outcome;
}

} // namespace area
