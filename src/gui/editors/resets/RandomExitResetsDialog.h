#pragma once

#include "core/editing/DoorResetEditing.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace area {

class Interaction;
class VnumChoiceBox;

// "Randomized exits": rooms whose exits the game shuffles, one entry per room, and how many
// of the selected room's exits take part. The number is stored when another entry is picked
// and on "OK"; a number the game cannot use is refused with a message and stays on show.
class RandomExitResetsDialog : public QDialog {
    Q_OBJECT
  public:
    RandomExitResetsDialog(AreaModel& model, bool unsafeMode, Interaction& interaction,
                           QWidget* parent = nullptr);

    void accept() override;
    void reject() override;

  private:
    void fillList();
    void add();
    void entryPicked(int row);
    void removeEntry();
    void showSelected();
    // Stores the number on show; false (after a message) when it was refused.
    bool storeSelected();

    AreaModel& model_;
    Interaction& interaction_;
    VnumChoiceBox* room_;
    QLabel* roomName_;
    QListWidget* list_;
    QPushButton* remove_;
    QLineEdit* exitCount_;
};

} // namespace area
