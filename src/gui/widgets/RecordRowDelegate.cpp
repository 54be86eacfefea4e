/*
 * Draws the one-line rows of a record list with a single text layout per row, matching what the
 * standard delegate draws. `paint` fills a copy of the style option and asks `plainOneLine`
 * whether the row qualifies. A row that does not qualify goes to `QStyledItemDelegate::paint`
 * unchanged. A qualifying row gets the style's panel background, then `drawText`, which picks its
 * pen through `colourGroup` and lays out with `layOutLine`, and then `drawFocus`. All of this
 * happens inside a saved painter state that is clipped to the row.
 */
#include "gui/widgets/RecordRowDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>

namespace area {

namespace {

// A check box, an icon, wrapping, an open editor or a line break in the text each send the row to
// the standard delegate.
bool plainOneLine(const QStyleOptionViewItem& option) {
    const auto drawnApart = QStyleOptionViewItem::HasCheckIndicator |
                            QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::WrapText;
    // The standard delegate turns line breaks into line separators before it lays out.
    return !(option.features & drawnApart) && !(option.state & QStyle::State_Editing) &&
           !option.text.contains(QChar::LineSeparator) && !option.text.contains(QLatin1Char('\n'));
}

// The palette's group for the item: disabled, inactive (window not active) or normal.
QPalette::ColorGroup colourGroup(const QStyleOptionViewItem& option) {
    if (!(option.state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return (option.state & QStyle::State_Active) ? QPalette::Normal : QPalette::Inactive;
}

// One line of `text` laid out in `width`, as the style lays out an item's text.
void layOutLine(QTextLayout& layout, const QTextOption& textOption, int width) {
    layout.setTextOption(textOption);
    layout.beginLayout();
    // There is exactly one line: with `ManualWrap`, text wider than `width` runs past the line
    // instead of breaking.
    QTextLine line = layout.createLine();
    line.setLineWidth(width);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
}

// The item's text, elided where it does not fit, in the style's margins, colour and place.
void drawText(QPainter* painter, const QStyleOptionViewItem& option, const QStyle* style) {
    const bool selected = option.state & QStyle::State_Selected;
    painter->setPen(option.palette.color(colourGroup(option),
                                         selected ? QPalette::HighlightedText : QPalette::Text));

    // The style's horizontal text margin is the focus frame's margin plus one pixel on each side.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    const QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(option.direction);
    textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));

    QTextLayout layout(option.text, option.font);
    layOutLine(layout, textOption, textRect.width());
    const QTextLine line = layout.lineAt(0);
    // Only the vertical place comes from the alignment rectangle; the horizontal alignment is
    // already applied by the text option inside the full-width line.
    const QRect placed =
        QStyle::alignedRect(option.direction, option.displayAlignment,
                            QSize(textRect.width(), static_cast<int>(line.height())), textRect);
    const QPointF at(textRect.x(), placed.top());
    // In the usual case the text fits, and the layout made above is drawn as it is. Only an
    // overlong row is elided and laid out a second time.
    if (line.naturalTextWidth() <= textRect.width()) {
        layout.draw(painter, at);
        return;
    }
    const QString elided =
        QFontMetrics(option.font).elidedText(option.text, option.textElideMode, textRect.width());
    QTextLayout shortened(elided, option.font);
    layOutLine(shortened, textOption, textRect.width());
    shortened.draw(painter, at);
}

void drawFocus(QPainter* painter, const QStyleOptionViewItem& option, const QStyle* style) {
    QStyleOptionFocusRect focus;
    // Copies the base option's state, rect, palette, direction and font into the focus option.
    focus.QStyleOption::operator=(option);
    focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &option, option.widget);
    focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
    const QPalette::ColorGroup group =
        (option.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    focus.backgroundColor = option.palette.color(
        group, (option.state & QStyle::State_Selected) ? QPalette::Highlight : QPalette::Window);
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
}

} // namespace

void RecordRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    // `option` is const, so it is copied before `initStyleOption` adds the index's text, font and
    // features to it.
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    if (!plainOneLine(item)) {
        // The untouched `option` is passed, because the standard `paint` runs `initStyleOption`
        // itself.
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QStyle* style = item.widget ? item.widget->style() : QApplication::style();
    painter->save();
    // Intersecting with any existing clip keeps the painting inside both that clip and this row.
    painter->setClipRegion(painter->hasClipping() ? painter->clipRegion() & item.rect
                                                  : QRegion(item.rect));
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &item, painter, item.widget);
    // An empty row gets only its background and, if focused, its focus frame.
    if (!item.text.isEmpty())
        drawText(painter, item, style);
    if (item.state & QStyle::State_HasFocus)
        drawFocus(painter, item, style);
    painter->restore();
}

} // namespace area
