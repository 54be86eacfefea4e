#pragma once

#include <QDialog>

class QLineEdit;

namespace area {

class FlagList;
class Interaction;
struct AreaModel;

// "Area Data": the #AREADATA section, the plane, the area flags, the justice and outlaw rooms
// and the seeker conditionals. "OK" stores every field.
class AreaDataDialog : public QDialog {
    Q_OBJECT
  public:
    AreaDataDialog(AreaModel& model, bool immortalMode, Interaction& interaction,
                   QWidget* parent = nullptr);

    void accept() override;

  private:
    QLineEdit* field(const char* name);

    AreaModel& model_;
    bool immortalMode_;
    Interaction& interaction_;
    QLineEdit* plane_;
    FlagList* flags_;
    QLineEdit* dumpRoom_;
    QLineEdit* jailRoom_;
    QLineEdit* deathRow_;
    QLineEdit* executioner_;
    QLineEdit* justiceFactor_;
    QLineEdit* seekerCondition_;
    QLineEdit* seekerCommand_;
    QLineEdit* seekerMob_;
    QLineEdit* seekerRoom_;
    QLineEdit* seekerText_;
};

} // namespace area
