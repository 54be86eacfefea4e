#pragma once

#include "gui/base/Interaction.h"

class QWidget;

namespace area {

// The real dialogs: QMessageBox, QFileDialog and the desktop's browser.
class QtInteraction : public Interaction {
  public:
    // Dialogs are centred on `parent` when one is set.
    void setParentWidget(QWidget* parent) { parent_ = parent; }

    void message(const QString& text, const QString& caption) override;
    void warning(const QString& text, const QString& caption, const QString& details) override;
    Answer question(const QString& text, const QString& caption, Buttons buttons) override;
    int choose(const QString& text, const QString& caption, const QStringList& choices) override;
    QString openFileName(const QString& caption, const QString& filter) override;
    QString folderName(const QString& caption, const QString& startPath) override;
    QString saveFileName(const QString& caption, const QString& startPath, const QString& filter,
                         const QString& defaultSuffix) override;
    bool openUrl(const QUrl& url) override;

  private:
    QWidget* parent_ = nullptr;
};

} // namespace area
