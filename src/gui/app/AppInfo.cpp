#include "gui/app/AppInfo.h"

#include <QtGlobal>

namespace area {

QString creditsText() {
    return QStringLiteral("%1\nVersion %2\n\n"
                          "An editor for the area files of the Valmyr MUD.\n\n"
                          "Built with Qt %3 (Qt Widgets and Qt OpenGL) "
                          "and the C++ standard library.")
        .arg(kProgramName, kProgramVersion, QString::fromLatin1(qVersion()));
}

} // namespace area
