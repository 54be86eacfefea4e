#pragma once

#include <QObject>

class QAction;
class QMenu;

namespace area {

class Document;
class Shell;

// Edit > Undo and Edit > Redo for the shell's document: named after the step they take,
// disabled when there is none. The panel's pending edits are stored first, so what the
// builder typed since is the newest step.
class HistoryActions : public QObject {
    Q_OBJECT

  public:
    HistoryActions(Shell& shell, QMenu* editMenu);

    void undo();
    void redo();
    // The shell shows another document (another area of the world): follow its history.
    void followDocument();

  protected:
    // The panel's text fields have an undo of their own, which would take these keys and
    // undo typing the model already holds (the field showing one name, the area another):
    // in a panel the keys go to the menu, whose Undo stores the typing first.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void refresh();

    Shell& shell_;
    QAction* undo_;
    QAction* redo_;
    QMetaObject::Connection following_;
};

} // namespace area
