#pragma once

#include "core/convert/Conversion.h"
#include "gui/convert/ConversionReportModel.h"

#include <QDockWidget>
#include <QString>

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace area {

class ConversionReportFilter;

// "Conversion report": what a conversion dropped, guessed and defaulted, record by record,
// beside the panels. The rows can be narrowed to one kind of record and one action; "Go to"
// (Return, or a double click) asks for the record's panel. Hidden until there is a report.
class ConversionReportDock : public QDockWidget {
    Q_OBJECT

  public:
    explicit ConversionReportDock(QWidget* parent = nullptr);

    // The report of one converted area, from `sourceName`.
    void showReport(const ConversionReport& report, const QString& sourceName);
    // The report of a folder: every file's entries, each row naming its file.
    void showWorldReport(const WorldConversionResult& result, const QString& sourceName);
    // No report: the dock empties and hides.
    void clear();

    QTableView* table() const { return table_; }
    QComboBox* kindFilter() const { return kindBox_; }
    QComboBox* actionFilter() const { return actionBox_; }
    QLabel* summary() const { return summary_; }
    ConversionReportModel* model() const { return model_; }
    // The rows on show, in the order shown.
    int shownRows() const;
    // The row of the report the table shows at `shownRow`.
    const ReportRow& shownRow(int shownRow) const;

  signals:
    // The builder asked to see the record of this row.
    void goToRequested(const area::ReportRow& row);

  private:
    void buildLayout();
    void fillFilters();
    void applyFilters();
    void goToCurrent();
    void updateButtons();
    void showRows(std::vector<ReportRow> rows, const ConversionReport& counts,
                  const QString& heading);

    ConversionReportModel* model_;
    ConversionReportFilter* filter_;
    QLabel* summary_ = nullptr;
    QComboBox* kindBox_ = nullptr;
    QComboBox* actionBox_ = nullptr;
    QPushButton* goTo_ = nullptr;
    QTableView* table_ = nullptr;
};

// "ROM 2.4: 120 rooms, 30 mobiles ... converted; 45 dropped, 3 guessed, 12 defaulted".
QString reportHeadline(const ConversionReport& report);

} // namespace area
