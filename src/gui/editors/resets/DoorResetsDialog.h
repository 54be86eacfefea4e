#pragma once

#include "core/editing/DoorResetEditing.h"

#include <QDialog>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QListWidget;

namespace area {

class Interaction;

// "Door resets": every door of the area, and the state the game puts the selected one back
// into. The state and comment of the selected door are stored when another door is picked
// and on "OK"; "Cancel" drops only what is on show. Entries no door stands for any more are
// listed marked, so they can be seen and let go ("Door does not reset").
class DoorResetsDialog : public QDialog {
    Q_OBJECT
  public:
    DoorResetsDialog(AreaModel& model, bool unsafeMode, Interaction& interaction,
                     QWidget* parent = nullptr);

    void accept() override;

  private:
    void fillList();
    void doorPicked(int row);
    void showSelected();
    void updateCommentEnabled();
    DoorResetForm typedForm() const;
    // Stores the form into the selected door; the lines are built again when that added or
    // removed an entry, and the door of `keep` is looked up among them (-1 when gone).
    int storeSelected(int keep);

    AreaModel& model_;
    std::vector<DoorResetLine> lines_;
    int selected_ = -1;
    QListWidget* list_;
    QGroupBox* states_;
    QButtonGroup* stateButtons_;
    QLineEdit* comment_;
};

} // namespace area
