/*
 * Turns ReportRows into a seven-column table for a view. setRows swaps in the rows inside a model
 * reset and notes whether any row names a file. data answers display text, tooltips and the two
 * number roles the filter reads from each row's entry. reportRecordName builds the Record column's
 * text from the entry's kind and vnum.
 */
#include "gui/convert/ConversionReportModel.h"

#include "gui/base/TextConvert.h"

namespace area {

namespace {

QString ascii(std::string_view text) {
    // Decodes byte for byte as Latin-1 and takes the view's length, so the text needs no
    // terminating zero.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString reportRecordName(const ReportEntry& entry) {
    const QString kind = ascii(convertedKindName(entry.kind));
    // An entry with no vnum shows its kind name alone, as in "area".
    if (entry.vnum.empty())
        return kind;
    // A help is named by its keywords, every other record by its vnum.
    const QString mark =
        entry.kind == ConvertedKind::Help ? QStringLiteral(" ") : QStringLiteral(" #");
    return kind + mark + toQString(entry.vnum);
}

ConversionReportModel::ConversionReportModel(QObject* parent) : QAbstractTableModel(parent) {}

void ConversionReportModel::setRows(std::vector<ReportRow> rows) {
    // The reset tells attached views and proxies to drop every index and read afresh. hasFiles_ is
    // recomputed inside it, so it already matches the new rows when they query.
    beginResetModel();
    rows_ = std::move(rows);
    hasFiles_ = false;
    // hasFiles_ turns true once any row has a non-empty fileName. An empty vector, or rows from
    // one area, leave it false.
    for (const ReportRow& row : rows_)
        hasFiles_ = hasFiles_ || !row.fileName.isEmpty();
    endResetModel();
}

int ConversionReportModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: only the invisible root has rows, so any valid parent reports none.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ConversionReportModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ConversionReportModel::data(const QModelIndex& index, int role) const {
    // An index past the end gets an empty variant rather than reading outside rows_.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ReportRow& row = rows_[static_cast<std::size_t>(index.row())];
    const ReportEntry& entry = row.entry;
    if (role == kKindRole)
        return static_cast<int>(entry.kind);
    if (role == kActionRole)
        return static_cast<int>(entry.action);
    // Every column but Line shows the entry's whole text as its tooltip.
    if (role == Qt::ToolTipRole && index.column() != LineColumn)
        return toQString(reportEntryText(entry));
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case FileColumn:
        return row.fileName;
    case RecordColumn:
        return reportRecordName(entry);
    case ActionColumn:
        return ascii(reportActionName(entry.action));
    case FieldColumn:
        return toQString(entry.field);
    case ValueColumn:
        return toQString(entry.value);
    case WhatColumn:
        return toQString(entry.what);
    case LineColumn:
        // A line of 0 means no source line and shows as an empty cell; any other line is given as
        // an unsigned number.
        return entry.line == 0 ? QVariant() : QVariant(static_cast<qulonglong>(entry.line));
    default:
        return {};
    }
}

QVariant ConversionReportModel::headerData(int section, Qt::Orientation orientation,
                                           int role) const {
    // Only the horizontal display headers are named; row headers and other roles get an empty
    // variant.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case FileColumn:
        return tr("File");
    case RecordColumn:
        return tr("Record");
    case ActionColumn:
        return tr("Action");
    case FieldColumn:
        return tr("Field");
    case ValueColumn:
        return tr("Source value");
    case WhatColumn:
        return tr("What happened");
    case LineColumn:
        return tr("Line");
    default:
        return {};
    }
}

} // namespace area
