/*
 * Helpers that every record panel uses to build its frame. One helper sets the column and the form
 * in a splitter. One wires the column's add controls and list picks to the panel's callbacks, and
 * one keeps the column's list model in step with each document change. Two smaller helpers lay out
 * a pair of captioned flag lists and make named buttons. Every connection uses `panel` as its
 * context object, so it ends when the panel is destroyed.
 */
#include "gui/widgets/RecordPanelFrame.h"

#include "gui/base/Document.h"
#include "gui/widgets/VnumListColumn.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>

namespace area {

void frameRecordPanel(QWidget* panel, VnumListColumn* column, QWidget* form, int formWidth) {
    auto* splitter = new QSplitter(Qt::Horizontal, panel);
    splitter->addWidget(column);
    splitter->addWidget(form);
    // Only the form takes extra width when the panel grows, so the column keeps the width the
    // builder dragged it to.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    // Neither side can be dragged down to nothing.
    splitter->setChildrenCollapsible(false);
    // These are starting widths: 230 for the column and `formWidth` for the form.
    splitter->setSizes({230, formWidth});
    auto* layout = new QHBoxLayout(panel);
    layout->addWidget(splitter);
}

void connectRecordColumn(QWidget* panel, VnumListColumn* column,
                         const std::function<void(bool thenEdit)>& add,
                         const std::function<void(int index)>& picked) {
    // Each lambda holds its own copy of `add`, so the caller's argument may go out of scope after
    // this returns.
    QObject::connect(column->vnumField(), &QLineEdit::returnPressed, panel, [add] { add(true); });
    QObject::connect(column->addEditButton(), &QPushButton::clicked, panel, [add] { add(true); });
    QObject::connect(column->addButton(), &QPushButton::clicked, panel, [add] { add(false); });
    QObject::connect(column, &VnumListColumn::recordPicked, panel, picked);
}

void followRecordChanges(QWidget* panel, Document& document, VnumListColumn* column, ModelPart part,
                         const std::function<void()>& afterHistory) {
    QObject::connect(&document, &Document::changed, panel,
                     [column, part, afterHistory](const ChangeSummary& summary, bool byHistory) {
                         // The list model sees every change, whether from an edit or from
                         // undo/redo. `afterHistory` runs only for undo/redo, and only when the
                         // caller gave one.
                         column->records().followChange(summary, part);
                         if (byHistory && afterHistory)
                             afterHistory();
                     });
}

QGridLayout* flagListsBeside(QWidget* parent, const QString& firstLabel, QWidget* first,
                             const QString& secondLabel, QWidget* second, QLayout* side) {
    // The grid has no parent; the caller must add it to a layout, which then owns it.
    auto* grid = new QGridLayout;
    auto* firstCaption = new QLabel(firstLabel, parent);
    firstCaption->setBuddy(first);
    auto* secondCaption = new QLabel(secondLabel, parent);
    secondCaption->setBuddy(second);
    grid->addWidget(firstCaption, 0, 0);
    grid->addWidget(secondCaption, 0, 1);
    grid->addWidget(first, 1, 0);
    grid->addWidget(second, 1, 1);
    // The side layout sits beside the lists in row 1, aligned to the top, so it does not stretch
    // with them.
    grid->addLayout(side, 1, 2, Qt::AlignTop);
    for (int column = 0; column < 3; ++column)
        grid->setColumnStretch(column, 1);
    // Extra height goes to the lists' row, so the captions in row 0 keep their natural height.
    grid->setRowStretch(1, 1);
    return grid;
}

QPushButton* namedButton(const QString& text, const char* objectName, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    return button;
}

} // namespace area
