/*
 * Presents a vector of findings as a flat table with four columns and one row per finding. The
 * severity goes out both as text and, under its own role, as a number that the filter and the sort
 * compare. The display and tooltip roles give the same text, so a cut-off message can be read in
 * full by hovering.
 */
#include "gui/check/FindingsTableModel.h"

#include "core/check/FindingText.h"
#include "gui/base/FieldText.h"

#include <QBrush>
#include <QColor>

namespace area {

FindingsTableModel::FindingsTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void FindingsTableModel::setFindings(std::vector<Finding> findings) {
    // The reset makes the proxy and the view drop every old row and selection at once.
    beginResetModel();
    findings_ = std::move(findings);
    endResetModel();
}

int FindingsTableModel::rowCount(const QModelIndex& parent) const {
    // Rows have no children, so any valid parent gives 0.
    return parent.isValid() ? 0 : static_cast<int>(findings_.size());
}

int FindingsTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FindingsTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Finding& f = finding(index.row());
    if (role == kSeverityRole)
        return static_cast<int>(f.severity);
    // In the severity column, errors show in red and warnings in amber; notes keep the view's
    // default colour.
    if (role == Qt::ForegroundRole && index.column() == SeverityColumn) {
        switch (f.severity) {
        case Severity::Error:
            return QBrush(QColor(0xB0, 0x00, 0x20));
        case Severity::Warning:
            return QBrush(QColor(0x9A, 0x60, 0x00));
        case Severity::Note:
            return {};
        }
    }
    // Display and tooltip share the text below; every other role gives an empty value.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case SeverityColumn:
        return QString::fromLatin1(severityName(f.severity).data(),
                                   static_cast<qsizetype>(severityName(f.severity).size()));
    case RuleColumn:
        return QString::fromLatin1(f.rule.data(), static_cast<qsizetype>(f.rule.size()));
    case RecordColumn:
        return fieldText(findingSubject(f));
    case MessageColumn:
        return fieldText(f.message);
    }
    return {};
}

QVariant FindingsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and other roles fall back to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case SeverityColumn:
        return tr("Severity");
    case RuleColumn:
        return tr("Rule");
    case RecordColumn:
        return tr("Record");
    case MessageColumn:
        return tr("Message");
    }
    return {};
}

} // namespace area
