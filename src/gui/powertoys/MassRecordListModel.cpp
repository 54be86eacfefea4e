#include "gui/powertoys/MassRecordListModel.h"

#include "gui/base/TextConvert.h"

namespace area {

MassRecordListModel::MassRecordListModel(RecordListSource source, QObject* parent)
    : RecordListModel(source, parent), source_(std::move(source)) {}

QVariant MassRecordListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole)
        return RecordListModel::data(index, role);
    const int record = recordAt(index.row());
    if (!index.isValid() || record < 0 || record >= recordCount())
        return {};
    // Only the first line of a label: the row stays one line high.
    const std::string_view label = source_.label(record);
    return toQString(source_.key(record)) + QStringLiteral(" - ") +
           toQString(label.substr(0, label.find_first_of("\r\n")));
}

} // namespace area
