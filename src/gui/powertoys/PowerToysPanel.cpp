/*
 * Lays out the Power toys buttons and runs the tool behind each one. Most buttons open a modal
 * dialog that is given the document and makes its own edits. The vnum shifter is the exception:
 * its dialog runs inside a single recorded edit over the whole area. The two exports write text
 * from the session's model to a fixed file name in an export folder and report the result in a
 * message. The map button hands over to the map window.
 */
#include "gui/powertoys/PowerToysPanel.h"

#include "core/Session.h"
#include "core/editing/RecordedEdits.h"
#include "core/powertoys/Exports.h"
#include "gui/base/Document.h"
#include "gui/base/Interaction.h"
#include "gui/map/MapWindow.h"
#include "gui/powertoys/AutoCommentsDialog.h"
#include "gui/powertoys/AutoExclamationMarkDialog.h"
#include "gui/powertoys/FileAssociationsDialog.h"
#include "gui/powertoys/MassAutoFormatDialog.h"
#include "gui/powertoys/MassMobileFlagDialog.h"
#include "gui/powertoys/MassObjectFlagDialog.h"
#include "gui/powertoys/MassRoomFlagDialog.h"
#include "gui/powertoys/RoomDescriptionFormatterDialog.h"
#include "gui/powertoys/VnumShifterDialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QPushButton>

namespace area {

PowerToysPanel::PowerToysPanel(Shell& shell, QWidget* parent)
    : Panel(shell, PanelKind::PowerToys, parent) {
    // One entry per button: its text, its object name and the slot its click calls. The order here
    // sets where each button sits in the grid.
    const struct {
        QString text;
        const char* name;
        void (PowerToysPanel::*act)();
    } buttons[] = {
        {tr("Room flag/sector amendments"), "roomFlagsButton", &PowerToysPanel::editRoomFlags},
        {tr("Mob flag amendments"), "mobileFlagsButton", &PowerToysPanel::editMobileFlags},
        {tr("Object flag amendments"), "objectFlagsButton", &PowerToysPanel::editObjectFlags},
        {tr("Room description changes"), "roomDescriptionsButton",
         &PowerToysPanel::formatRoomDescriptions},
        {tr("Mob Exclamation Marks"), "mobExclamationButton",
         &PowerToysPanel::addMobExclamationMarks},
        {tr("Vnum Shifter"), "vnumShifterButton", &PowerToysPanel::shiftVnums},
        {tr("Mass Auto Format"), "massAutoFormatButton", &PowerToysPanel::autoFormatAll},
        {tr("Auto Comments"), "autoCommentsButton", &PowerToysPanel::addAutoComments},
        {tr("File associations"), "fileAssociationsButton", &PowerToysPanel::editFileAssociations},
        {tr("Mob prog skeleton"), "mobSkeletonButton", &PowerToysPanel::writeMobSkeleton},
        {tr("Map"), "mapButton", &PowerToysPanel::openMap},
        {tr("Object breakdown"), "objectBreakdownButton", &PowerToysPanel::writeObjectBreakdown},
    };
    auto* grid = new QGridLayout;
    // Half the buttons, rounded up. With 12 buttons this gives 6 rows, so the grid has two
    // columns.
    const int rows = static_cast<int>(std::size(buttons) + 1) / 2;
    int at = 0;
    for (const auto& b : buttons) {
        auto* button = new QPushButton(b.text, this);
        button->setObjectName(b.name);
        button->setMinimumWidth(200);
        connect(button, &QPushButton::clicked, this, b.act);
        // Fills the grid column by column. For example, button 7 (at = 7) goes to row 7 % 6 = 1,
        // column 7 / 6 = 1.
        grid->addWidget(button, at % rows, at / rows);
        ++at;
    }
    auto* layout = new QGridLayout(this);
    // The stretch on column 1 and row 1 takes up the spare space, so the button grid stays in the
    // top-left corner.
    layout->addLayout(grid, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 1);
}

void PowerToysPanel::shiftVnums() {
    // When the shell's shiftVnumsInWorld() returns true, the panel's own shifter dialog is not
    // shown.
    if (shell().shiftVnumsInWorld())
        return;
    // The dialog runs inside the edit: a shift is one step, a refusal or Cancel none.
    document().edit(tr("Vnum shift"), [&](EditRecorder& recorder) {
        recorded::visitWholeArea(recorder, [&](AreaModel& model) {
            // The dialog gets the model that visitWholeArea passes in, so it can change it
            // directly inside the recorded edit.
            VnumShifterDialog dialog(model, interaction(), shell().dialogParent());
            dialog.exec();
        });
    });
}

void PowerToysPanel::writeMobSkeleton() {
    writeExport(kSkeletonFileName, mobSkeletonText(session().model),
                tr("Skeleton created: mobskeleton.txt"), tr("Mob program"));
}

void PowerToysPanel::writeObjectBreakdown() {
    writeExport(kObjectsFileName, objectsCsvText(session().model),
                tr("Objects information created: objects.csv"), tr("Object info"));
}

void PowerToysPanel::writeExport(const char* fileName, const std::string& text, const QString& done,
                                 const QString& caption) {
    // Deliberate: exports go beside the area file; a desktop program's working folder is
    // wherever it happened to be started.
    const QString& areaFile = shell().currentFile();
    // An area with no file name yet falls back to the process's current folder.
    const QDir folder(areaFile.isEmpty() ? QDir::currentPath()
                                         : QFileInfo(areaFile).absolutePath());
    const QString path = folder.filePath(QString::fromLatin1(fileName));
    // The path is turned into the platform's local file-name encoding before it is handed to the
    // core writer.
    const ExportResult written = writeExportFile(QFile::encodeName(path).toStdString(), text);
    // On success the message shows the fixed "created" text, and on failure the writer's error
    // text, decoded the same way.
    interaction().message(written.ok ? done : QFile::decodeName(written.error.c_str()), caption);
}

void PowerToysPanel::openMap() {
    openAreaMap(shell(), shell().dialogParent());
}

// The tools below are built beside this panel; each dialog makes its own edits.

void PowerToysPanel::editRoomFlags() {
    // exec() blocks until the dialog closes, and the dialog lives only for this call.
    MassRoomFlagDialog dialog(document(), interaction(), shell().dialogParent());
    dialog.exec();
}

void PowerToysPanel::editMobileFlags() {
    MassMobileFlagDialog dialog(document(), interaction(), shell().dialogParent());
    dialog.exec();
}

void PowerToysPanel::editObjectFlags() {
    MassObjectFlagDialog dialog(document(), interaction(), shell().dialogParent());
    dialog.exec();
}

void PowerToysPanel::formatRoomDescriptions() {
    RoomDescriptionFormatterDialog dialog(document(), interaction(), shell().dialogParent());
    dialog.exec();
}

void PowerToysPanel::addMobExclamationMarks() {
    AutoExclamationMarkDialog dialog(document(), interaction(), shell().dialogParent());
    dialog.exec();
}

void PowerToysPanel::autoFormatAll() {
    MassAutoFormatDialog dialog(document(), interaction(), shell().dialogParent());
    dialog.exec();
}

void PowerToysPanel::addAutoComments() {
    AutoCommentsDialog dialog(document(), interaction(), shell().dialogParent());
    dialog.exec();
}

void PowerToysPanel::editFileAssociations() {
    FileAssociationsDialog dialog(document(), interaction(), shell().dialogParent());
    dialog.exec();
}

} // namespace area
