#pragma once

#include <QValidator>

class QLineEdit;

namespace area {

// Keeps a line edit's text on one line: a line end typed, pasted or set becomes one blank.
// For texts the game shows as one line, which a line end in the file would cut short.
class SingleLineValidator : public QValidator {
  public:
    explicit SingleLineValidator(QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
};

// What the validator does: every line end in `input` becomes one blank, `pos` following it.
void replaceLineEnds(QString& input, int& pos);

// Puts a SingleLineValidator on the line edit.
void keepOnOneLine(QLineEdit* edit);

} // namespace area
