#pragma once

#include <QDialog>

class QLineEdit;

namespace area {

// Asks the map for a room vnum: the room to link to ("Link to..."), or the vnum of a room to
// dig when its hundred has none left.
class MapVnumDialog : public QDialog {
    Q_OBJECT
  public:
    MapVnumDialog(const QString& caption, const QString& prompt, QWidget* parent = nullptr);

    QString vnum() const;

  private:
    QLineEdit* vnum_;
};

} // namespace area
