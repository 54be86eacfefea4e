/*
 * Registers or unregisters this program as the opener of .are files for the current user,
 * deferring to a registration the system already has. Each button leads to a core call that is
 * given the XDG folders from the environment and runTool_, which runs the desktop database tools.
 * report then turns the returned outcome into either a status line or a message listing its
 * problems.
 */
#include "gui/powertoys/FileAssociationsDialog.h"

#include "gui/base/Interaction.h"
#include "gui/powertoys/DesktopDatabaseTools.h"
#include "gui/widgets/DialogButton.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace area {

// The association lives on the desktop, not in the area: the document is not needed.
FileAssociationsDialog::FileAssociationsDialog(Document& /*document*/, Interaction& interaction,
                                               QWidget* parent)
    : QDialog(parent), interaction_(interaction), runTool_(runDesktopDatabaseTool) {
    setObjectName("fileAssociationsDialog");
    setWindowTitle(tr("File associations"));
    auto* text = new QLabel(
        tr("Click buttons below to add or remove the .are association to or from this program"),
        this);
    text->setWordWrap(true);
    status_ = new QLabel(this);
    status_->setObjectName("statusLabel");
    status_->setWordWrap(true);
    auto* associateButton = dialogButton(tr("&Associate"), "associateButton", this);
    auto* disassociateButton = dialogButton(tr("&Disassociate"), "disassociateButton", this);
    auto* ok = dialogButton(tr("OK"), "okButton", this);
    ok->setDefault(true);
    // Both buttons act at once and leave the dialog open; only OK closes it, through accept.
    connect(associateButton, &QPushButton::clicked, this, &FileAssociationsDialog::associate);
    connect(disassociateButton, &QPushButton::clicked, this, &FileAssociationsDialog::disassociate);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(associateButton);
    buttons->addWidget(disassociateButton);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(status_);
    layout->addLayout(buttons);
    setMinimumWidth(380);
}

void FileAssociationsDialog::associate() {
    // An installed package registers the type for every user: copies for this user would
    // only hide the system's entry once the package is updated or moved.
    if (const auto system = findSystemRegistration(systemDataFoldersFromEnvironment())) {
        const AssociationOutcome outcome =
            associateWithSystemRegistration(xdgFoldersFromEnvironment(), runTool_);
        // A failed switch to the system entry is reported with no done text, so only its problems,
        // if any, are seen; the explanation below is shown only on success.
        if (outcome.status != AssociationStatus::BySystem) {
            report(outcome, {});
            return;
        }
        QString text = tr("This system already registers .are files for this program (%1), so "
                          "no copy for this user is written. It is now the default opener of "
                          ".are files.")
                           .arg(QString::fromStdString(system->desktopEntry.string()));
        // A first changed file other than mimeapps.list is taken as the sign that user copies were
        // removed, so one more line is added.
        if (!outcome.changedFiles.empty() &&
            outcome.changedFiles.front().filename() != "mimeapps.list")
            text += tr("\nThe copies an earlier association wrote for this user were removed.");
        interaction_.message(text, windowTitle());
        return;
    }
    // The program's own file, wherever it was started from.
    const std::string program = QCoreApplication::applicationFilePath().toStdString();
    // With no system entry, the user's association points at the running executable's path as it
    // stands now.
    report(associateAreaFiles(xdgFoldersFromEnvironment(), program, runTool_),
           tr("Area files (.are) now open with this program."));
}

void FileAssociationsDialog::disassociate() {
    const AssociationOutcome outcome = disassociateAreaFiles(xdgFoldersFromEnvironment(), runTool_);
    // Problems come first and end the press; only a removal without problems goes on to check the
    // system's registration.
    if (!outcome.problems.empty()) {
        report(outcome, {});
        return;
    }
    // When the system still registers the type, a message says that entry stays, and the status
    // line is left as it was.
    if (const auto system = findSystemRegistration(systemDataFoldersFromEnvironment())) {
        interaction_.message(tr("The system's registration of .are files (%1) stays: it belongs "
                                "to the installed package.")
                                 .arg(QString::fromStdString(system->desktopEntry.string())),
                             windowTitle());
        return;
    }
    report(outcome, tr("Area files (.are) no longer open with this program."));
}

void FileAssociationsDialog::report(const AssociationOutcome& outcome, const QString& done) {
    // Said where the builder looks, so a click that worked is seen to have worked; a
    // disassociation that found nothing to remove says nothing.
    if (outcome.problems.empty()) {
        // With no changed files, the line keeps whatever it showed before.
        if (!outcome.changedFiles.empty())
            status_->setText(done);
        return;
    }
    // Cleared so that no earlier success line stands beside a message of failure; each problem
    // gets a line of its own.
    status_->clear();
    QStringList lines;
    for (const std::string& problem : outcome.problems)
        lines << QString::fromStdString(problem);
    interaction_.message(lines.join(QLatin1Char('\n')), windowTitle());
}

} // namespace area
