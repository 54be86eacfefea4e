/*
 * Implements Interaction with Qt's modal message boxes and file dialogs. Each one is parented to
 * parent_ and run with exec(), and its result is turned into the program's own terms: an Answer,
 * an index or -1, or an empty string when the user backs out.
 */
#include "gui/app/QtInteraction.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <vector>

namespace area {

void QtInteraction::message(const QString& text, const QString& caption) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent_);
    box.exec();
}

void QtInteraction::warning(const QString& text, const QString& caption, const QString& details) {
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, parent_);
    box.setDetailedText(details);
    box.exec();
}

Interaction::Answer QtInteraction::question(const QString& text, const QString& caption,
                                            Buttons buttons) {
    // Yes and No are always shown; Cancel is added only for YesNoCancel.
    QMessageBox::StandardButtons shown = QMessageBox::Yes | QMessageBox::No;
    if (buttons == Buttons::YesNoCancel)
        shown |= QMessageBox::Cancel;
    QMessageBox box(QMessageBox::Question, caption, text, shown, parent_);
    box.setDefaultButton(QMessageBox::Yes);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    // Any other result, Cancel or the box closed another way, counts as Cancel when a Cancel
    // button was offered and as No otherwise.
    default:
        return buttons == Buttons::YesNoCancel ? Answer::Cancel : Answer::No;
    }
}

int QtInteraction::choose(const QString& text, const QString& caption, const QStringList& choices) {
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Cancel, parent_);
    // The buttons are kept in the order of choices, so the clicked button maps back to its index.
    // For choices {"Keep", "Replace"}, clicking Replace returns 1, and Cancel or Escape returns
    // -1.
    std::vector<QAbstractButton*> buttons;
    for (const QString& choice : choices)
        buttons.push_back(box.addButton(choice, QMessageBox::AcceptRole));
    // With at least one choice, Enter picks the first; with none, only Cancel is on offer.
    if (!buttons.empty())
        box.setDefaultButton(static_cast<QPushButton*>(buttons.front()));
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    const auto taken = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    return taken == buttons.end() ? -1 : static_cast<int>(taken - buttons.begin());
}

QString QtInteraction::openFileName(const QString& caption, const QString& filter) {
    QFileDialog dialog(parent_, caption, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // A cancelled dialog, or one that returns no file, gives an empty string, which callers read
    // as nothing chosen.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString QtInteraction::folderName(const QString& caption, const QString& startPath) {
    // Qt's static dialog returns an empty string when it is cancelled.
    return QFileDialog::getExistingDirectory(parent_, caption, startPath);
}

QString QtInteraction::saveFileName(const QString& caption, const QString& startPath,
                                    const QString& filter, const QString& defaultSuffix) {
    QFileDialog dialog(parent_, caption, startPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The default suffix is appended when the typed name has none.
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool QtInteraction::openUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

} // namespace area
