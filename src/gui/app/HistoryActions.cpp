/*
 * Adds Undo and Redo to the Edit menu, runs them on the shell's current document, and keeps their
 * text and enabled state in step with that document's history. followDocument drops the previous
 * connection and follows whichever document the shell holds at that moment. An application-wide
 * event filter keeps widgets inside the current panel from taking the Undo and Redo shortcuts, so
 * the keys reach these actions.
 */
#include "gui/app/HistoryActions.h"

#include "gui/base/Document.h"
#include "gui/base/Interaction.h"
#include "gui/base/Panel.h"
#include "gui/base/Shell.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QUndoStack>

namespace area {

HistoryActions::HistoryActions(Shell& shell, QMenu* editMenu)
    : QObject(editMenu), shell_(shell), undo_(editMenu->addAction(QStringLiteral("Undo"))),
      redo_(editMenu->addAction(QStringLiteral("Redo"))) {
    undo_->setObjectName(QStringLiteral("actionUndo"));
    undo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(undo_, &QAction::triggered, this, &HistoryActions::undo);
    redo_->setObjectName(QStringLiteral("actionRedo"));
    redo_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(redo_, &QAction::triggered, this, &HistoryActions::redo);
    followDocument();
    // Installed on the application, so shortcut overrides from every widget pass through
    // eventFilter.
    qApp->installEventFilter(this);
}

void HistoryActions::followDocument() {
    disconnect(following_);
    following_ =
        connect(&shell_.document(), &Document::historyChanged, this, &HistoryActions::refresh);
    refresh();
}

bool HistoryActions::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    const Panel* panel = shell_.currentPanel();
    // Only widgets inside the current panel are held back; editors elsewhere keep their own
    // handling of the keys.
    if (!widget || !panel || !panel->isAncestorOf(widget))
        return false;
    const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
    // Every shortcut of both actions is compared, so Ctrl+Shift+Z and Ctrl+Y both reach Redo.
    for (const QAction* action : {undo_, redo_})
        for (const QKeySequence& keys : action->shortcuts())
            if (keys == pressed)
                return true; // not accepted: the shortcut goes to the menu
    return false;
}

void HistoryActions::undo() {
    // What the builder typed since the last store is the newest edit: it goes first.
    shell_.storePendingEdits();
    // An empty text means the undo ran; any other text is the reason it did not.
    const QString refusal = shell_.document().undo();
    if (!refusal.isEmpty())
        shell_.interaction().message(refusal, QStringLiteral("Undo"));
}

void HistoryActions::redo() {
    shell_.storePendingEdits();
    const QString refusal = shell_.document().redo();
    if (!refusal.isEmpty())
        shell_.interaction().message(refusal, QStringLiteral("Redo"));
}

void HistoryActions::refresh() {
    const Document& document = shell_.document();
    const QUndoStack* stack = document.undoStack();
    undo_->setEnabled(document.canUndo());
    // The stack gives the text of the command next in line, so the item reads "Undo" followed by
    // that text, and plain "Undo" when nothing can be undone.
    undo_->setText(document.canUndo() ? QStringLiteral("Undo %1").arg(stack->undoText())
                                      : QStringLiteral("Undo"));
    redo_->setEnabled(document.canRedo());
    redo_->setText(document.canRedo() ? QStringLiteral("Redo %1").arg(stack->redoText())
                                      : QStringLiteral("Redo"));
}

} // namespace area
