#pragma once

#include "core/editing/ShopEditing.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace area {

class ChoiceBox;
class Interaction;

// "Shops": the area's shops by keeper. Additions and removals take effect at once; the traded
// types and hours of the selected shop are stored when another is picked and on "OK".
class ShopsDialog : public QDialog {
    Q_OBJECT
  public:
    ShopsDialog(AreaModel& model, Interaction& interaction, QWidget* parent = nullptr);

    void accept() override;
    void reject() override;

  private:
    void fillList();
    void add(bool thenEdit);
    void shopPicked(int row);
    void removeShop();
    void showSelected();
    ShopDetails typedDetails() const;

    const AreaModel& model_;
    ShopsEditor editor_;
    Interaction& interaction_;
    ChoiceBox* mob_;
    QListWidget* list_;
    QPushButton* remove_;
    QListWidget* types_;
    QLineEdit* openHour_;
    QLineEdit* closeHour_;
};

} // namespace area
