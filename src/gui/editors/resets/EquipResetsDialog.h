#pragma once

#include "core/editing/MobResetEditing.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace area {

class Interaction;
class VnumChoiceBox;

// "Object resets": the objects one mob reset entry gives its mobile or equips it with.
// Additions and removals take effect at once; the wear position and "Make item reboot only"
// of the selected object are stored when another is picked and on "OK". With typing allowed
// (unsafe mode) an object the area lacks may be typed.
class EquipResetsDialog : public QDialog {
    Q_OBJECT
  public:
    EquipResetsDialog(AreaModel& model, int mobReset, bool typingAllowed, Interaction& interaction,
                      QWidget* parent = nullptr);

    void accept() override;
    void reject() override;

  private:
    void fillList();
    void add();
    void objectChosen(const QString& vnum);
    void objectPicked(int row);
    void removeObject();
    void showSelected();
    void storeSelected();
    EquipResetForm typedForm() const;

    AreaModel& model_;
    const int mobReset_;
    Interaction& interaction_;
    int selected_ = -1;
    VnumChoiceBox* object_;
    QLabel* objectDescription_;
    QListWidget* list_;
    QPushButton* remove_;
    QComboBox* wear_;
    QCheckBox* rebootOnly_;
    QLabel* rebootNote_;
};

} // namespace area
