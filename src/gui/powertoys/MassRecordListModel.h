#pragma once

#include "gui/widgets/RecordListModel.h"

namespace area {

// The record list of the mass tools: one row per record in the collection's order, shown as
// "3001 - The Temple".
class MassRecordListModel : public RecordListModel {
    Q_OBJECT
  public:
    explicit MassRecordListModel(RecordListSource source, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  private:
    RecordListSource source_;
};

} // namespace area
