/*
 * Keeps one area's undo history as a QUndoStack of EditCommand steps, each pushed after its edit
 * was already made and holding a ModelChange that replays or reverts it on the session's model.
 * commit pushes the steps, drops the load reports of steps that were undone, and trims the oldest
 * steps beyond a byte limit by moving a horizon that undo will not cross. A linked step is undone
 * or redone in every member document at once, and only when it is the next step in each of them. A
 * map from stack index to load report lets undo and redo of an export put back the report that
 * applied at that point.
 */
#include "gui/base/Document.h"

#include "core/Session.h"

#include <QUndoCommand>
#include <QUndoStack>
#include <iterator>

namespace area {

// One edit on the undo stack. It is pushed after the edit was made, so its first redo does
// nothing.
class EditCommand : public QUndoCommand {
  public:
    // The size is taken once, so historyBytes can sum it cheaply; forget sets it to zero.
    EditCommand(Document& document, const QString& name, ModelChange change,
                std::shared_ptr<LinkedStep> link)
        : QUndoCommand(name), document_(document), change_(std::move(change)),
          bytes_(change_.byteSize()), link_(std::move(link)) {}

    void redo() override {
        // QUndoStack::push calls redo at once, while the change is already in the model, so that
        // first call only clears the flag; every later redo replays the change.
        if (std::exchange(pushed_, false))
            return;
        change_.redo(document_.modelForEditing());
        emit document_.changed(change_.summary(true), true);
    }
    void undo() override {
        change_.undo(document_.modelForEditing());
        // Undo passes false to summary, where redo and commit pass true.
        emit document_.changed(change_.summary(false), true);
    }

    std::size_t bytes() const { return bytes_; }
    const LinkedStep* link() const { return link_.get(); }
    // Drops the records: the step can no longer be undone.
    void forget() {
        // A forgotten step lies below horizon_, which canUndo never crosses, so its records are
        // never needed again.
        change_ = ModelChange();
        bytes_ = 0;
    }

