#pragma once

#include "core/editing/HelpEditing.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace area {

class DescriptionEditor;
class Interaction;

// "Helps": the area's help entries by level. Additions and removals take effect at once; the
// keywords and text of the selected entry are stored when another is picked, before "Add" and
// on "OK"; keywords the game would take for the section's end are refused there.
// Closing sorts the entries by level when the visit added one.
class HelpsDialog : public QDialog {
    Q_OBJECT
  public:
    HelpsDialog(std::vector<HelpEntry>& helps, Interaction& interaction, QWidget* parent = nullptr);

    void accept() override;
    void reject() override;

  private:
    void fillList();
    void add(bool thenEdit);
    void entryPicked(int row);
    void removeEntry();
    void showSelected();
    void refuseKeywords();
    HelpDetails typedDetails() const;

    HelpsEditor editor_;
    Interaction& interaction_;
    QLineEdit* level_;
    QListWidget* list_;
    QPushButton* remove_;
    QLineEdit* keywords_;
    DescriptionEditor* text_;
};

} // namespace area
