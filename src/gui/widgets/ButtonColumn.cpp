/*
 * Builds each button from its text, object name and callback, stacks the buttons in one vertical
 * column with a stretch below them, and pins that column to the top left of a grid laid on the
 * panel.
 */
#include "gui/widgets/ButtonColumn.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace area {

void layOutButtonColumn(QWidget* panel, std::initializer_list<PanelButton> buttons,
                        int minimumWidth) {
    auto* column = new QVBoxLayout;
    for (const PanelButton& b : buttons) {
        auto* button = new QPushButton(b.text, panel);
        button->setObjectName(b.name);
        button->setMinimumWidth(minimumWidth);
        QObject::connect(button, &QPushButton::clicked, panel, b.press);
        column->addWidget(button);
    }
    column->addStretch(1);
    auto* layout = new QGridLayout(panel);
    layout->addLayout(column, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    // Column 1 holds no widget; its stretch takes the panel's spare width, so the button column
    // stays at its own width.
    layout->setColumnStretch(1, 1);
}

} // namespace area
