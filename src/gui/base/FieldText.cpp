/*
 * Converts model text to widget text and back, making line ends LF for display and CR LF for the
 * model.
 */
#include "gui/base/FieldText.h"

#include "core/editing/TextInput.h"
#include "gui/base/TextConvert.h"

namespace area {

QString fieldText(std::string_view bytes) {
    QString text = toQString(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

std::string modelText(const QString& text) {
    QString crlf = text;
    // Folding CR LF first keeps an existing CR LF from turning into CR CR LF.
    crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return withoutTildes(toBytes(crlf));
}

} // namespace area
