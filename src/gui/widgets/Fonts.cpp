#include "gui/widgets/Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QWidget>

namespace area {

namespace {
// Deliberate: the forms use the system's dialog font at 8 pt, the size they are laid out for.
constexpr int kPointSize = 8;
} // namespace

QFont fixedFont() {
    QFont font(QStringLiteral("Courier New"), kPointSize);
    font.setStyleHint(QFont::TypeWriter);
    if (QFontInfo(font).fixedPitch())
        return font;
    QFont fallback = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fallback.setPointSize(kPointSize);
    return fallback;
}

QFont dialogFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSize(kPointSize);
    return font;
}

void setFixedFont(QWidget* control) {
    control->setFont(fixedFont());
}

void setDialogFont(QWidget* control) {
    control->setFont(dialogFont());
}

} // namespace area
