/*
 * Records an edit of an AreaModel as an undoable change and estimates the memory such records
 * hold. EditRecorder creates one PartRecorder per model part the first time that part is named;
 * callers must declare touched or erased records before the operation runs and inserted positions
 * after it. finish() compares the kept copies with the model and builds RecordsChange,
 * WholePartChange or WholeModelChange objects, wrapped in a ModelChange with the selection before
 * and after. The heap overloads walk records field by field to sum owned bytes for byteSize.
 */
#include "core/editing/ModelChange.h"

#include <algorithm>
#include <map>
#include <set>
#include <type_traits>
#include <utility>

namespace area {

// ---- bytes held --------------------------------------------------------------------------

namespace {

// A string counts capacity plus one for the terminator only when its capacity exceeds that of an
// empty string, so text held in the object's own buffer adds 0 beyond sizeof.
std::size_t heap(const std::string& text) {
    // Short texts live inside the string object itself.
    return text.capacity() > std::string().capacity() ? text.capacity() + 1 : 0;
}
// Plain numbers own no memory outside the record that holds them.
template <class Number>
requires std::is_arithmetic_v<Number> std::size_t heap(Number) {
    return 0;
}
// Declared ahead because the vector, array and record overloads call one another; each needs every
// overload in view.
std::size_t heap(const AreaHeader& r);
std::size_t heap(const AreaData& r);
std::size_t heap(const HelpEntry& r);
std::size_t heap(const Mobile& r);
std::size_t heap(const ExtraDescription& r);
std::size_t heap(const Apply& r);
std::size_t heap(const Object& r);
std::size_t heap(const Exit& r);
std::size_t heap(const ExitSlots& r);
std::size_t heap(const Room& r);
std::size_t heap(const EquipReset& r);
std::size_t heap(const MobReset& r);
std::size_t heap(const GroundObjectReset& r);
std::size_t heap(const DoorReset& r);
std::size_t heap(const RandomExitReset& r);
std::size_t heap(const Shop& r);
std::size_t heap(const Special& r);
std::size_t heap(const AreaModel& m);

// The whole allocated buffer is counted, unused slots included. Three records in a capacity-4
// vector count 4 * sizeof(T) plus the three records' own text.
template <class T> std::size_t heap(const std::vector<T>& records) {
    std::size_t bytes = records.capacity() * sizeof(T);
    for (const T& record : records)
        bytes += heap(record);
    return bytes;
}
// Array elements sit inside the owner, so only what each element owns elsewhere is added.
template <class T, std::size_t N> std::size_t heap(const std::array<T, N>& items) {
    std::size_t bytes = 0;
    for (const T& item : items)
        bytes += heap(item);
    return bytes;
}
template <class... Fields> std::size_t heapOf(const Fields&... fields) {
    // The trailing zero gives 0 for an empty field list and fixes the sum's type as size_t.
    return (heap(fields) + ... + std::size_t{0});
}

std::size_t heap(const AreaHeader& r) {
    return heapOf(r.levelRange, r.creator, r.name);
}
std::size_t heap(const AreaData& r) {
    return heapOf(r.planeNumber, r.areaFlags, r.dumpRoom, r.jailRoom, r.deathRow, r.executioner,
                  r.justiceFactor, r.seekerCondition, r.seekerCommand, r.seekerMob, r.seekerRoom,
                  r.seekerText);
}
std::size_t heap(const HelpEntry& r) {
    return heapOf(r.level, r.keywords, r.text);
}
std::size_t heap(const Mobile& r) {
    return heapOf(r.vnum, r.keywords, r.shortDescription, r.longDescription, r.description,
                  r.actFlags, r.affectFlags, r.alignment, r.level, r.sex, r.legendTeam,
                  r.spawnCondition, r.spawnType, r.spawnVnum, r.spawnRoom, r.spawnMessage);
}
std::size_t heap(const ExtraDescription& r) {
    return heapOf(r.keywords, r.description);
}
std::size_t heap(const Apply& r) {
    return heapOf(r.location, r.modifier);
}
std::size_t heap(const Object& r) {
    return heapOf(r.vnum, r.keywords, r.shortDescription, r.longDescription, r.actionDescription,
                  r.itemType, r.extraFlags, r.wearFlags, r.values, r.weight, r.worth, r.quality,
                  r.extraDescriptions, r.applies);
}
std::size_t heap(const Exit& r) {
    return heapOf(r.description, r.keywords, r.lockState, r.keyVnum, r.toRoom);
}
std::size_t heap(const ExitSlots& r) {
    // Exits equal to a default Exit add nothing. Every other exit adds its own size plus its text.
    std::size_t bytes = 0;
    for (const Exit& exit : r)
        if (!(exit == Exit{}))
            bytes += sizeof(Exit) + heap(exit);
    return bytes;
}
std::size_t heap(const Room& r) {
    return heapOf(r.vnum, r.name, r.description, r.roomFlags, r.sector, r.exits,
                  r.extraDescriptions, r.alignmentRestriction, r.classRestriction);
}
std::size_t heap(const EquipReset& r) {
    return heapOf(r.objVnum, r.limit, r.wearLocation);
}
std::size_t heap(const MobReset& r) {
    return heapOf(r.mobVnum, r.limit, r.roomVnum, r.comment, r.equipment);
}
std::size_t heap(const GroundObjectReset& r) {
    return heapOf(r.objVnum, r.targetVnum, r.anchorMobVnum, r.comment);
}
std::size_t heap(const DoorReset& r) {
    return heapOf(r.roomVnum, r.door, r.state, r.comment);
}
std::size_t heap(const RandomExitReset& r) {
    return heapOf(r.roomVnum, r.exitCount, r.comment);
}
std::size_t heap(const Shop& r) {
    return heapOf(r.keeperVnum, r.buyTypes, r.profitBuy, r.profitSell, r.openHour, r.closeHour);
}
std::size_t heap(const Special& r) {
    return heapOf(r.mobVnum, r.specName);
}

// The value's own size plus everything it owns outside itself; byteSizeOf uses this for a room or
// a whole model.
template <class T> std::size_t bytesOf(const T& value) {
    return sizeof(T) + heap(value);
}

std::size_t heap(const AreaModel& m) {
    std::size_t bytes = 0;
    // Sums the owned bytes of each member that forEachPartMember hands over.
    forEachPartMember([&](ModelPart, auto member) { bytes += heap(m.*member); });
    return bytes;
}

// Everything an area writes, without its selection: the records and what the reader kept
// unread (an export that only drops a kept section is a change the builder can undo).
bool sameContent(const AreaModel& a, const AreaModel& b) {
    // finish() uses this for whole-model edits: content equal to the copy yields no change, even
    // if only the selection moved.
    return samePartsOf(a, b) && a.keptSections == b.keptSections &&
           a.keptMobiles == b.keptMobiles && a.keptObjects == b.keptObjects &&
           a.keptRooms == b.keptRooms && a.unreadAreaDataLines == b.unreadAreaDataLines &&
           a.unreadResetLines == b.unreadResetLines && a.unreadShopLines == b.unreadShopLines &&
           a.unreadSpecialLines == b.unreadSpecialLines && a.fileSections == b.fileSections;
}

// Calls `act` with the AreaModel member pointer that belongs to `part`.
template <class Act> void withMember(ModelPart part, Act&& act) {
    withPartMember(part, std::forward<Act>(act));
}

// Tells record sequences apart from single values, so a part gets either a RecordsRecorder or a
// WholePartRecorder.
template <class T> struct IsVector : std::false_type {};
template <class T> struct IsVector<std::vector<T>> : std::true_type {};

// ---- part changes ------------------------------------------------------------------------

// A part replaced as a whole: both states kept.
template <class Value> class WholePartChange : public PartChange {
  public:
    // Holds full copies of both states; redo and undo just assign one of them back to the member.
    WholePartChange(ModelPart part, Value AreaModel::*member, Value before, Value after)
        : part_(part), member_(member), before_(std::move(before)), after_(std::move(after)) {}
    void redo(AreaModel& model) const override { model.*member_ = after_; }
    void undo(AreaModel& model) const override { model.*member_ = before_; }
    std::size_t byteSize() const override { return sizeof(*this) + heap(before_) + heap(after_); }
    // Reports the part as replaced entirely, with no row positions, in both directions.
    ChangedPart summary(bool) const override { return {part_, true, {}, {}, {}}; }

  private:
    ModelPart part_;
    Value AreaModel::*member_;
    Value before_;
    Value after_;
};

// Records of a sequence replaced, erased and inserted. Replacements and erasures are placed
// by their positions before the change, insertions by their positions after it.
template <class T> class RecordsChange : public PartChange {
  public:
    // One record changed in place: its index before and after the change, with both states of the
    // record.
    struct Replaced {
        int before;
        int after;
        T old;
        T now;
    };
    using Placed = std::pair<int, T>;

    RecordsChange(ModelPart part, std::vector<T> AreaModel::*member, std::vector<Replaced> replaced,
                  std::vector<Placed> erased, std::vector<Placed> inserted)
        : part_(part), member_(member), replaced_(std::move(replaced)), erased_(std::move(erased)),
          inserted_(std::move(inserted)) {}

    // Replacements go first, while the before-positions still hold. Erasures then run from the
    // highest index down, because erased_ is ascending. For [A,B,C,D] with 1 and 3 erased:
    // removing 3 then 1 leaves [A,C]; removing 1 first would shift D to 2. Insertions go in
    // ascending after-order, so each lands at its final index.
    void redo(AreaModel& model) const override {
        std::vector<T>& records = model.*member_;
        for (const Replaced& r : replaced_)
            records[r.before] = r.now;
        for (auto it = erased_.rbegin(); it != erased_.rend(); ++it)
            records.erase(records.begin() + it->first);
        for (const Placed& p : inserted_)
            records.insert(records.begin() + p.first, p.second);
    }
    // The exact mirror of redo. Inserted rows come out from the highest index down, erased rows go
    // back in ascending before-order, and the old records are restored at their before-positions.
    void undo(AreaModel& model) const override {
        std::vector<T>& records = model.*member_;
        for (auto it = inserted_.rbegin(); it != inserted_.rend(); ++it)
            records.erase(records.begin() + it->first);
        for (const Placed& p : erased_)
            records.insert(records.begin() + p.first, p.second);
        for (const Replaced& r : replaced_)
            records[r.before] = r.old;
    }
    std::size_t byteSize() const override {
        std::size_t bytes = sizeof(*this);
        for (const Replaced& r : replaced_)
            bytes += sizeof(Replaced) + heap(r.old) + heap(r.now);
        for (const auto* placed : {&erased_, &inserted_})
            for (const Placed& p : *placed)
                bytes += sizeof(Placed) + heap(p.second);
        return bytes;
    }
    // Undo swaps the roles: erasures are reported as insertions and insertions as erasures.
    // Replaced rows use after-positions forward and before-positions backward, matching the model
    // that results.
    ChangedPart summary(bool forward) const override {
        ChangedPart changed{part_, false, {}, {}, {}};
        for (const Placed& p : erased_)
            (forward ? changed.erased : changed.inserted).push_back(p.first);
        for (const Placed& p : inserted_)
            (forward ? changed.inserted : changed.erased).push_back(p.first);
        for (const Replaced& r : replaced_)
            changed.replaced.push_back(forward ? r.after : r.before);
        return changed;
    }

  private:
    ModelPart part_;
    std::vector<T> AreaModel::*member_;
    std::vector<Replaced> replaced_;
    std::vector<Placed> erased_;
    std::vector<Placed> inserted_;
};

// The whole area replaced (an import of the text editor's text).
class WholeModelChange : public PartChange {
  public:
    // Keeps two complete copies of the area, so its byteSize grows with the whole area.
    WholeModelChange(AreaModel before, AreaModel after)
        : before_(std::move(before)), after_(std::move(after)) {}
    void redo(AreaModel& model) const override { model = after_; }
    void undo(AreaModel& model) const override { model = before_; }
    std::size_t byteSize() const override { return sizeof(*this) + heap(before_) + heap(after_); }
    // The part field carries no meaning here. ModelChange::summary detects this class and sets
    // wholeModel instead of listing a part.
    ChangedPart summary(bool) const override { return {ModelPart::Rooms, true, {}, {}, {}}; }

