#include "gui/widgets/ControlHelpers.h"

#include <QMouseEvent>

namespace area {

namespace {
// The link colour of the original editor: a dark blue.
constexpr QColor kLinkColour(0x00, 0x00, 0xC0);
} // namespace

HyperlinkLabel::HyperlinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, kLinkColour);
    setPalette(colours);
    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::PlainText);
}

void HyperlinkLabel::setUnderlined(bool underlined) {
    QFont current = font();
    current.setUnderline(underlined);
    setFont(current);
}

void HyperlinkLabel::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    setUnderlined(true);
    QLabel::enterEvent(event);
}

void HyperlinkLabel::leaveEvent(QEvent* event) {
    hovered_ = false;
    setUnderlined(false);
    QLabel::leaveEvent(event);
}

void HyperlinkLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
    QLabel::mousePressEvent(event);
}

void HyperlinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    bool wasPressed = pressed_;
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    // A click counts only when the button goes up over the label, as with a push button.
    if (wasPressed && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint()))
        emit clicked();
}

HyperlinkLabel* makeHyperlink(const QString& text, const QString& objectName, QWidget* parent) {
    auto* label = new HyperlinkLabel(text, parent);
    label->setObjectName(objectName);
    return label;
}

} // namespace area
