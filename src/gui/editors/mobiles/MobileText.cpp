#include "gui/editors/mobiles/MobileText.h"

#include "core/model/TextCodec.h"

namespace area {

QString shownText(const std::string& text) {
    QString shown = QString::fromStdString(cp1252ToUtf8(text));
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

std::string typedText(const QString& text) {
    QString typed = text;
    typed.remove(QLatin1Char('~'));
    typed.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    typed.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // A character the code page lacks becomes '?': the game could not show it either.
    return utf8ToCp1252(typed.toStdString()).bytes;
}

} // namespace area
