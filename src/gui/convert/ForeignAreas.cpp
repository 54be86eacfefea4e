/*
 * Reads area files and tells their dialect, one file at a time or a whole folder's worth.
 * worldFiles lists the area files of a folder or area list. readForeignFile reads one file through
 * the core's readWholeFile and detects its dialect. folderDialects tallies the files read, those
 * offering conversion and the commonest such dialect. The two proposed-path functions name the
 * output beside the source.
 */
#include "gui/convert/ForeignAreas.h"

#include "core/format/FileRead.h"
#include "core/world/World.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>

namespace area {

namespace {

// Through the core's reading, so a device or an endless file is refused, not read forever.
std::string readAll(const QString& path, bool& ok) {
    FileReadResult read = readWholeFile(QFile::encodeName(path).toStdString());
    ok = read.ok;
    // The bytes are moved out whatever the outcome; ok alone tells whether the read succeeded.
    return std::move(read.bytes);
}

// The area files a folder or list holds, the way the game finds them.
QStringList worldFiles(const QString& folderOrList) {
    const QFileInfo info(folderOrList);
    QString list = folderOrList;
    QDir folder = info.dir();
    // A folder is read from its area.lst, or, without one, as every .are file in it in name order.
    // Any other path is taken as the list itself, with its names resolved against the list's
    // folder.
    if (info.isDir()) {
        folder = QDir(folderOrList);
        list = folder.filePath(QStringLiteral("area.lst"));
        if (!QFileInfo(list).isFile()) {
            QStringList files;
            for (const QString& name :
                 folder.entryList({QStringLiteral("*.are")}, QDir::Files, QDir::Name))
                files << folder.filePath(name);
            return files;
        }
    }
    bool ok = false;
    const std::string text = readAll(list, ok);
    QStringList files;
    for (const std::string& name : readAreaList(text))
        files << folder.filePath(QFile::decodeName(QByteArray::fromStdString(name)));
    return files;
}

} // namespace

bool offersConversion(Dialect dialect) {
    // Being convertible is not enough: Undetermined is also ruled out.
    return isConvertible(dialect) && dialect != Dialect::Undetermined;
}

ForeignFile readForeignFile(const QString& path) {
    ForeignFile file;
    file.bytes = readAll(path, file.read);
    // Detection runs only on bytes that were read; an unread file keeps the Native default.
    if (file.read)
        file.dialect = detectDialect(file.bytes);
    return file;
}

FolderDialects folderDialects(const QString& folderOrList) {
    FolderDialects found;
    // Counts are indexed by the enum's value. A dialect valued 16 or more still counts as foreign
    // but never becomes the commonest.
    std::array<std::size_t, 16> byDialect{};
    for (const QString& path : worldFiles(folderOrList)) {
        const ForeignFile file = readForeignFile(path);
        if (!file.read)
            continue;
        ++found.files;
        if (!offersConversion(file.dialect))
            continue;
        ++found.foreign;
        const auto at = static_cast<std::size_t>(file.dialect);
        // A dialect takes the lead only by passing the leader's count strictly. So if A leads with
        // 1, a first B file ties and A stays; a second B file puts B ahead.
        if (at < byDialect.size() &&
            ++byDialect[at] > byDialect[static_cast<std::size_t>(found.commonest)])
            found.commonest = file.dialect;
    }
    return found;
}

QString proposedConvertedFile(const QString& source) {
    const QFileInfo info(source);
    // completeBaseName drops only the last suffix: "castle.are" gives "castle-converted.are" in
    // the same folder.
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("-converted.are"));
}

QString proposedConvertedFolder(const QString& folderOrList) {
    const QFileInfo info(folderOrList);
    // A folder keeps its own path and a list gives its folder. cleanPath drops a trailing slash,
    // so "/games/x/" becomes "/games/x-converted".
    const QString folder =
        QDir::cleanPath(info.isDir() ? info.absoluteFilePath() : info.absolutePath());
    return folder + QStringLiteral("-converted");
}

} // namespace area
