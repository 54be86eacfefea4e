#pragma once

#include "core/editing/ObjectValueLayout.h"

#include <QDialog>
#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QVBoxLayout;

namespace area {

// An "Edit type" dialog built from its ValueLayout: one row of controls per value slot, in
// the order v0 to v3. The dialog only edits control states; the caller stores states() into
// the object on "OK". A ticket's fields are rebuilt whenever its type changes, since their
// labels (and in immortal mode the first field's control) follow the type.
//
// Control names: "value<n>Edit" (a field), "value<n>Choice" (a drop-down or the weapon type),
// "value<n>Other" (the weapon damage, the list under a radio button), "value<n>List" (a
// multiple-selection list), "value<n>Box<k>" (check box k), "value<n>Check" (a single check
// box), "value<n>Radio<k>" (radio button k); OK and Cancel are "okButton" and "cancelButton".
class ObjectValuesDialog : public QDialog {
    Q_OBJECT
  public:
    ObjectValuesDialog(ValueLayout layout, const ObjectValues& values, QWidget* parent = nullptr);
    ~ObjectValuesDialog() override;

    const ValueLayout& layout() const { return layout_; }
    // What the controls hold now, in the form storeValues takes.
    ValueStates states() const;

  private:
    struct SlotControls {
        QLineEdit* field = nullptr;
        QComboBox* choice = nullptr;
        QComboBox* other = nullptr;
        QListWidget* list = nullptr;
        QCheckBox* check = nullptr;
        std::vector<QCheckBox*> boxes;
        std::vector<QRadioButton*> radios;
    };

    void buildSlots();
    void buildSlot(int index, QVBoxLayout* rows);
    void ticketTypeChanged();

    ValueLayout layout_;
    ValueStates states_; // as opened (or as carried over by the last ticket type change)
    std::array<SlotControls, 4> controls_{};
    QWidget* slotsWidget_ = nullptr;
    QVBoxLayout* outer_ = nullptr;
};

} // namespace area
