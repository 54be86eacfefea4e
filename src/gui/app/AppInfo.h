#pragma once

#include <QString>

namespace area {

class Interaction;
class SettingsStore;

inline const QString kProgramName = QStringLiteral("Valmyr Area Builder");
// The project version, given by the build.
inline const QString kProgramVersion = QStringLiteral(AREABUILDER_VERSION);

// The text of About > Credits.
QString creditsText();

// About > Online builder guide: opens the configured address in the browser, for immortal
// builders only; says what is missing otherwise.
void openBuilderGuide(const SettingsStore& settings, Interaction& interaction);

} // namespace area
