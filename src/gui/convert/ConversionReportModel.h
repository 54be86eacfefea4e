#pragma once

#include "core/convert/Conversion.h"

#include <QAbstractTableModel>
#include <QString>
#include <vector>

namespace area {

// One entry of a conversion report and the converted file it belongs to (empty for the
// report of one area).
struct ReportRow {
    QString fileName;
    ReportEntry entry;
};

// The entries of a conversion report as table rows: the file (for a folder's report), the
// record, what happened, the field, the source's value, the detail and the source line.
class ConversionReportModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    enum Column {
        FileColumn,
        RecordColumn,
        ActionColumn,
        FieldColumn,
        ValueColumn,
        WhatColumn,
        LineColumn,
        ColumnCount
    };
    // The entry's ConvertedKind and ReportAction as numbers, for the filter.
    static constexpr int kKindRole = Qt::UserRole + 1;
    static constexpr int kActionRole = Qt::UserRole + 2;

    explicit ConversionReportModel(QObject* parent = nullptr);

    void setRows(std::vector<ReportRow> rows);
    const std::vector<ReportRow>& rows() const { return rows_; }
    const ReportRow& row(int index) const { return rows_.at(static_cast<std::size_t>(index)); }
    // True when the rows come from several files (a folder's report).
    bool hasFiles() const { return hasFiles_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    std::vector<ReportRow> rows_;
    bool hasFiles_ = false;
};

// "mobile #3001", "area", "help GREETING": the record an entry is about.
QString reportRecordName(const ReportEntry& entry);

} // namespace area
