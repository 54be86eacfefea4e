#pragma once

#include <QValidator>

namespace area {

// Keeps a line edit's text on one line: a line end typed, pasted or set becomes one blank.
// For texts the game shows as one line, which a line end in the file would cut short.
class SingleLineValidator : public QValidator {
  public:
    explicit SingleLineValidator(QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
};

} // namespace area
