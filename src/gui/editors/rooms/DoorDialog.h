#pragma once

#include "core/Session.h"

#include <QDialog>
#include <array>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace area {
class Interaction;
}

namespace area {

struct DoorForm;
enum class DoorButton;

// "Create/edit door": edits the current room's exit in the current direction. exec() returns
// a DoorDialogResult telling the room panel what is left to do (create the room, make the
// way back).
class DoorDialog : public QDialog {
    Q_OBJECT
  public:
    DoorDialog(Session& session, Interaction& interaction, QWidget* parent = nullptr);

    void reject() override; // the close box and Escape: nothing to do afterwards

  private:
    void store(DoorButton button);
    DoorForm readForm() const;

    Session& session_;
    Interaction& interaction_;
    QComboBox* destination_ = nullptr;
    QButtonGroup* doorType_ = nullptr;
    QLineEdit* keywords_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
    QLineEdit* key_ = nullptr;
};

} // namespace area
