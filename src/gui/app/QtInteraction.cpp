#include "gui/app/QtInteraction.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>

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
    default:
        return buttons == Buttons::YesNoCancel ? Answer::Cancel : Answer::No;
    }
}

QString QtInteraction::openFileName(const QString& caption, const QString& filter) {
    QFileDialog dialog(parent_, caption, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString QtInteraction::folderName(const QString& caption) {
    return QFileDialog::getExistingDirectory(parent_, caption);
}

QString QtInteraction::saveFileName(const QString& caption, const QString& startPath,
                                    const QString& filter, const QString& defaultSuffix) {
    QFileDialog dialog(parent_, caption, startPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool QtInteraction::openUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

} // namespace area
