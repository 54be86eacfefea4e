/*
 * Holds a panel's shell and kind, and gives each panel kind the text of its menu item.
 */
#include "gui/base/Panel.h"

namespace area {

Panel::Panel(Shell& shell, PanelKind kind, QWidget* parent)
    : QWidget(parent), shell_(shell), kind_(kind) {}

QString panelTitle(PanelKind kind) {
    switch (kind) {
    case PanelKind::Rooms:
        return QStringLiteral("Rooms");
    case PanelKind::Mobiles:
        return QStringLiteral("Mobiles");
    case PanelKind::Objects:
        return QStringLiteral("Objects");
    case PanelKind::Resets:
        return QStringLiteral("Resets");
    case PanelKind::Miscellaneous:
        return QStringLiteral("Miscellaneous");
    case PanelKind::Explorer:
        return QStringLiteral("Explorer");
    case PanelKind::PowerToys:
        return QStringLiteral("Power toys");
    }
    // Reached only for a value outside the enumerators.
    return {};
}

} // namespace area
