#pragma once

#include <QDialog>

class QLineEdit;

namespace area {

class Interaction;
struct AreaModel;

// "AREA section": the area's creator, level range and name, the #AREA line. The three preset
// buttons fill the level range field; "OK" stores the fields.
class AreaSectionDialog : public QDialog {
    Q_OBJECT
  public:
    AreaSectionDialog(AreaModel& model, Interaction& interaction, QWidget* parent = nullptr);

    void accept() override;

  private:
    AreaModel& model_;
    Interaction& interaction_;
    QLineEdit* creator_;
    QLineEdit* levelRange_;
    QLineEdit* name_;
};

} // namespace area
