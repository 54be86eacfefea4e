#pragma once

#include <QWidget>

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

// "Check area": the findings of the area check in a table, filtered by severity and a search
// text. Double-clicking a finding shows its record in the panel that edits it. The findings
// are those of the last refresh: on demand, when the window opens and after a save.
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

    Shell& shell_;
    FindingsTableModel* findings_;
    FindingsFilterModel* filter_;
    QComboBox* severityBox_ = nullptr;
    QLineEdit* searchEdit_ = nullptr;
    QPushButton* refreshButton_ = nullptr;
    QLabel* summaryLabel_ = nullptr;
    QTableView* table_ = nullptr;
};

} // namespace area
