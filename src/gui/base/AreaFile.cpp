/*
 * Ties one area document to a file on disk. open reads into a fresh model and installs it only on
 * success. save and saveAs write the model and only then take the new path. A converted area
 * remembers its source so that it cannot be saved over it. Path changes go through setPath, which
 * adds a named file to the recent list, except in adopt. Failures are reported through the
 * Interaction and returned as false.
 */
#include "gui/base/AreaFile.h"

#include "core/RecentFiles.h"
#include "core/Session.h"
#include "core/check/HiddenFindings.h"
#include "core/format/AreaReader.h"
#include "core/format/LineEndStyle.h"
#include "gui/base/Document.h"
#include "gui/base/Interaction.h"
#include "gui/base/LoadReportWarning.h"
#include "gui/base/StoppedSaves.h"
#include "gui/base/TextConvert.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace area {

namespace {
const QString kErrorCaption = QStringLiteral("Error!");
} // namespace

QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

std::string localPath(const QString& path) {
    // The local 8-bit encoding of the path, the form given to the reader and writer and kept in
    // the recent list.
    return QFile::encodeName(path).toStdString();
}

QString droppedAreaFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls())
        return {};
    // The first local URL ending in .are, in any case, wins: dropping x.txt and Y.ARE gives Y.ARE.
    // Non-local URLs give an empty path and are skipped.
    for (const QUrl& url : data->urls()) {
        const QString path = url.toLocalFile();
        if (!path.isEmpty() && path.endsWith(QStringLiteral(".are"), Qt::CaseInsensitive))
            return path;
    }
    return {};
}

AreaFile::AreaFile(Document& document, Interaction& interaction, QObject* parent)
    : QObject(parent), document_(document), interaction_(interaction) {}

bool AreaFile::open(const QString& path) {
    tidyStoppedSaves(interaction_, path);
    // Read into a fresh area so that a file that cannot be read leaves the current one alone.
    AreaModel area;
    LoadResult result = openAreaFile(localPath(path), area);
    if (!result.ok) {
        interaction_.message(QStringLiteral("Could not open %1:\n%2")
                                 .arg(shownPath(path), QString::fromStdString(result.error)),
                             kErrorCaption);
        return false;
    }
    // The conversion source and the path change only after a successful read.
    forgetSource();
    setPath(path, lineEndsOfFile(localPath(path)));
    document_.installArea(std::move(area), result.report);
    warnAboutLoadReport(interaction_, result.report);
    return true;
}

void AreaFile::adopt(const QString& path, LineEnds lineEnds, AreaModel&& area, LoadReport report) {
    // The path and line ends are set directly, bypassing setPath, so this file is not added to the
    // recent list.
    forgetSource();
    path_ = path;
    lineEnds_ = lineEnds;
    document_.installArea(std::move(area), std::move(report));
    emit pathChanged(path_);
}

void AreaFile::startNew() {
    forgetSource();
    setPath({}, LineEnds::Dos);
    document_.installNewArea();
}

void AreaFile::startConverted(AreaModel&& area, const QString& sourcePath,
                              const QString& proposedPath) {
    // With no path, the first save goes to Save As, which starts at the proposed path and refuses
    // the source.
    sourcePath_ = sourcePath;
    proposedPath_ = proposedPath;
    setPath({}, LineEnds::Dos);
    // What the converter could not carry over is in its own report; nothing was kept unread.
    document_.installArea(std::move(area), LoadReport{});
    // Marked unsaved although nothing was edited, since no file holds this area yet.
    document_.markUnsaved();
}

void AreaFile::forgetSource() {
    sourcePath_.clear();
    proposedPath_.clear();
}

bool AreaFile::isSourcePath(const QString& path) {
    if (sourcePath_.isEmpty())
        return false;
    const QFileInfo source(sourcePath_), target(path);
    // An existing target is compared by canonical path, so links and ".." resolve; a target that
    // does not exist yet can only be compared by absolute path.
    const bool same = target.exists() ? target.canonicalFilePath() == source.canonicalFilePath()
                                      : target.absoluteFilePath() == source.absoluteFilePath();
    if (same)
        interaction_.message(
            QStringLiteral("%1 is the file this area was converted from; it is kept as it is. "
                           "Save the converted area under another name.")
                .arg(shownPath(path)),
            kErrorCaption);
    return same;
}

bool AreaFile::nothingToSave() {
    // A single room makes the area savable; an area with only mobiles or objects is refused.
    if (!document_.session().model.rooms.empty())
        return false;
    interaction_.message(QStringLiteral("Nothing to save - please create a room first!"),
                         kErrorCaption);
    return true;
}

bool AreaFile::save() {
    if (path_.isEmpty())
        return saveAs(LineEnds::Dos);
    if (nothingToSave())
        return false;
    emit storeRequested();
    return writeTo(path_, lineEnds_);
}

bool AreaFile::saveAs(LineEnds lineEnds) {
    if (nothingToSave())
        return false;
    emit storeRequested();
    QString caption = lineEnds == LineEnds::Dos ? QStringLiteral("Save as (Dos style)")
                                                : QStringLiteral("Save as (Unix style)");
    // The dialog starts at the current path, or at a conversion's proposed path when there is
    // none.
    QString path = interaction_.saveFileName(caption, path_.isEmpty() ? proposedPath_ : path_);
    if (path.isEmpty() || isSourcePath(path))
        return false;
    return writeTo(path, lineEnds);
}

bool AreaFile::writeTo(const QString& path, LineEnds lineEnds) {
    SaveResult result = saveAreaFile(document_.session().model, localPath(path), lineEnds);
    if (!result.ok) {
        // The reason from the writer may name the file itself; the message names it once.
        QString reason = QString::fromStdString(result.error);
        // A writer error such as "Cannot save \"/a/b.are\": disk full" is shown only as "disk
        // full" under a message that already names the file.
        const QString native = QString::fromStdString(localPath(path));
        const QString named = QStringLiteral("Cannot save \"%1\": ").arg(native);
        if (reason.startsWith(named))
            reason = reason.mid(named.size());
        interaction_.message(QStringLiteral("Could not save %1:\n%2").arg(shownPath(path), reason),
                             kErrorCaption);
        return false;
    }
    // The findings the builder hid follow the area to its new file.
    if (!path_.isEmpty())
        copyHiddenFindings(document_.session().settings, toBytes(path_), toBytes(path));
    // The path changes only after a successful write, so a failed save keeps the old path and line
    // ends.
    setPath(path, lineEnds);
    document_.markSaved();
    emit saved();
    return true;
}

void AreaFile::setPath(const QString& path, LineEnds lineEnds) {
    path_ = path;
    lineEnds_ = lineEnds;
    if (!path.isEmpty())
        rememberRecentFile(document_.session().settings, localPath(path));
    emit pathChanged(path_);
}

} // namespace area
