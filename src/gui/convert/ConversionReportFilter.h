#pragma once

#include <QSortFilterProxyModel>
#include <optional>

namespace area {

// The rows of a ConversionReportModel about one kind of record and of one action (dropped,
// guessed, defaulted, note); either may be left open.
class ConversionReportFilter : public QSortFilterProxyModel {
    Q_OBJECT

  public:
    explicit ConversionReportFilter(QObject* parent = nullptr);

    // A ConvertedKind as a number, or none for every kind.
    void setKind(std::optional<int> kind);
    // A ReportAction as a number, or none for every action.
    void setAction(std::optional<int> action);

  protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

  private:
    std::optional<int> kind_;
    std::optional<int> action_;
};

} // namespace area
