#pragma once

#include "core/editing/MobileEditing.h"
#include "gui/base/Panel.h"

class QLineEdit;
class QPushButton;

namespace area {

class ChoiceBox;
class DescriptionEditor;
class FlagList;
class VnumListColumn;

// The Mobiles panel: the area's mobiles by vnum on the left, the selected one's texts,
// flags and choices on the right. The form is written into the mobile whenever another
// mobile is selected, before a dialog opens, and when the shell leaves the panel.
class MobilePanel : public Panel {
    Q_OBJECT
  public:
    explicit MobilePanel(Shell& shell, QWidget* parent = nullptr);
    ~MobilePanel() override;

    // Writes the form into the current mobile, if one is shown (storeCurrentMobile).
    void storePendingEdits() override;
    void selectRecord(int index) override;

  private:
    void buildControls();
    void fillChoices();
    void add(bool thenEdit);
    void selectionChanged(int row);
    void select(int index);
    void removeCurrent();
    void copyCurrent();
    void editSpawn();
    void showMobile(int index);
    void clearForm();
    void setEditingEnabled(bool enabled);
    MobileForm readForm() const;

    AreaModel& model_;
    bool legendTeamOffered_ = false;

    VnumListColumn* column_;
    QLineEdit* vnum_; // the column's
    QPushButton* remove_;
    QPushButton* copy_;
    QPushButton* spawn_;
    QLineEdit* keywords_;
    QLineEdit* shortDescription_;
    QLineEdit* longDescription_;
    DescriptionEditor* description_;
    FlagList* act_;
    FlagList* affect_;
    QLineEdit* alignment_;
    QLineEdit* level_;
    ChoiceBox* race_;
    ChoiceBox* class_;
    ChoiceBox* sex_;
    ChoiceBox* legendTeam_;
    ChoiceBox* special_;
};

} // namespace area
