/*
 * Answers the editor's two signals for the shell's area. Import writes the model as text with DOS
 * line ends into the editor. Export parses the editor's text into a fresh model and hands it to
 * the document as a replacement. When the text yields no records and the area has unsaved changes,
 * export asks before replacing.
 */
#include "gui/app/TextEditorCommands.h"

#include "core/Session.h"
#include "core/format/AreaReader.h"
#include "core/format/AreaWriter.h"
#include "gui/app/TextEditorWindow.h"
#include "gui/base/Document.h"
#include "gui/base/Interaction.h"
#include "gui/base/Shell.h"

namespace area {

namespace {
void importIntoEditor(TextEditorWindow& editor, Shell& shell) {
    // The current panel's pending edits go into the model first, so the text includes them.
    shell.storePendingEdits();
    editor.setAreaText(writeArea(shell.session().model, LineEnds::Dos));
}

void exportFromEditor(TextEditorWindow& editor, Shell& shell) {
    shell.storePendingEdits();
    AreaModel area;
    LoadReport report = replaceAreaFromText(editor.areaText(), area);
    // Here "empty" means no rooms, mobiles or objects; other parts of the parsed area are not
    // looked at.
    const bool readsAsEmpty = area.rooms.empty() && area.mobiles.empty() && area.objects.empty();
    if (readsAsEmpty && shell.document().isModified()) {
        const auto answer = shell.interaction().question(
            QStringLiteral("The editor's text reads as an empty area. Replace the area and its "
                           "unsaved changes with it?"),
            QStringLiteral("Export to Area Builder"), Interaction::Buttons::YesNo);
        if (answer != Interaction::Answer::Yes)
            return;
    }
    shell.document().replaceArea(QStringLiteral("Export to Area Builder"), std::move(area),
                                 std::move(report));
}
} // namespace

void connectTextEditor(TextEditorWindow& editor, Shell& shell) {
    QObject::connect(&editor, &TextEditorWindow::importRequested, &editor,
                     [&editor, &shell] { importIntoEditor(editor, shell); });
    QObject::connect(&editor, &TextEditorWindow::exportRequested, &editor,
                     [&editor, &shell] { exportFromEditor(editor, shell); });
}

} // namespace area
