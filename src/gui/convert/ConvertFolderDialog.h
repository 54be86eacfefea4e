#pragma once

#include "core/convert/Conversion.h"

#include <QDialog>
#include <QString>
#include <atomic>

class QLabel;
class QProgressBar;
class QPushButton;
class QThread;

namespace area {

// "Convert Folder": converts a game folder into another while a progress bar counts the
// files; "Cancel" (or Escape, or the close box) stops between two files, and the dialog
// closes once the work has stopped. The work runs beside the event loop, so the window stays
// alive; the files already written stay.
class ConvertFolderDialog : public QDialog {
    Q_OBJECT

  public:
    ConvertFolderDialog(QString source, QString target, QWidget* parent = nullptr);
    ~ConvertFolderDialog() override;

    // Converts, showing the progress, and returns once it is done or cancelled.
    const WorldConversionResult& run();
    const WorldConversionResult& result() const { return result_; }

    QProgressBar* progressBar() const { return bar_; }
    QPushButton* cancelButton() const { return cancel_; }

  public slots:
    // Asks the work to stop after the file in hand.
    void reject() override;

  private:
    void showProgress(std::size_t done, std::size_t total, const QString& fileName);
    void finish();

    QString source_;
    QString target_;
    WorldConversionResult result_;
    std::atomic<bool> cancelRequested_{false};
    QThread* worker_ = nullptr;
    QLabel* fileLabel_;
    QProgressBar* bar_;
    QPushButton* cancel_;
};

} // namespace area
