#include "gui/widgets/SingleLineValidator.h"

#include <QRegularExpression>
#include <algorithm>

namespace area {

SingleLineValidator::SingleLineValidator(QObject* parent) : QValidator(parent) {}

QValidator::State SingleLineValidator::validate(QString& input, int& pos) const {
    // CR LF counts as one line end; the Unicode line and paragraph separators as well.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|[\r\n\u2028\u2029]"));
    const qsizetype before = input.size();
    input.replace(lineEnd, QStringLiteral(" "));
    pos = std::max(0, pos - static_cast<int>(before - input.size()));
    return Acceptable;
}

} // namespace area
