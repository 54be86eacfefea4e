#pragma once

#include "core/powertoys/TextChanges.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace area {

class Document;
class Interaction;
class TextChangePreview;

// What the text tools' dialogs share: their options on top, the preview of what the tool
// would change below, and "Apply", which makes the chosen changes as one step of Edit > Undo
// named after the tool. Nothing changes before "Apply"; "Cancel" changes nothing.
class TextToolDialog : public QDialog {
    Q_OBJECT
  public:
    TextToolDialog(Document& document, Interaction& interaction, const QString& title,
                   const QString& stepName, QWidget* parent);

  protected:
    // The layout the tool puts its options into.
    QVBoxLayout* optionsLayout() const { return options_; }
    // Plans again from the options as they stand; tools call it when an option changes.
    void refresh();
    // The tool's plan for the area under the options as they stand.
    virtual TextPlan makePlan(const AreaModel& area) const = 0;
    const AreaModel& area() const;
    // Option controls that plan again when toggled.
    QCheckBox* optionBox(const QString& text, const char* name, bool checked);
    QRadioButton* optionRadio(const QString& text, const char* name, bool checked);

  private:
    void apply();

    Document& document_;
    Interaction& interaction_;
    QString stepName_;
    QVBoxLayout* options_;
    TextChangePreview* preview_;
    QPushButton* apply_;
};

} // namespace area
