/*
 * Runs convertWorld on a QThread while a modal dialog shows its progress. run starts the thread
 * and then enters exec. The worker's progress callback queues showProgress onto the dialog's
 * thread. Cancel sets the atomic flag handed to convertWorld. The thread's finished signal calls
 * finish, which ends exec with Accepted or Rejected by result_.ok, and run then returns result_.
 */
#include "gui/convert/ConvertFolderDialog.h"

#include "gui/base/AreaFile.h"

#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

namespace area {

ConvertFolderDialog::ConvertFolderDialog(QString source, QString target, QWidget* parent)
    : QDialog(parent), source_(std::move(source)), target_(std::move(target)),
      fileLabel_(new QLabel(this)), bar_(new QProgressBar(this)),
      cancel_(new QPushButton(tr("Cancel"), this)) {
    setObjectName(QStringLiteral("convertFolderDialog"));
    setWindowTitle(tr("Convert Folder"));
    setModal(true);
    auto* from =
        new QLabel(tr("Converting %1\ninto %2").arg(shownPath(source_), shownPath(target_)), this);
    fileLabel_->setObjectName(QStringLiteral("fileLabel"));
    bar_->setObjectName(QStringLiteral("progressBar"));
    bar_->setRange(0, 0); // busy until the number of files is known
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    // With auto-default off, Return in the dialog does not press Cancel.
    cancel_->setAutoDefault(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(from);
    layout->addWidget(bar_);
    layout->addWidget(fileLabel_);
    layout->addWidget(cancel_, 0, Qt::AlignRight);
    resize(480, sizeHint().height());
    // Cancel goes through the overridden reject, so it only asks the work to stop; it does not
    // close the dialog.
    connect(cancel_, &QPushButton::clicked, this, &ConvertFolderDialog::reject);
}

ConvertFolderDialog::~ConvertFolderDialog() {
    if (worker_) {
        // If the dialog is destroyed while the thread runs, it asks the work to stop and waits for
        // it. The thread writes into result_ and reads cancelRequested_, both members of this
        // object.
        cancelRequested_ = true;
        worker_->wait();
    }
}

const WorldConversionResult& ConvertFolderDialog::run() {
    const std::string source = localPath(source_);
    const std::string target = localPath(target_);
    auto progress = [this](std::size_t done, std::size_t total, const std::string& fileName) {
        // Called on a worker thread: the dialog hears of it on its own.
        const QString name = QFile::decodeName(QByteArray::fromStdString(fileName));
        // A queued invocation with this as context runs showProgress on the dialog's thread, where
        // widgets may be touched.
        QMetaObject::invokeMethod(
            this, [this, done, total, name] { showProgress(done, total, name); },
            Qt::QueuedConnection);
    };
    worker_ = QThread::create([this, source, target, progress] {
        result_ = convertWorld(source, target, {}, progress, &cancelRequested_);
    });
    // finished comes after the thread's function has returned, so finish sees the final result_.
    connect(worker_, &QThread::finished, this, &ConvertFolderDialog::finish);
    worker_->start();
    // exec blocks in a local event loop until finish calls done; Cancel, Escape and the close box
    // cannot end it sooner, since reject is overridden.
    exec();
    return result_;
}

void ConvertFolderDialog::showProgress(std::size_t done, std::size_t total,
                                       const QString& fileName) {
    // A total of 0 keeps the range at 0..0, so the bar stays busy.
    bar_->setRange(0, static_cast<int>(total));
    bar_->setValue(static_cast<int>(done));
    // Once cancelling, the label keeps the cancel notice rather than the next file's name.
    if (!cancelRequested_)
        fileLabel_->setText(tr("%1 of %2: %3").arg(done).arg(total).arg(fileName));
}

void ConvertFolderDialog::reject() {
    // The dialog goes when the work has stopped, never before: the work writes its result here.
    if (cancelRequested_.exchange(true))
        return;
    cancel_->setEnabled(false);
    fileLabel_->setText(tr("Cancelling after the file in hand..."));
}

void ConvertFolderDialog::finish() {
    // deleteLater, because finish runs in answer to the thread's own signal. Nulling worker_ keeps
    // the destructor from waiting on a thread that is going away.
    worker_->deleteLater();
    worker_ = nullptr;
    // An ok result accepts; anything else rejects.
    done(result_.ok ? QDialog::Accepted : QDialog::Rejected);
}

} // namespace area
