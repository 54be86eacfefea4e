#pragma once

#include "core/editing/ModelChange.h"

#include <QObject>
#include <QString>
#include <cstddef>
#include <type_traits>
#include <utility>

class QUndoStack;

namespace area {

struct Session;

// The one funnel for changes to the session's model from the GUI. An edit runs an operation
// under an EditRecorder; when it changed something, it becomes one step of the undo stack and
// `changed` is emitted once. Undo, redo, the modified marker and the save question all rest
// on this stack.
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

    bool canUndo() const;
    bool canRedo() const;
    void undo();
    void redo();

    // True when the model differs from the file as last opened or saved.
    bool isModified() const;
    // The model now matches the file on disk (after a save).
    void markSaved();
    // A fresh area (New, Open): no history, nothing modified.
    void startAfresh();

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

  private:
    friend class EditCommand;
    AreaModel& modelForEditing();
    void commit(const QString& name, ModelChange change);
    void trimHistory();

    Session& session_;
    QUndoStack* stack_;
    std::size_t historyLimit_ = kDefaultHistoryLimit;
    // Steps below this index were forgotten to keep the history within its limit.
    int horizon_ = 0;
};

} // namespace area
