#pragma once

#include "core/model/AreaModel.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QListWidget;

namespace area {

// "Spawn settings": what the game does when a condition is met for one mobile. "OK" stores
// the choice (nothing without a condition), "Clear spawn" removes the spawn.
class SpawnSettingsDialog : public QDialog {
    Q_OBJECT
  public:
    SpawnSettingsDialog(Mobile& mobile, QWidget* parent = nullptr);

  private:
    void accept() override;
    void clearSpawnAndClose();
    void showSpawn();

    Mobile& mobile_;
    QComboBox* condition_;
    QListWidget* types_;
    QLineEdit* vnum_;
    QLineEdit* room_;
    QLineEdit* message_; // one line, as the game shows it
};

} // namespace area
