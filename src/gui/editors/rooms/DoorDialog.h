#pragma once

#include "core/editing/DoorEditing.h"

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

// "Create/edit door": shows the current room's exit in the current direction. A store button
// whose form is sound accepts the dialog; the room panel then stores form() as button()
// asks, as one edit. Cancel, Escape and the close box reject it.
class DoorDialog : public QDialog {
    Q_OBJECT
  public:
    DoorDialog(const AreaModel& model, const RoomEditorState& state, Interaction& interaction,
               QWidget* parent = nullptr);

    DoorForm form() const { return form_; }
    DoorButton button() const { return button_; }

  private:
    void store(DoorButton button);
    DoorForm readForm() const;

    Interaction& interaction_;
    DoorForm form_;
    DoorButton button_ = DoorButton::OneWay;
    QComboBox* destination_ = nullptr;
    QButtonGroup* doorType_ = nullptr;
    QLineEdit* keywords_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
    QLineEdit* key_ = nullptr;
};

} // namespace area
