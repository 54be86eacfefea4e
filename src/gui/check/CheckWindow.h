#pragma once

#include "core/check/Finding.h"

#include <QWidget>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTableView;

namespace area {

class FindingsFilterModel;
class FindingsTableModel;
class Shell;

// "Check area": the findings of the area check in a table, errors first, filtered by severity
// and a search text. Double-clicking a finding shows its record in the panel that edits it.
// "Fix" and "Fix all of this rule" apply the obvious cure as one undoable step; "Hide" keeps a
// finding out of the list (per file, in the settings) until "Show hidden" brings it back. The
// findings are those of the last refresh: on demand, when the window opens, after a save and
// after a fix.
class CheckWindow : public QWidget {
    Q_OBJECT

  public:
    explicit CheckWindow(Shell& shell, QWidget* parent = nullptr);

    FindingsTableModel* findings() const { return findings_; }
    QTableView* table() const { return table_; }

  public slots:
    // Stores the panel's pending edits and checks the area again.
    void refresh();

  private:
    void buildLayout();
    void applySeverityFilter();
    void openFinding(const QModelIndex& index);
    void showSummary();
    void updateButtons();
    // The selected finding's row in the findings model, or -1.
    int selectedRow() const;
    // The finding of the selected row, or nullptr.
    const Finding* selectedFinding() const;
    void fixSelected();
    void fixAllOfRule();
    void applyFixes(const std::vector<Finding>& findings, const QString& stepName);
    void toggleHidden();
    QString fileKey() const;

    Shell& shell_;
    FindingsTableModel* findings_;
    FindingsFilterModel* filter_;
    QComboBox* severityBox_ = nullptr;
    QLineEdit* searchEdit_ = nullptr;
    QPushButton* refreshButton_ = nullptr;
    QPushButton* fixButton_ = nullptr;
    QPushButton* fixAllButton_ = nullptr;
    QPushButton* hideButton_ = nullptr;
    QCheckBox* showHiddenBox_ = nullptr;
    QLabel* summaryLabel_ = nullptr;
    QTableView* table_ = nullptr;
};

} // namespace area
