#pragma once

#include "core/editing/MobResetEditing.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace area {

class Interaction;
class SettingsStore;
class VnumChoiceBox;

// "Mob and object resets": the mobiles the area loads, each with its room, population limit
// and comment. Additions and removals take effect at once; the fields of the selected entry
// are stored when another entry is picked, before its objects are edited and on "OK". In
// unsafe mode (read when the dialog opens) a room the area lacks may be typed.
class MobResetsDialog : public QDialog {
    Q_OBJECT
  public:
    MobResetsDialog(AreaModel& model, const SettingsStore& settings, Interaction& interaction,
                    QWidget* parent = nullptr);

    void accept() override;
    void reject() override;

  private:
    void fillList();
    void add();
    void mobChosen(const QString& vnum);
    void roomChosen(const QString& vnum);
    void entryPicked(int row);
    void removeEntry();
    void editObjects();
    void showSelected();
    // Stores the form into the selected entry; false (after saying why) when it was refused.
    bool storeSelected();
    MobResetForm typedForm() const;
    int selected() const { return model_.currentMobReset; }

    AreaModel& model_;
    const SettingsStore& settings_;
    Interaction& interaction_;
    // The form as shown, so that untouched fields store exactly the text they came from.
    MobResetForm shown_;
    VnumChoiceBox* mob_;
    QLabel* mobDescription_;
    QListWidget* list_;
    QPushButton* remove_;
    VnumChoiceBox* room_;
    QLabel* roomName_;
    QLineEdit* limit_;
    QLineEdit* comment_;
    QPushButton* editObjects_;
};

} // namespace area
