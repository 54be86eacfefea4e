#pragma once

#include "core/editing/ExtraDescriptionEditing.h"

#include <QDialog>
#include <vector>

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace area {
class Interaction;
}

namespace area {

// "Extra Descriptions": the keyword lists of a room or an object and the text a player sees
// when looking at one of them. Additions and removals take effect at once; "OK" also stores
// the text field into the selected entry, and so do Escape and the close box, as the dialog
// has no "Cancel" to promise otherwise.
// The room's dialog adds with "Add/edit" (the new entry is selected) and renames with "Edit
// keyword"; the object's adds with "Add" (the selection stays) and has no renaming.
class ExtraDescriptionsDialog : public QDialog {
    Q_OBJECT
  public:
    enum class Variant { Room, Object };

    ExtraDescriptionsDialog(std::vector<ExtraDescription>& entries, Interaction& interaction,
                            QWidget* parent = nullptr, Variant variant = Variant::Room);

    void reject() override;

  private:
    void fillList();
    void setEntryControlsEnabled(bool enabled);
    void addEntry();
    void entryPicked(int row);
    void removeEntry();
    void editKeywords();
    void format(int spacing);
    void finish();

    ExtraDescriptionEditor editor_;
    Variant variant_;
    Interaction& interaction_;
    QLineEdit* keywordsField_ = nullptr;
    QListWidget* list_ = nullptr;
    QPlainTextEdit* descriptionField_ = nullptr;
    QPushButton* removeButton_ = nullptr;
    QPushButton* editKeywordButton_ = nullptr;
    QPushButton* format2Button_ = nullptr;
    QPushButton* format1Button_ = nullptr;
};

} // namespace area
