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
    auto* associateButton = dialogButton(tr("&Associate"), "associateButton", this);
    auto* disassociateButton = dialogButton(tr("&Disassociate"), "disassociateButton", this);
    auto* ok = dialogButton(tr("OK"), "okButton", this);
    ok->setDefault(true);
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
    layout->addLayout(buttons);
    setMinimumWidth(380);
}

void FileAssociationsDialog::associate() {
    // The program's own file, wherever it was started from.
    const std::string program = QCoreApplication::applicationFilePath().toStdString();
    report(associateAreaFiles(xdgFoldersFromEnvironment(), program, runTool_));
}

void FileAssociationsDialog::disassociate() {
    report(disassociateAreaFiles(xdgFoldersFromEnvironment(), runTool_));
}

void FileAssociationsDialog::report(const AssociationOutcome& outcome) {
    if (outcome.problems.empty())
        return;
    QStringList lines;
    for (const std::string& problem : outcome.problems)
        lines << QString::fromStdString(problem);
    interaction_.message(lines.join(QLatin1Char('\n')), windowTitle());
}

} // namespace area
