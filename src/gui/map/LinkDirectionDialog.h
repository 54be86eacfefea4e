#pragma once

#include <QDialog>

class QButtonGroup;

namespace area {

// Which way an exit runs between two rooms that do not stand one step apart on the map: the
// six directions, the one nearest the line between them picked at first.
class LinkDirectionDialog : public QDialog {
    Q_OBJECT
  public:
    LinkDirectionDialog(const QString& from, const QString& to, int suggested,
                        QWidget* parent = nullptr);

    // The direction picked (0 north ... 5 down).
    int direction() const;

  private:
    QButtonGroup* directions_;
};

} // namespace area
