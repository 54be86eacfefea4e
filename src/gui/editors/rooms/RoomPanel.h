#pragma once

#include "core/Session.h"
#include "core/editing/RoomEditorState.h"
#include "gui/base/Panel.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace area {

class ChoiceBox;
class DescriptionEditor;
class DoorsGroup;
class FlagCheckBoxes;
class VnumListColumn;

// The room editor: the list of rooms on the left, the selected room's form on the right.
class RoomPanel : public Panel {
    Q_OBJECT
  public:
    explicit RoomPanel(Shell& shell, QWidget* parent = nullptr);
    ~RoomPanel() override;

    // Writes the form into the current room (name, description, sector); flags are written
    // the moment a box is clicked.
    void storeCurrentRoom();
    void storePendingEdits() override { storeCurrentRoom(); }
    void selectRecord(int index) override;

  private:
    void buildLayout();
    void connectControls();
    void selectRoomRow(int row);
    void showCurrentRoom();
    void clearForm();
    void setRoomControlsEnabled(bool enabled);
    void refreshExtrasButton();
    void inform(const QString& text, const QString& caption);

    bool addTypedRoom();
    void addAndEdit();
    void removeSelectedRoom();
    void flagBoxClicked();
    void editDoor();
    void removeDoor();
    void quickExits();
    void editExtraDescriptions();
    void editAlignmentRestrictions();
    void editClassRestrictions();
    void openJumpTarget();
    bool hasCurrentRoom() const;
    RoomEditorState& editorState() const;

    Session& session_;
    VnumListColumn* column_ = nullptr;
    QLineEdit* vnumField_ = nullptr; // the column's
    QPushButton* removeButton_ = nullptr;
    QLabel* roomLabel_ = nullptr;
    QLineEdit* nameField_ = nullptr;
    DescriptionEditor* description_ = nullptr;
    ChoiceBox* sectorBox_ = nullptr;
    FlagCheckBoxes* flagBoxes_ = nullptr;
    DoorsGroup* doors_ = nullptr;
    QPushButton* extrasButton_ = nullptr;
    QPushButton* alignmentButton_ = nullptr;
    QPushButton* classButton_ = nullptr;
};

} // namespace area
