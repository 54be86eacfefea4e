#pragma once

#include <QMenu>

namespace area {

class SettingsStore;

// File > Open Recent: the files last opened or saved, newest first, read from the settings
// each time the menu opens. Disabled while there are none.
class RecentFilesMenu : public QMenu {
    Q_OBJECT

  public:
    RecentFilesMenu(SettingsStore& settings, QWidget* parent = nullptr);

    void refill();

  signals:
    void chosen(const QString& path);

  private:
    SettingsStore& settings_;
};

} // namespace area
