#pragma once

#include <QStyledItemDelegate>

namespace area {

// Paints a record list's rows (one line of text each) as the standard delegate does, pixel
// for pixel, but lays each row's text out once: the style lays it out five times (three
// times to place it, twice to elide and draw it), which made repainting the visible rows
// most of the cost of an edit. Rows with a check box, an icon, wrapping or several lines
// are left to the standard delegate.
class RecordRowDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace area
