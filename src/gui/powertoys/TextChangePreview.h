#pragma once

#include "core/powertoys/TextChanges.h"

#include <QWidget>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QTableView;

namespace area {

class TextChangeTableModel;

// What a text tool would change, before the builder confirms: the count, a note on what it
// leaves alone, a table of the changes (each can be left out) and, for the selected one, its
// whole text before and after.
class TextChangePreview : public QWidget {
    Q_OBJECT
  public:
    TextChangePreview(const AreaModel& area, QWidget* parent = nullptr);

    void setPlan(TextPlan plan);
    std::vector<TextChange> chosenChanges() const;
    int chosenCount() const;

  signals:
    void chosenCountChanged(int count);

  private:
    void showCount();
    void showSelected();

    TextChangeTableModel* changes_;
    QLabel* count_;
    QLabel* note_;
    QTableView* table_;
    QPlainTextEdit* before_;
    QPlainTextEdit* after_;
};

} // namespace area
