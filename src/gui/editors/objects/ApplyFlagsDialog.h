#pragma once

#include "core/editing/ApplyEditing.h"

#include <QDialog>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace area {

class ChoiceBox;

// "Apply flags": the object's applies (what wearing it changes) with the modifier of the
// selected one. Additions and removals take effect at once and stay after Cancel; the
// "Value:" field reaches its apply when another is picked, the drop-down changes, or on "OK".
class ApplyFlagsDialog : public QDialog {
    Q_OBJECT
  public:
    ApplyFlagsDialog(std::vector<Apply>& applies, bool immortalMode, QWidget* parent = nullptr);

    void accept() override;

  private:
    void fillList();
    void setValueEnabled(bool enabled);
    void addApply();
    void applyPicked(int row);
    void locationChanged();
    void removeApply();

    ApplyEditor editor_;
    ChoiceBox* location_ = nullptr;
    QListWidget* list_ = nullptr;
    QLineEdit* value_ = nullptr;
    QPushButton* remove_ = nullptr;
};

} // namespace area