  private:
    AreaModel before_;
    AreaModel after_;
};

} // namespace

std::size_t byteSizeOf(const Room& room) {
    return bytesOf(room);
}

std::size_t byteSizeOf(const AreaModel& model) {
    return bytesOf(model);
}

// ---- selection and summary ---------------------------------------------------------------

Selection Selection::of(const AreaModel& m) {
    return {m.currentRoom,
            m.currentMobile,
            m.currentObject,
            m.currentMobReset,
            m.currentGroundObjectReset,
            m.currentContainerReset,
            m.currentDoorReset,
            m.currentRandomExitReset};
}

void Selection::applyTo(AreaModel& m) const {
    m.currentRoom = currentRoom;
    m.currentMobile = currentMobile;
    m.currentObject = currentObject;
    m.currentMobReset = currentMobReset;
    m.currentGroundObjectReset = currentGroundObjectReset;
    m.currentContainerReset = currentContainerReset;
    m.currentDoorReset = currentDoorReset;
    m.currentRandomExitReset = currentRandomExitReset;
}

// A whole-model change touches every part.
bool ChangeSummary::touches(ModelPart part) const {
    return wholeModel || std::any_of(parts.begin(), parts.end(),
                                     [part](const ChangedPart& p) { return p.part == part; });
}

// ---- the change --------------------------------------------------------------------------

ModelChange::ModelChange(std::vector<std::unique_ptr<PartChange>> parts, Selection before,
                         Selection after)
    : parts_(std::move(parts)), before_(before), after_(after) {}

// The selection is applied after the parts, because a WholeModelChange assigns the whole model,
// current indices included.
void ModelChange::redo(AreaModel& model) const {
    for (const auto& part : parts_)
        part->redo(model);
    after_.applyTo(model);
}

// Parts are undone in reverse order, so each finds the model in the state its own redo left it.
void ModelChange::undo(AreaModel& model) const {
    for (auto it = parts_.rbegin(); it != parts_.rend(); ++it)
        (*it)->undo(model);
    before_.applyTo(model);
}

std::size_t ModelChange::byteSize() const {
    // Counts the buffer of part pointers at its capacity, then what each part holds.
    std::size_t bytes = sizeof(*this) + parts_.capacity() * sizeof(parts_[0]);
    for (const auto& part : parts_)
        bytes += part->byteSize();
    return bytes;
}

ChangeSummary ModelChange::summary(bool forward) const {
    ChangeSummary summary;
    for (const auto& part : parts_) {
        // The whole-model change becomes the wholeModel flag rather than an entry in parts.
        if (dynamic_cast<const WholeModelChange*>(part.get()))
            summary.wholeModel = true;
        else
            summary.parts.push_back(part->summary(forward));
    }
    return summary;
}

// ---- the recorder ------------------------------------------------------------------------

class PartRecorder {
  public:
    virtual ~PartRecorder() = default;
    // Called before the operation: `index` is a position in the part as it then stands.
    virtual void touchRecord(const AreaModel& model, int index) = 0;
    virtual void eraseRecord(const AreaModel& model, int index) = 0;
    // Called after the operation: `index` is where the new record now stands.
    virtual void insertedRecord(int index) = 0;
    virtual void touchAll(const AreaModel& model) = 0;
    virtual std::unique_ptr<PartChange> finish(const AreaModel& model) = 0;
};

namespace {

template <class Value> class WholePartRecorder : public PartRecorder {
  public:
    // The value is copied when the recorder is made, so it must be made before the operation
    // changes the part. Record-level calls are ignored because the whole value is compared.
    WholePartRecorder(ModelPart part, Value AreaModel::*member, const AreaModel& model)
        : part_(part), member_(member), before_(model.*member) {}
    void touchRecord(const AreaModel&, int) override {}
    void eraseRecord(const AreaModel&, int) override {}
    void insertedRecord(int) override {}
    void touchAll(const AreaModel&) override {}
    // An unchanged value gives nullptr, and the part then drops out of the change.
    std::unique_ptr<PartChange> finish(const AreaModel& model) override {
        if (model.*member_ == before_)
            return nullptr;
        return std::make_unique<WholePartChange<Value>>(part_, member_, std::move(before_),
                                                        model.*member_);
    }

  private:
    ModelPart part_;
    Value AreaModel::*member_;
    Value before_;
};

template <class T> class RecordsRecorder : public PartRecorder {
  public:
    // sizeBefore comes from the EditRecorder's constructor, not the model, because this recorder
    // may be created after records were already inserted.
    RecordsRecorder(ModelPart part, std::vector<T> AreaModel::*member, std::size_t sizeBefore)
        : part_(part), member_(member), sizeBefore_(sizeBefore) {}

    // try_emplace keeps only the first copy, so a record touched twice keeps its state from before
    // the edit. Out-of-range indices, and any call after touchAll, are ignored.
    void touchRecord(const AreaModel& model, int index) override {
        if (whole_ || index < 0 || index >= static_cast<int>((model.*member_).size()))
            return;
        kept_.try_emplace(index, (model.*member_)[index]);
    }
    // The record's copy is taken now, while it still exists, and is what undo puts back.
    void eraseRecord(const AreaModel& model, int index) override {
        if (whole_ || index < 0 || index >= static_cast<int>((model.*member_).size()))
            return;
        touchRecord(model, index);
        erased_.insert(index);
    }
    void insertedRecord(int index) override {
        if (!whole_)
            inserted_.push_back(index);
    }
    // From here on the part is compared as a whole. The vector copy is taken at the first
    // touchAll, and record-level bookkeeping made earlier is no longer used by finish.
    void touchAll(const AreaModel& model) override {
        if (!whole_)
            whole_ = std::make_unique<WholePartRecorder<std::vector<T>>>(part_, member_, model);
    }

    std::unique_ptr<PartChange> finish(const AreaModel& model) override {
        if (whole_)
            return whole_->finish(model);
        const std::vector<T>& records = model.*member_;
        // The declared counts must add up. With 5 records before, one erased and two inserted, the
        // part must hold 6; otherwise the edit is rejected with a logic_error rather than stored
        // as a wrong change.
        if (records.size() != sizeBefore_ - erased_.size() + inserted_.size())
            throw std::logic_error("an edit inserted or erased records it did not declare");
        // Sorted so that redo inserts in ascending order and positionAfter can walk the list in
        // order.
        std::sort(inserted_.begin(), inserted_.end());

        using Change = RecordsChange<T>;
        std::vector<typename Change::Replaced> replaced;
        std::vector<typename Change::Placed> erased;
        // The map iterates in ascending before-index, so `erased` comes out ascending, as redo and
        // undo require. A touched record equal to its copy is left out of `replaced`.
        for (auto& [before, old] : kept_) {
            if (erased_.count(before)) {
                erased.emplace_back(before, std::move(old));
                continue;
            }
            const int after = positionAfter(before);
            if (!(records[after] == old))
                replaced.push_back({before, after, std::move(old), records[after]});
        }
        std::vector<typename Change::Placed> inserted;
        // Inserted records are copied from the model as they stand at finish.
        for (int index : inserted_)
            inserted.emplace_back(index, records[index]);
        // Nothing differs, so this part contributes no change.
        if (replaced.empty() && erased.empty() && inserted.empty())
            return nullptr;
        return std::make_unique<Change>(part_, member_, std::move(replaced), std::move(erased),
                                        std::move(inserted));
    }

  private:
    // Where the record that stood at `before` stands once the erasures and insertions are done.
    int positionAfter(int before) const {
        // First subtract the erased indices below `before`, then add one for each sorted insertion
        // at or below the running position. For before 4, erased {1,2} and inserted {0,3}: 4 - 2 =
        // 2, insertion 0 gives 3, insertion 3 gives 4.
        int position =
            before - static_cast<int>(std::distance(erased_.begin(), erased_.lower_bound(before)));
        for (int index : inserted_)
            if (index <= position)
                ++position;
        return position;
    }

    ModelPart part_;
    std::vector<T> AreaModel::*member_;
    std::size_t sizeBefore_;
    // Copies of touched records keyed by before-index; erased records are kept here too.
    std::map<int, T> kept_;
    std::set<int> erased_;
    std::vector<int> inserted_;
    // Set by touchAll; once set, every other call and finish go to it.
    std::unique_ptr<PartRecorder> whole_;
};

} // namespace

// Sizes are taken for every sequence part now, since the recorder for a part may first be
// requested after the operation inserted into it.
EditRecorder::EditRecorder(AreaModel& model)
    : model_(model), before_(Selection::of(model)), parts_(kPartCount) {
    // A part's recorder may first be asked for after the operation inserted into it.
    for (std::size_t part = 0; part < kPartCount; ++part)
        withMember(static_cast<ModelPart>(part), [&](auto member) {
            using Value = std::remove_cvref_t<decltype(model_.*member)>;
            if constexpr (IsVector<Value>::value)
                sizesBefore_[part] = (model_.*member).size();
        });
}

EditRecorder::~EditRecorder() = default;

// Vector parts get a RecordsRecorder. Any other part gets a WholePartRecorder that copies its
// value now, so the first call naming such a part must come before the operation.
PartRecorder& EditRecorder::recorderFor(ModelPart part) {
    auto& slot = parts_[static_cast<std::size_t>(part)];
    if (!slot) {
        withMember(part, [&](auto member) {
            using Value = std::remove_cvref_t<decltype(model_.*member)>;
            if constexpr (IsVector<Value>::value)
                slot = std::make_unique<RecordsRecorder<typename Value::value_type>>(
                    part, member, sizesBefore_[static_cast<std::size_t>(part)]);
            else
                slot = std::make_unique<WholePartRecorder<Value>>(part, member, model_);
        });
    }
    return *slot;
}

void EditRecorder::touchRecord(ModelPart part, int index) {
    recorderFor(part).touchRecord(model_, index);
}

void EditRecorder::eraseRecord(ModelPart part, int index) {
    recorderFor(part).eraseRecord(model_, index);
}

void EditRecorder::insertedRecord(ModelPart part, int index) {
    recorderFor(part).insertedRecord(index);
}

void EditRecorder::touchPart(ModelPart part) {
    recorderFor(part).touchAll(model_);
}

void EditRecorder::touchModel() {
    // Only the first call copies the model; later calls keep that earlier state.
    if (!wholeBefore_)
        wholeBefore_ = std::make_unique<AreaModel>(model_);
}

ModelChange EditRecorder::finish() {
    std::vector<std::unique_ptr<PartChange>> changes;
    // A whole-model copy takes precedence, and the per-part recorders are then not consulted.
    if (wholeBefore_) {
        if (!sameContent(*wholeBefore_, model_))
            changes.push_back(std::make_unique<WholeModelChange>(std::move(*wholeBefore_), model_));
    } else {
        for (auto& recorder : parts_)
            if (recorder)
                if (auto change = recorder->finish(model_))
                    changes.push_back(std::move(change));
    }
    // Drops the whole copy and all part recorders; before_ and sizesBefore_ still hold their
    // values from construction.
    wholeBefore_.reset();
    parts_.clear();
    parts_.resize(kPartCount);
    return ModelChange(std::move(changes), before_, Selection::of(model_));
}

} // namespace area
