#pragma once

#include "core/check/Finding.h"

#include <QSortFilterProxyModel>

namespace area {

// The rows of a FindingsTableModel that are at least as severe as the chosen severity, hold
// the search text (in the rule, the record or the message, in any letter case) and are not
// hidden, unless hidden ones are to be shown.
class FindingsFilterModel : public QSortFilterProxyModel {
    Q_OBJECT

  public:
    explicit FindingsFilterModel(QObject* parent = nullptr);

    void setLeastSevere(Severity severity);
    void setSearchText(const QString& text);
    void setShowHidden(bool show);

  signals:
    // The rows shown changed: another severity, search text or hidden choice.
    void filterChanged();

  protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    // Severities sort by weight (errors first), not by name.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

  private:
    Severity leastSevere_ = Severity::Note;
    QString search_;
    bool showHidden_ = false;
};

} // namespace area
