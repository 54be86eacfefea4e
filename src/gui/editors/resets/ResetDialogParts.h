#pragma once

// Small pieces the reset dialogs share: their buttons, the description labels beside their
// choices, and the rule that a field the builder left alone stores the text it came from.

#include <QString>
#include <string>

class QLabel;
class QPushButton;
class QWidget;

namespace area {

// A button that does not take Return from the dialog's fields (Return is "OK").
QPushButton* resetDialogButton(const QString& text, const char* name, QWidget* parent);

// A label for a record's name or description: area text is shown as it stands, never read
// as markup.
QLabel* descriptionLabel(const char* name, QWidget* parent);

// The chosen vnum, or `stored` itself when the choice still names it ("0100" chosen as the
// listed "100"), so that an untouched choice never rewrites the file's text.
std::string keptVnum(const QString& chosen, const std::string& stored);
// The typed text, or `stored` itself when the field still shows it.
std::string keptText(const QString& typed, const std::string& stored);

} // namespace area