  private:
    Document& document_;
    ModelChange change_;
    std::size_t bytes_;
    std::shared_ptr<LinkedStep> link_;
    bool pushed_ = true;
};

Document::Document(Session& session, QObject* parent)
    : QObject(parent), session_(session), stack_(new QUndoStack(this)) {
    // Clean is the inverse of modified: undoing back to the saved index makes the stack clean and
    // emits modifiedChanged(false).
    connect(stack_, &QUndoStack::cleanChanged, this,
            [this](bool clean) { emit modifiedChanged(!clean); });
    connect(stack_, &QUndoStack::indexChanged, this, &Document::historyChanged);
    connect(stack_, &QUndoStack::undoTextChanged, this, &Document::historyChanged);
    connect(stack_, &QUndoStack::redoTextChanged, this, &Document::historyChanged);
}

Document::~Document() = default;

AreaModel& Document::modelForEditing() {
    return session_.model;
}

void Document::commit(const QString& name, ModelChange change,
                      const std::shared_ptr<LinkedStep>& link, const QString& areaName) {
    // An edit that changed nothing adds no step and emits nothing.
    if (change.empty())
        return;
    // Taken before the change is moved into the command.
    const ChangeSummary summary = change.summary(true);
    if (link)
        link->members.push_back({this, areaName});
    stack_->push(new EditCommand(*this, name, std::move(change), link));
    // A new step ends the steps that were undone, and the reports they brought.
    reportsByStep_.erase(reportsByStep_.lower_bound(stack_->index()), reportsByStep_.end());
    trimHistory();
    emit changed(summary, false);
}

bool Document::canUndo() const {
    // QUndoStack still holds the forgotten steps below horizon_, but they no longer have records,
    // so undo stops there.
    return stack_->canUndo() && stack_->index() > horizon_;
}

bool Document::canRedo() const {
    return stack_->canRedo();
}

const LinkedStep* Document::nextUndoLink() const {
    if (!canUndo())
        return nullptr;
    // The step undone next sits just below the index; the one redone next sits at the index.
    return static_cast<const EditCommand*>(stack_->command(stack_->index() - 1))->link();
}

const LinkedStep* Document::nextRedoLink() const {
    if (!canRedo())
        return nullptr;
    return static_cast<const EditCommand*>(stack_->command(stack_->index()))->link();
}

void Document::undoOwn() {
    stack_->undo();
    // Each own undo or redo moves the load report along with the history.
    followReportToHistory();
}

void Document::redoOwn() {
    stack_->redo();
    followReportToHistory();
}

namespace {

// The member of a linked step whose next step is another one; null when every member is
// ready (or `next` is not linked).
template <class Next> const LinkedStep::Member* blockingMember(const LinkedStep* link, Next next) {
    if (!link)
        return nullptr;
    // A member blocks when its document is gone or its next step is a different one.
    for (const LinkedStep::Member& member : link->members)
        if (!member.document || next(*member.document) != link)
            return &member;
    return nullptr;
}

} // namespace

QString Document::undo() {
    if (!canUndo())
        return {};
    const LinkedStep* link = nextUndoLink();
    if (!link) {
        undoOwn();
        return {};
    }
    // When blocked, nothing changes in any document; the message names the step and the first
    // blocking area.
    if (const LinkedStep::Member* blocking =
            blockingMember(link, [](const Document& d) { return d.nextUndoLink(); }))
        return tr("\"%1\" cannot be undone yet: %2 has newer edits. Undo those first.")
            .arg(stack_->undoText(), blocking->areaName);
    // Copied: undoing a share may end the last owner of the step.
    const std::vector<LinkedStep::Member> members = link->members;
    // Every member undoes its own share, this document included.
    for (const LinkedStep::Member& member : members)
        member.document->undoOwn();
    return {};
}

QString Document::redo() {
    if (!canRedo())
        return {};
    const LinkedStep* link = nextRedoLink();
    if (!link) {
        redoOwn();
        return {};
    }
    if (const LinkedStep::Member* blocking =
            blockingMember(link, [](const Document& d) { return d.nextRedoLink(); }))
        return tr("\"%1\" cannot be redone: %2 has edits made since it was undone.")
            .arg(stack_->redoText(), blocking->areaName);
    const std::vector<LinkedStep::Member> members = link->members;
    for (const LinkedStep::Member& member : members)
        member.document->redoOwn();
    return {};
}

void Document::followReportToHistory() {
    // Finds the last report at or below the index. Example: reports at keys 0 and 4; index 6 uses
    // key 4, index 3 uses key 0.
    const auto after = reportsByStep_.upper_bound(stack_->index());
    if (after == reportsByStep_.begin())
        return;
    const auto step = std::prev(after);
    // Nothing is emitted when the report in force stays the same.
    if (step->first == reportInForce_)
        return;
    reportInForce_ = step->first;
    session_.loadReport = step->second;
    emit loadReportChanged();
}

void Document::forgetExplorerRoom() {
    session_.explorerRoom.clear();
    session_.roomJumpTarget.clear();
}

bool Document::isModified() const {
    return !stack_->isClean();
}

void Document::markSaved() {
    stack_->setClean();
}

void Document::markUnsaved() {
    stack_->resetClean();
}

void Document::startAfresh() {
    horizon_ = 0;
    // The map is seeded with the current session report, which is why installArea sets that report
    // before calling here.
    reportsByStep_ = {{0, session_.loadReport}};
    reportInForce_ = 0;
    stack_->clear();
    stack_->setClean();
    emit historyChanged();
}

void Document::installArea(AreaModel&& area, LoadReport report) {
    AreaModel& model = session_.model;
    model = std::move(area);
    // Records are sorted before anything is selected, so room 0 is the first room in sorted order.
    model.sortByVnumText();
    model.currentRoom = model.rooms.empty() ? -1 : 0;
    model.currentMobile = -1;
    model.currentObject = -1;
    // Before anyone looks at the new area: the check lists what the reader left unread.
    session_.loadReport = std::move(report);
    forgetExplorerRoom();
    startAfresh();
    emit areaReplaced();
}

void Document::installNewArea() {
    session_.model.resetToNew();
    session_.model.currentRoom = -1;
    session_.loadReport = {};
    forgetExplorerRoom();
    startAfresh();
    emit areaReplaced();
}

void Document::replaceArea(const QString& name, AreaModel&& area, LoadReport report) {
    // Set before the edit, so the selection is part of the recorded model and comes back on undo
    // and redo.
    area.currentRoom = area.rooms.empty() ? -1 : 0;
    edit(name, [&](EditRecorder& recorder) {
        recorder.touchModel();
        recorder.model() = std::move(area);
    });
    // The step brings its text's report; undoing it gives back the one before.
    reportInForce_ = stack_->index();
    reportsByStep_[reportInForce_] = report;
    session_.loadReport = std::move(report);
    forgetExplorerRoom();
    emit areaReplaced();
}

std::size_t Document::historyBytes() const {
    std::size_t bytes = 0;
    // Counting starts at the horizon; forgotten steps hold zero bytes anyway.
    for (int i = horizon_; i < stack_->count(); ++i)
        bytes += static_cast<const EditCommand*>(stack_->command(i))->bytes();
    return bytes;
}

void Document::setHistoryLimit(std::size_t bytes) {
    historyLimit_ = bytes;
    trimHistory();
}

void Document::trimHistory() {
    // The step just made always stays, however large.
    while (historyBytes() > historyLimit_ && horizon_ < stack_->index() - 1) {
        // command() only hands out const pointers.
        const_cast<EditCommand*>(static_cast<const EditCommand*>(stack_->command(horizon_)))
            ->forget();
        ++horizon_;
    }
    emit historyChanged();
}

} // namespace area
