#pragma once

#include "core/editing/ModelChange.h"
#include "core/format/LoadReport.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstddef>
#include <map>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

class QUndoStack;

namespace area {

struct Session;
class Document;

// One change made in several documents (a world change touching several areas): each holds
// its own share as a step, and the shares are undone and redone together.
struct LinkedStep {
    struct Member {
        QPointer<Document> document;
        QString areaName;
    };
    std::vector<Member> members;
};

// One open area: the session's model, the one funnel for its changes from the GUI, and its
// undo history. An edit runs an operation under an EditRecorder; when it changed something,
// it becomes one step of the undo stack and `changed` is emitted once. Undo, redo, the
// modified marker and the save question all rest on this stack. Where the area is stored
// lives beside it, in AreaFile. A document holds no global state: several can exist side
// by side, each on a session of its own.
class Document : public QObject {
    Q_OBJECT

  public:
    explicit Document(Session& session, QObject* parent = nullptr);
    ~Document() override;

    Session& session() const { return session_; }
    QUndoStack* undoStack() const { return stack_; }

    // Runs `operation(recorder)`, which declares on the recorder what it may touch, changes
    // the model (through a core operation) and returns that operation's outcome, which edit
    // returns. `name` is what "Undo <name>" shows.
    template <class Operation> decltype(auto) edit(const QString& name, Operation&& operation) {
        EditRecorder recorder(modelForEditing());
        if constexpr (std::is_void_v<std::invoke_result_t<Operation, EditRecorder&>>) {
            std::forward<Operation>(operation)(recorder);
            commit(name, recorder.finish());
        } else {
            auto outcome = std::forward<Operation>(operation)(recorder);
            commit(name, recorder.finish());
            return outcome;
        }
    }

    // The same, as this document's share of a change made in several documents at once:
    // undoing or redoing the share in any of them takes every share with it.
    template <class Operation>
    decltype(auto) editLinked(const QString& name, const std::shared_ptr<LinkedStep>& link,
                              const QString& areaName, Operation&& operation) {
        EditRecorder recorder(modelForEditing());
        auto outcome = std::forward<Operation>(operation)(recorder);
        commit(name, recorder.finish(), link, areaName);
        return outcome;
    }

    bool canUndo() const;
    bool canRedo() const;
    // Undo and redo. A linked step goes in every document holding a share of it, and only
    // while it is the next step in each; otherwise nothing changes and the message says
    // which area has newer edits. Empty when done (or when there is nothing to do).
    QString undo();
    QString redo();

    // True when the model differs from the file as last opened or saved.
    bool isModified() const;
    // The model now matches the file on disk (after a save).
    void markSaved();
    // The model matches no file (an area converted from another game's): it counts as
    // modified until it is saved, whatever is undone.
    void markUnsaved();
    // A fresh area (New, Open): no history, nothing modified.
    void startAfresh();

    // Installing an area: a whole area takes the model's place, with a fresh history, and
    // `areaReplaced` follows. `area` was just read from a file; `report` is what the reader
    // kept unread. Its records are sorted and its first room (if any) is selected.
    void installArea(AreaModel&& area, LoadReport report);
    // The same for File > New: the placeholder area, nothing selected, nothing unread.
    void installNewArea();
    // The text editor's export: `area` replaces the model as one undoable step `name`.
    void replaceArea(const QString& name, AreaModel&& area, LoadReport report);

    // Bytes the undo history holds; the oldest steps are forgotten beyond the limit.
    std::size_t historyBytes() const;
    void setHistoryLimit(std::size_t bytes);

    static constexpr std::size_t kDefaultHistoryLimit = 256u * 1024 * 1024;

  signals:
    // The model changed. `byHistory` is true for undo and redo, whose change no panel made.
    void changed(const area::ChangeSummary& summary, bool byHistory);
    void modifiedChanged(bool modified);
    // Undo or redo became possible or impossible, or their names changed.
    void historyChanged();
    // Another area took the model's place (New, Open, the text editor's export): every
    // index into the old one is void. Whoever shows records shows the new area afresh and
    // stores nothing from forms filled from the old one.
    void areaReplaced();
    // Undo or redo of an export put the load report of the area now shown back in force.
    void loadReportChanged();

  private:
    friend class EditCommand;
    AreaModel& modelForEditing();
    void commit(const QString& name, ModelChange change,
                const std::shared_ptr<LinkedStep>& link = nullptr, const QString& areaName = {});
    // The linked step this document would undo (redo) next, or null.
    const LinkedStep* nextUndoLink() const;
    const LinkedStep* nextRedoLink() const;
    void undoOwn();
    void redoOwn();
    void trimHistory();
    // The new area starts the Explorer in its first room.
    void forgetExplorerRoom();
    void followReportToHistory();

    Session& session_;
    QUndoStack* stack_;
    std::size_t historyLimit_ = kDefaultHistoryLimit;
    // Steps below this index were forgotten to keep the history within its limit.
    int horizon_ = 0;
    // The load report each point of the history stands on, by undo index: the installed
    // area's at 0, an export's at the index after its step.
    std::map<int, LoadReport> reportsByStep_;
    int reportInForce_ = 0;
};

} // namespace area
