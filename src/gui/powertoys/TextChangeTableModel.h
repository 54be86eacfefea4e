#pragma once

#include "core/powertoys/TextChanges.h"

#include <QAbstractTableModel>
#include <vector>

namespace area {

// The rows of a text tool's preview: where each change stands (with a box to leave it out),
// and excerpts of the text before and after it. Excerpts are made as rows are shown, so a
// plan over a large area costs no more than its changes.
class TextChangeTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { Place, Before, After, ColumnCount };

    TextChangeTableModel(const AreaModel& area, QObject* parent = nullptr);

    // Shows a new plan with every change chosen.
    void setPlan(TextPlan plan);
    const TextPlan& plan() const { return plan_; }
    // The changes whose box is ticked, in the plan's order.
    std::vector<TextChange> chosenChanges() const;
    int chosenCount() const { return chosenCount_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  signals:
    void chosenCountChanged(int count);

  private:
    const AreaModel& area_;
    TextPlan plan_;
    std::vector<char> chosen_;
    int chosenCount_ = 0;
};

} // namespace area
