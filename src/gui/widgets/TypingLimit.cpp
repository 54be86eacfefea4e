#include "gui/widgets/TypingLimit.h"

#include <QLineEdit>

namespace area {

TypingLimit::TypingLimit(QLineEdit* edit, int limit)
    : QValidator(edit), edit_(edit), limit_(limit) {}

QValidator::State TypingLimit::validate(QString& input, int& position) const {
    (void)position;
    // While validating, the edit still holds the text before the keystroke.
    if (input.size() <= limit_ || input.size() <= edit_->text().size())
        return Acceptable;
    return Invalid;
}

void limitTyping(QLineEdit* edit, int limit) {
    edit->setValidator(new TypingLimit(edit, limit));
}

} // namespace area
