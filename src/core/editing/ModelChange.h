#pragma once

#include "core/model/AreaModel.h"
#include "core/model/ModelParts.h"

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace area {

// The model's selection indices, which an undo puts back with the records.
struct Selection {
    int currentRoom = -1;
    int currentMobile = -1;
    int currentObject = -1;
    int currentMobReset = -1;
    int currentGroundObjectReset = -1;
    int currentContainerReset = -1;
    int currentDoorReset = -1;
    int currentRandomExitReset = -1;

    static Selection of(const AreaModel& model);
    void applyTo(AreaModel& model) const;
    bool operator==(const Selection&) const = default;
};

// What one part of the model went through, as list views need to follow it: rows erased
// (positions before the change), rows inserted (positions after it) and rows whose record
// was replaced in place (positions after it). `whole` says the part was replaced entirely.
struct ChangedPart {
    ModelPart part = ModelPart::Rooms;
    bool whole = false;
    std::vector<int> erased;
    std::vector<int> inserted;
    std::vector<int> replaced;
};

// What a change (or its undo) did to the model: every part, or the listed ones.
struct ChangeSummary {
    bool wholeModel = false;
    std::vector<ChangedPart> parts;

    bool touches(ModelPart part) const;
};

// One part's share of a change; undo and redo move the model between its two states.
class PartChange {
  public:
    virtual ~PartChange() = default;
    virtual void redo(AreaModel& model) const = 0;
    virtual void undo(AreaModel& model) const = 0;
    virtual std::size_t byteSize() const = 0;
    virtual ChangedPart summary(bool forward) const = 0;
};

// The record of one edit: the records it touched as they were and as they became, and the
// selection before and after. Its memory grows with what the edit touched, not with the area.
class ModelChange {
  public:
    ModelChange() = default;
    ModelChange(std::vector<std::unique_ptr<PartChange>> parts, Selection before, Selection after);
    ModelChange(ModelChange&&) noexcept = default;
    ModelChange& operator=(ModelChange&&) noexcept = default;

    // True when the edit changed no record (a store of an unchanged form, a refused add).
    bool empty() const { return parts_.empty(); }

    void redo(AreaModel& model) const;
    void undo(AreaModel& model) const;

    // Bytes held by this record, strings and sub-records included.
    std::size_t byteSize() const;
    ChangeSummary summary(bool forward) const;

  private:
    std::vector<std::unique_ptr<PartChange>> parts_;
    Selection before_;
    Selection after_;
};

class PartRecorder;

// Watches one edit. Before the operation runs, say what it may touch: a record (kept as it
// was), a record it will erase, a whole part or the whole model; after it ran, say where it
// inserted records. finish() compares what was kept with the model and returns the change;
// an operation that changed nothing gives an empty change.
class EditRecorder {
  public:
    explicit EditRecorder(AreaModel& model);
    ~EditRecorder();
    EditRecorder(const EditRecorder&) = delete;
    EditRecorder& operator=(const EditRecorder&) = delete;

    AreaModel& model() { return model_; }

    // Before the operation: record `index` of `part` may change (ignored when out of range).
    void touchRecord(ModelPart part, int index);
    // Before the operation: record `index` of `part` is about to be erased.
    void eraseRecord(ModelPart part, int index);
    // After the operation: a record was inserted and now stands at `index`.
    void insertedRecord(ModelPart part, int index);
    // Before the operation: anything in `part` may change (header records: always so).
    void touchPart(ModelPart part);
    // Before the operation: anything may change (whole-area replacements).
    void touchModel();

    ModelChange finish();

  private:
    PartRecorder& recorderFor(ModelPart part);

    AreaModel& model_;
    Selection before_;
    std::unique_ptr<AreaModel> wholeBefore_;
    std::vector<std::unique_ptr<PartRecorder>> parts_;
    std::array<std::size_t, kPartCount> sizesBefore_{};
};

// Bytes a record holds: its own size plus the text and sub-records it owns.
std::size_t byteSizeOf(const Room& room);
std::size_t byteSizeOf(const AreaModel& model);

} // namespace area
