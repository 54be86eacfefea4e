/*
 * Shows the recent-file list kept in the settings as menu entries. It rebuilds them each time the
 * menu is about to open and emits chosen with the path of the clicked entry.
 */
#include "gui/app/RecentFilesMenu.h"

#include "core/RecentFiles.h"
#include "gui/base/AreaFile.h"

#include <QFile>

namespace area {

RecentFilesMenu::RecentFilesMenu(SettingsStore& settings, QWidget* parent)
    : QMenu(QStringLiteral("Open Recent"), parent), settings_(settings) {
    setObjectName(QStringLiteral("menuOpenRecent"));
    connect(this, &QMenu::aboutToShow, this, &RecentFilesMenu::refill);
    refill();
}

void RecentFilesMenu::refill() {
    clear();
    const auto paths = recentFiles(settings_);
    for (const std::string& stored : paths) {
        // Stored paths are in the local 8-bit file-name encoding, which localPath produces;
        // decodeName turns them back into a QString.
        const QString path = QFile::decodeName(QByteArray::fromStdString(stored));
        QAction* action = addAction(shownPath(path));
        connect(action, &QAction::triggered, this, [this, path] { emit chosen(path); });
    }
    setEnabled(!paths.empty());
}

} // namespace area
