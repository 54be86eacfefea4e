/*
 * Converts between the model's CP1252, CRLF-ended bytes and a QString with bare newlines.
 * modelText first turns every CRLF into a bare newline, so expanding newlines to CRLF cannot
 * double the carriage returns, and it then strips tildes.
 */
#include "gui/editors/rooms/FieldText.h"

#include "core/editing/TextInput.h"
#include "core/model/TextCodec.h"

namespace area {

QString fieldText(std::string_view bytes) {
    QString text = QString::fromStdString(cp1252ToUtf8(bytes));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

std::string modelText(const QString& text) {
    QString crlf = text;
    crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return withoutTildes(utf8ToCp1252(crlf.toStdString()).bytes);
}

} // namespace area
