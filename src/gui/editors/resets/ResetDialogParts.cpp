/*
 * Builds small widgets the reset dialogs share and decides, for a vnum or text field, whether to
 * store the builder's input or the record's original text.
 */
#include "gui/editors/resets/ResetDialogParts.h"

#include "core/editing/ResetEditing.h"
#include "gui/app/TextConvert.h"

#include <QLabel>
#include <QPushButton>

namespace area {

QPushButton* resetDialogButton(const QString& text, const char* name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QLabel* descriptionLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

std::string keptVnum(const QString& chosen, const std::string& stored) {
    const std::string vnum = toBytes(chosen.trimmed());
    // Both sides are trimmed before sameVnum compares them; on a match the stored string is
    // returned untouched, padding and spacing included.
    if (sameVnum(vnum, toBytes(toQString(stored).trimmed())))
        return stored;
    return vnum;
}

std::string keptText(const QString& typed, const std::string& stored) {
    // The comparison is exact, made after converting the stored bytes to a QString.
    if (typed == toQString(stored))
        return stored;
    return toBytes(typed);
}

} // namespace area
