#pragma once

#include "core/powertoys/FileAssociation.h"

#include <QDialog>

namespace area {

class Document;
class Interaction;

// "File associations": registers this program as the handler of .are files on the desktop
// ("Associate") or takes that back ("Disassociate"). A file that cannot be written or removed
// is reported by a message naming it; success shows nothing, unless an installed package
// registers the type for the whole system: then the dialog says so and writes no copies.
class FileAssociationsDialog : public QDialog {
    Q_OBJECT
  public:
    FileAssociationsDialog(Document& document, Interaction& interaction, QWidget* parent = nullptr);

    // The tool runner, replaceable so that tests decide what the desktop's tools do.
    void setToolRunner(ToolRunner runner) { runTool_ = std::move(runner); }

  private:
    void associate();
    void disassociate();
    void report(const AssociationOutcome& outcome);

    Interaction& interaction_;
    ToolRunner runTool_;
};

} // namespace area
