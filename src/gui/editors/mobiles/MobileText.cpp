#include "gui/editors/mobiles/MobileText.h"

namespace area {

QString shownText(const std::string& text) {
    QString shown = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

std::string typedText(const QString& text) {
    QString typed = text;
    typed.remove(QLatin1Char('~'));
    typed.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    typed.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return typed.toLatin1().toStdString();
}

} // namespace area
