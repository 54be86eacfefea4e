#pragma once

#include "core/Session.h"
#include "gui/app/Panel.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace area {

class DoorsGroup;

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
    void fillList();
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
    void formatDescription(int spacing);
    void setWrap(bool on);
    void editDoor();
    void removeDoor();
    void quickExits();
    void editExtraDescriptions();
    void editAlignmentRestrictions();
    void editClassRestrictions();
    void openJumpTarget();
    bool hasCurrentRoom() const;

    Session& session_;
    QLineEdit* vnumField_ = nullptr;
    QPushButton* addEditButton_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QListWidget* roomList_ = nullptr;
    QPushButton* removeButton_ = nullptr;
    QLabel* roomLabel_ = nullptr;
    QLineEdit* nameField_ = nullptr;
    QPlainTextEdit* descriptionField_ = nullptr;
    QPushButton* format2Button_ = nullptr;
    QPushButton* format1Button_ = nullptr;
    QPushButton* wrapOnButton_ = nullptr;
    QPushButton* wrapOffButton_ = nullptr;
    QComboBox* sectorBox_ = nullptr;
    std::vector<QCheckBox*> flagBoxes_;
    DoorsGroup* doors_ = nullptr;
    QPushButton* extrasButton_ = nullptr;
    QPushButton* alignmentButton_ = nullptr;
    QPushButton* classButton_ = nullptr;
};

} // namespace area
