#pragma once

#include "core/editing/ObjectResetEditing.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace area {

class Interaction;
class VnumChoiceBox;

// What "Objects loading on ground" and "Objects loading in containers" share: an object
// choice with "Add", the list of entries by object vnum with "Remove", and the place, level
// mob and comment of the selected entry, stored when another entry is picked and on "OK".
// Additions and removals take effect at once; "Cancel" drops only the fields on show.
class ObjectResetsDialog : public QDialog {
    Q_OBJECT
  public:
    void accept() override;
    void reject() override;

  protected:
    struct Captions {
        QString title;
        QString place; // the caption of the place choice
        const char* objectName;
    };
    ObjectResetsDialog(AreaModel& model, ObjectResetKind kind, bool unsafeMode,
                       Interaction& interaction, const Captions& captions, QWidget* parent);

  private:
    int& selected();
    void fillList();
    void add();
    void entryPicked(int row);
    void removeEntry();
    void showSelected();
    // Stores the fields on show into the selected entry; false (after a message) when a
    // typed vnum was refused.
    bool storeSelected();
    void closeDialog();

    AreaModel& model_;
    const ObjectResetKind kind_;
    Interaction& interaction_;
    VnumChoiceBox* object_;
    QLabel* objectDescription_;
    QListWidget* list_;
    QPushButton* remove_;
    VnumChoiceBox* place_;
    QLabel* placeName_;
    VnumChoiceBox* levelMob_;
    QLabel* levelMobDescription_;
    QLineEdit* comment_;
};

} // namespace area
