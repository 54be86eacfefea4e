#pragma once

#include <QString>
#include <functional>
#include <initializer_list>

class QWidget;

namespace area {

struct PanelButton {
    QString text;
    const char* name; // object name, for tests and style sheets
    std::function<void()> press;
};

// Lays a panel's buttons out in one column at its top left, each at least `minimumWidth` wide:
// the panels that only open dialogs look alike.
void layOutButtonColumn(QWidget* panel, std::initializer_list<PanelButton> buttons,
                        int minimumWidth);

} // namespace area
