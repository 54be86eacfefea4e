#pragma once

#include "core/world/SafeDelete.h"
#include "gui/world/OpenAreas.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QTreeWidget;

namespace area {

// Removing a record others name: the dialog lists who names it (as References does) and asks,
// for each kind of use there is, whether it goes too: "Remove the exits into it", "Remove the
// resets that load it", "Remove its shops and specials" (all ticked). "Remove" removes the
// record and what is ticked, in every area, as one step; "Cancel" removes nothing.
class SafeDeleteDialog : public QDialog {
    Q_OBJECT
  public:
    SafeDeleteDialog(const OpenAreas& areas, VnumKind kind, int index, std::vector<Reference> uses,
                     QWidget* parent = nullptr);

    DeleteChoices choices() const;
    void accept() override;

  private:
    const OpenAreas& areas_;
    VnumKind kind_;
    int index_;
    std::vector<Reference> uses_;
    QTreeWidget* list_;
    QCheckBox* exits_;
    QCheckBox* resets_;
    QCheckBox* shops_;
};

} // namespace area
