#pragma once

#include "core/editing/SpecialEditing.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace area {

class ChoiceBox;
class Interaction;

// "Specials": the mobiles that have a special procedure, and the procedure of the selected
// one. The mobile panel's "Special:" choice edits the same records.
class SpecialsDialog : public QDialog {
    Q_OBJECT
  public:
    SpecialsDialog(AreaModel& model, Interaction& interaction, QWidget* parent = nullptr);

    void accept() override;
    void reject() override;

  private:
    void fillList();
    void mobChosen(int index);
    void add();
    void specialPicked(int row);
    void removeSpecial();
    void showSelected();
    int chosenProcedure() const;

    const AreaModel& model_;
    SpecialsEditor editor_;
    Interaction& interaction_;
    ChoiceBox* mob_;
    QLabel* mobDescription_;
    QListWidget* list_;
    QPushButton* remove_;
    QListWidget* procedures_;
};

} // namespace area
