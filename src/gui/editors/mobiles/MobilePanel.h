#pragma once

#include "core/editing/MobileEditing.h"
#include "gui/app/Panel.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace area {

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
    void fillMobileList();
    void add(bool thenEdit);
    void selectionChanged(int row);
    void select(int index);
    void removeCurrent();
    void copyCurrent();
    void editSpawn();
    void formatFullDescription(int spacing);
    void showMobile(int index);
    void clearForm();
    void setEditingEnabled(bool enabled);
    MobileForm readForm() const;

    AreaModel& model_;
    bool legendTeamOffered_ = false;
    bool filling_ = false;

    QLineEdit* vnum_;
    QPushButton* addEdit_;
    QPushButton* add_;
    QListWidget* list_;
    QPushButton* remove_;
    QPushButton* copy_;
    QPushButton* spawn_;
    QLineEdit* keywords_;
    QLineEdit* shortDescription_;
    QLineEdit* longDescription_;
    QPlainTextEdit* description_;
    QPushButton* format2_;
    QPushButton* format1_;
    QListWidget* act_;
    QListWidget* affect_;
    QLineEdit* alignment_;
    QLineEdit* level_;
    QComboBox* race_;
    QComboBox* class_;
    QComboBox* sex_;
    QLabel* legendTeamLabel_;
    QComboBox* legendTeam_;
    QComboBox* special_;
};

} // namespace area
