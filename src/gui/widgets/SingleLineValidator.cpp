#include "gui/widgets/SingleLineValidator.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>

namespace area {

SingleLineValidator::SingleLineValidator(QObject* parent) : QValidator(parent) {}

QValidator::State SingleLineValidator::validate(QString& input, int& pos) const {
    replaceLineEnds(input, pos);
    return Acceptable;
}

void replaceLineEnds(QString& input, int& pos) {
    // CR LF counts as one line end; the Unicode line and paragraph separators as well.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|[\r\n\u2028\u2029]"));
    const qsizetype before = input.size();
    input.replace(lineEnd, QStringLiteral(" "));
    pos = std::max(0, pos - static_cast<int>(before - input.size()));
}

void keepOnOneLine(QLineEdit* edit) {
    edit->setValidator(new SingleLineValidator(edit));
}

} // namespace area
