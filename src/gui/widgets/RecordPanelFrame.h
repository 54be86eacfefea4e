#pragma once

// The frame the room, mobile and object panels share: the record list column at the left,
// the record's form at the right, a splitter between them (the list can be widened for long
// vnums, the form takes the rest), the add commands of the column and the list following
// every change of its part of the model. Each panel builds only its own form.

#include "core/model/ModelParts.h"

#include <QString>
#include <functional>

class QGridLayout;
class QLayout;
class QPushButton;
class QWidget;

namespace area {

class Document;
class VnumListColumn;

// Lays `column` and `form` side by side in `panel` with a splitter; `formWidth` is the
// form's share of the first width.
void frameRecordPanel(QWidget* panel, VnumListColumn* column, QWidget* form, int formWidth);

// Return in the vnum field and "Add/edit" call `add(true)`, "Add" calls `add(false)`, and
// picking a record in the list calls `picked(index)`.
void connectRecordColumn(QWidget* panel, VnumListColumn* column,
                         const std::function<void(bool thenEdit)>& add,
                         const std::function<void(int index)>& picked);

// The column's list follows every change of `part`; `afterHistory`, when given, runs after
// each undo and redo (whose change no panel made).
void followRecordChanges(QWidget* panel, Document& document, VnumListColumn* column, ModelPart part,
                         const std::function<void()>& afterHistory = {});

// Two labelled flag lists side by side, with `side` (the record's other choices) at their
// right, each column taking a third of the width.
QGridLayout* flagListsBeside(QWidget* parent, const QString& firstLabel, QWidget* first,
                             const QString& secondLabel, QWidget* second, QLayout* side);

// A push button with an object name, for the panels' command rows.
QPushButton* namedButton(const QString& text, const char* objectName, QWidget* parent);

// `widget` with the object name `name` (tests and the guide find controls by it).
template <class Widget> Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

} // namespace area
