#pragma once

#include "core/powertoys/MassFlagEditing.h"
#include "gui/widgets/RecordListModel.h"

#include <QDialog>
#include <vector>

class QListView;
class QVBoxLayout;

namespace area {

class ChoiceBox;
class Document;
class Interaction;
class MassRecordListModel;

// What the three mass flag tools share: the record list with "Select all" and
// "De-select all", the tool's column of flag rows beside it, and "OK". Every press of a tool's
// button is one undoable step named after the tool that touches only the selected records;
// a press that changes nothing makes no step.
class MassFlagDialog : public QDialog {
    Q_OBJECT
  public:
    // The records' indices selected in the list, ascending.
    std::vector<int> selectedRecords() const;

  protected:
    MassFlagDialog(Document& document, Interaction& interaction, const QString& title,
                   const QString& listCaption, RecordListSource records, QWidget* parent);

    // A drop-down of the field's mass table (position = bit) with its "Add flag" and
    // "Remove flag" buttons; the controls are named `name`FlagCombo, `name`AddFlagButton and
    // `name`RemoveFlagButton.
    void addFlagRow(MassFlagField field, const QString& caption, const QString& name);
    // The tool's column, for controls of its own.
    QVBoxLayout* toolColumn() const { return toolColumn_; }

    Document& document() const { return document_; }
    Interaction& interaction() const { return interaction_; }

  private:
    void changeFlag(MassFlagField field, const ChoiceBox* flags, bool add);

    Document& document_;
    Interaction& interaction_;
    MassRecordListModel* records_;
    QListView* list_;
    QVBoxLayout* toolColumn_;
};

} // namespace area
