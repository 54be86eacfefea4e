#pragma once

#include "core/powertoys/FileAssociation.h"

#include <QDialog>

class QLabel;

namespace area {

class Document;
class Interaction;

// "File associations": registers this program as the handler of .are files on the desktop
// ("Associate") or takes that back ("Disassociate"). A file that cannot be written or removed
// is reported by a message naming it; what was done is said in a line of the dialog, without
// a message box. When an installed package registers the type for the whole system, the
// dialog says so and writes no copies for the user.
class FileAssociationsDialog : public QDialog {
    Q_OBJECT
  public:
    FileAssociationsDialog(Document& document, Interaction& interaction, QWidget* parent = nullptr);

    // The tool runner, replaceable so that tests decide what the desktop's tools do.
    void setToolRunner(ToolRunner runner) { runTool_ = std::move(runner); }

  private:
    void associate();
    void disassociate();
    void report(const AssociationOutcome& outcome, const QString& done);

    Interaction& interaction_;
    QLabel* status_;
    ToolRunner runTool_;
};

} // namespace area
