#pragma once

// The font setters moved to the form kit; callers of the helpers still find them here.
#include "gui/widgets/Fonts.h"

#include <QLabel>

class QWidget;

namespace area {

// A label that looks and acts like a web link: link colour, hand cursor, underlined while the
// mouse is over it, and a clicked signal. The panel decides what a click opens.
class HyperlinkLabel : public QLabel {
    Q_OBJECT

  public:
    explicit HyperlinkLabel(const QString& text, QWidget* parent = nullptr);

    bool isHovered() const { return hovered_; }

  signals:
    void clicked();

  protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void setUnderlined(bool underlined);

    bool hovered_ = false;
    bool pressed_ = false;
};

// A new link-style label with the given text and object name.
HyperlinkLabel* makeHyperlink(const QString& text, const QString& objectName,
                              QWidget* parent = nullptr);

} // namespace area
