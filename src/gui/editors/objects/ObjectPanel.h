#pragma once

#include "core/editing/ObjectEditing.h"
#include "gui/base/Panel.h"

class QLineEdit;
class QPushButton;

namespace area {

class ChoiceBox;
class DescriptionEditor;
class FlagList;
class VnumListColumn;

// The Objects panel: the area's objects by vnum on the left, the selected one's texts, item
// type, flags and numbers on the right, and the dialogs for its extra descriptions, applies
// and type values. The form is written into the object whenever another object is selected,
// before a dialog opens, and when the shell leaves the panel.
class ObjectPanel : public Panel {
    Q_OBJECT
  public:
    explicit ObjectPanel(Shell& shell, QWidget* parent = nullptr);
    ~ObjectPanel() override;

    // Writes the form into the current object, if one is shown (storeCurrentObject).
    void storePendingEdits() override;
    void selectRecord(int index) override;

  private:
    void buildControls();
    void add(bool thenEdit);
    void selectionChanged(int row);
    void select(int index);
    void removeCurrent();
    void editExtraDescriptions();
    void editApplies();
    void editType();
    void storeTypeValues(const ValueLayout& layout, const ValueStates& states);
    void showObject(int index);
    void clearForm();
    void setEditingEnabled(bool enabled);
    bool immortalMode() const;
    ObjectForm readForm() const;

    AreaModel& model_;

    VnumListColumn* column_;
    QLineEdit* vnum_; // the column's
    QPushButton* remove_;
    QPushButton* editType_;
    QPushButton* applies_;
    QPushButton* extras_;
    QLineEdit* keywords_;
    QLineEdit* shortDescription_;
    QLineEdit* longDescription_;
    DescriptionEditor* actionDescription_;
    QLineEdit* weight_;
    QLineEdit* worth_;
    QLineEdit* quality_;
    ChoiceBox* itemType_;
    FlagList* extraFlags_;
    FlagList* wearFlags_;
};

} // namespace area
