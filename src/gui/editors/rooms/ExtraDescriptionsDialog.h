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

// "Extra Descriptions": the keyword lists of a room and the text a player sees when looking
// at one of them. Additions and removals take effect at once; "OK" also stores the text
// field into the selected entry, the close box does not.
class ExtraDescriptionsDialog : public QDialog {
    Q_OBJECT
  public:
    ExtraDescriptionsDialog(std::vector<ExtraDescription>& entries, Interaction& interaction,
                            QWidget* parent = nullptr);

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
