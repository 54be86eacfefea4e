#pragma once

#include "core/check/Finding.h"

#include <QAbstractTableModel>
#include <vector>

namespace area {

// The findings of one check as table rows: severity, rule, record and message.
class FindingsTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    enum Column { SeverityColumn, RuleColumn, RecordColumn, MessageColumn, ColumnCount };
    // The finding's severity as a number (Severity), for the filter.
    static constexpr int kSeverityRole = Qt::UserRole + 1;
    // True for a finding the builder hid.
    static constexpr int kHiddenRole = Qt::UserRole + 2;

    explicit FindingsTableModel(QObject* parent = nullptr);

    // The findings and, per finding, whether the builder hid it.
    void setFindings(std::vector<Finding> findings, std::vector<bool> hidden = {});
    bool isHidden(int row) const;
    void setHidden(int row, bool hidden);
    const std::vector<Finding>& findings() const { return findings_; }
    const Finding& finding(int row) const { return findings_.at(static_cast<std::size_t>(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    std::vector<Finding> findings_;
    std::vector<bool> hidden_;
};

} // namespace area
