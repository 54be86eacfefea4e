#pragma once

#include <QFont>

class QWidget;

namespace area {

// The fixed-width font of the area text: "Courier New" 8 pt, or the system's fixed font at
// 8 pt where Courier New (or a metric twin) is not installed. Every control that shows area
// text as the game will print it uses this one font.
QFont fixedFont();
// The dialog font: 8 pt of the system's general font, so the dense forms fit their
// windows on any desktop.
QFont dialogFont();

void setFixedFont(QWidget* control);
void setDialogFont(QWidget* control);

} // namespace area
