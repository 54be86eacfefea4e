/*
 * Converts text between the model and the controls: shown text turns CR LF into LF, and typed text
 * drops every '~' and ends each line with CR LF.
 */
#include "gui/editors/mobiles/MobileText.h"

#include "gui/app/TextConvert.h"

namespace area {

QString shownText(const std::string& text) {
    QString shown = toQString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

std::string typedText(const QString& text) {
    QString typed = text;
    typed.remove(QLatin1Char('~'));
    // Reducing CR LF to LF first keeps the next step from doubling the CR: "a\r\nb\n" becomes
    // "a\nb\n" and then "a\r\nb\r\n".
    typed.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    typed.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return toBytes(typed);
}

} // namespace area
