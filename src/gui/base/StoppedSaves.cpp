/*
 * Cleans up after an interrupted save of an area file before it is opened. The leftovers the core
 * removed are listed in one message. For each copy kept from before the save, the builder is asked
 * whether to put it back or delete it.
 */
#include "gui/base/StoppedSaves.h"

#include "core/format/SaveLeftovers.h"
#include "gui/base/AreaFile.h"
#include "gui/base/Interaction.h"

#include <QFile>
#include <QStringList>

namespace area {

namespace {
const QString kCaption = QStringLiteral("Open");

QString shown(const std::string& path) {
    // The core hands back paths as local bytes; decodeName turns them into text before shownPath
    // formats them.
    return shownPath(QFile::decodeName(QByteArray::fromStdString(path)));
}
} // namespace

void tidyStoppedSaves(Interaction& interaction, const QString& path) {
    const SaveLeftovers found = tidySaveLeftovers(localPath(path));
    if (!found.removed.empty()) {
        QStringList names;
        for (const std::string& removed : found.removed)
            names << shown(removed);
        interaction.message(QStringLiteral("A save of %1 was stopped before it ended. What it left "
                                           "behind was removed:\n%2")
                                .arg(shownPath(path), names.join(QLatin1Char('\n'))),
                            kCaption);
    }
    // One question per copy. Yes restores the copy over the file and reports a failure; with YesNo
    // buttons, closing the box answers No, which deletes the copy.
    for (const std::string& copy : found.restoreCopies) {
        const Interaction::Answer answer = interaction.question(
            QStringLiteral("A save of %1 was stopped part way, so the file may be cut short. Its "
                           "content from before that save is kept in %2.\n\nPut that content "
                           "back? (No deletes the copy.)")
                .arg(shownPath(path), shown(copy)),
            kCaption, Interaction::Buttons::YesNo);
        if (answer == Interaction::Answer::Yes) {
            const SaveResult restored = restoreFromCopy(localPath(path), copy);
            if (!restored.ok)
                interaction.message(QString::fromStdString(restored.error),
                                    QStringLiteral("Error!"));
        } else if (answer == Interaction::Answer::No) {
            // The copy's byte path is decoded back to text for QFile.
            QFile::remove(QFile::decodeName(QByteArray::fromStdString(copy)));
        }
    }
}

} // namespace area
