#pragma once

#include "core/convert/Conversion.h"
#include "gui/convert/ConversionReportModel.h"

#include <QDockWidget>
#include <QString>
#include <array>
#include <cstddef>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace area {

inline constexpr std::size_t kReportActionCount = 4; // dropped, guessed, defaulted, note

class ConversionReportFilter;

// "Conversion report": what a conversion dropped, guessed and defaulted, record by record,
// beside the panels. The rows can be narrowed to one kind of record and one action; "Go to"
// (Return, or a double click) asks for the record's panel. Hidden until there is a report.
class ConversionReportDock : public QDockWidget {
    Q_OBJECT

  public:
    // How many rows of a report are about each kind of record, and of each action.
    struct Tally {
        std::array<std::size_t, kConvertedKindCount> kinds{};
        std::array<std::size_t, kReportActionCount> actions{};
    };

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
    // Shows the rows under the heading made from how many rows there are of each kind.
    void showRows(std::vector<ReportRow> rows, const std::function<QString(const Tally&)>& heading);

    ConversionReportModel* model_;
    ConversionReportFilter* filter_;
    QLabel* summary_ = nullptr;
    QComboBox* kindBox_ = nullptr;
    QComboBox* actionBox_ = nullptr;
    QPushButton* goTo_ = nullptr;
    QTableView* table_ = nullptr;
};

} // namespace area
