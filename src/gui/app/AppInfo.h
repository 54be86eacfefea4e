#pragma once

#include <QString>

namespace area {

inline const QString kProgramName = QStringLiteral("Valmyr Area Builder");
inline const QString kProgramVersion = QStringLiteral("0.84");

// The text of About > Credits.
QString creditsText();

} // namespace area
