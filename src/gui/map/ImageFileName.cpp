/*
 * Turns the name a save dialog returned into the path a map image is written to, or into a refusal
 * text. It also gives the name the dialog opens with, derived from the area's file.
 */
#include "gui/map/ImageFileName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace area {

namespace {

const QString kSuffix = QStringLiteral("png");

// An area file starts with a section ("#AREA", "#ROOMS"); a PNG file never with "#".
bool holdsAnArea(const QString& path) {
    // Only the first 4096 bytes are read and trimmed, so whitespace before '#' still counts. A
    // file that cannot be opened, a missing one included, is taken to hold no area.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray start = file.read(4096).trimmed();
    return start.startsWith('#');
}

} // namespace

ImageFileChoice imageFileFor(const QString& chosen) {
    ImageFileChoice choice;
    const QFileInfo info(chosen);
    const QString suffix = info.suffix();
    QString path = chosen;
    // Examples: "village" becomes "village.png". "village." becomes "village.png", since the
    // trailing dot is kept. A dot-leading name ".x" becomes ".x.png".
    if (suffix.isEmpty() || info.fileName().startsWith(QLatin1Char('.'))) {
        if (!path.endsWith(QLatin1Char('.')))
            path += QLatin1Char('.');
        path += kSuffix;
        choice.suffixAdded = true;
    } else if (suffix.compare(kSuffix, Qt::CaseInsensitive) != 0) {
        choice.refusal = QStringLiteral("The image was not saved: %1 is no PNG file name. A map "
                                        "image is saved to a file ending in .png.")
                             .arg(QDir::toNativeSeparators(chosen));
        return choice;
    }
    // The check runs on the final path, so "village" is refused when "village.png" holds an area.
    if (holdsAnArea(path)) {
        choice.refusal = QStringLiteral("The image was not saved: %1 holds an area, which an "
                                        "image would replace.")
                             .arg(QDir::toNativeSeparators(path));
        return choice;
    }
    choice.path = path;
    return choice;
}

QString imageStartPath(const QString& areaFile) {
    if (areaFile.isEmpty())
        return {};
    const QFileInfo info(areaFile);
    // completeBaseName drops only the last suffix: "/x/village.are" gives "/x/village.png", and
    // "a.b.are" gives "a.b.png".
    return info.absoluteDir().filePath(info.completeBaseName() + QLatin1Char('.') + kSuffix);
}

} // namespace area
