#pragma once

#include <QString>

namespace area {

inline const QString kProgramName = QStringLiteral("Valmyr Area Builder");
// The project version, given by the build.
inline const QString kProgramVersion = QStringLiteral(AREABUILDER_VERSION);

// The text of About > Credits.
QString creditsText();

} // namespace area
