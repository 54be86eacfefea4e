#pragma once

#include <QValidator>

class QLineEdit;

namespace area {

// Limits what the builder types into a line edit to `limit` characters, while a longer text
// put there by the program (read from a file) is shown whole and may still be shortened.
// QLineEdit's own maximum length would cut such a text off as soon as it is shown.
class TypingLimit : public QValidator {
    Q_OBJECT
  public:
    TypingLimit(QLineEdit* edit, int limit);

    State validate(QString& input, int& position) const override;

  private:
    int limit_;
    // The length of the text as it stands: a longer text the program put there may be
    // shortened, never lengthened again.
    qsizetype shownSize_;
};

// Puts a TypingLimit on the line edit.
void limitTyping(QLineEdit* edit, int limit);

} // namespace area
