#include "gui/widgets/TypingLimit.h"

#include <QLineEdit>

namespace area {

TypingLimit::TypingLimit(QLineEdit* edit, int limit)
    : QValidator(edit), limit_(limit), shownSize_(edit->text().size()) {
    // Every change the field took counts, the program's setText included (a text set that
    // way is shown whole even when validation refuses it).
    connect(edit, &QLineEdit::textChanged, this,
            [this](const QString& text) { shownSize_ = text.size(); });
}

QValidator::State TypingLimit::validate(QString& input, int& position) const {
    (void)position;
    if (input.size() <= limit_ || input.size() <= shownSize_)
        return Acceptable;
    return Invalid;
}

void limitTyping(QLineEdit* edit, int limit) {
    edit->setValidator(new TypingLimit(edit, limit));
}

} // namespace area
