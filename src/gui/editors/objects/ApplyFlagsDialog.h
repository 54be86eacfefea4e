#pragma once

#include "core/editing/ApplyEditing.h"

#include <QDialog>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace area {

class ChoiceBox;
class Interaction;

// "Apply flags": the object's applies (what wearing it changes) with the modifier of the
// selected one. Additions and removals take effect at once and stay after Cancel; the
// "Value:" field reaches its apply when another is picked, the drop-down changes, or on "OK".
class ApplyFlagsDialog : public QDialog {
    Q_OBJECT
  public:
    // `interaction` shows why a modifier was refused (none: refused silently).
    ApplyFlagsDialog(std::vector<Apply>& applies, bool immortalMode, QWidget* parent = nullptr,
                     Interaction* interaction = nullptr);

    void accept() override;

  private:
    void fillList();
    void setValueEnabled(bool enabled);
    void addApply();
    void applyPicked(int row);
    void locationChanged();
    void removeApply();
    // Says so when the last store refused the field's text; true when it did.
    bool refusedNumber();

    ApplyEditor editor_;
    ChoiceBox* location_ = nullptr;
    QListWidget* list_ = nullptr;
    QLineEdit* value_ = nullptr;
    QPushButton* remove_ = nullptr;
    Interaction* interaction_ = nullptr;
};

} // namespace area
