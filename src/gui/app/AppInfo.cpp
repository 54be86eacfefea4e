/*
 * Builds the About > Credits text and opens the online builder guide stored in the settings,
 * telling the builder through Interaction when immortal mode is off, no address is stored, or the
 * address cannot be opened.
 */
#include "gui/app/AppInfo.h"

#include "core/Settings.h"
#include "gui/app/QtSettingsStore.h"
#include "gui/base/AreaFile.h"
#include "gui/base/Interaction.h"
#include "gui/base/TextConvert.h"

#include <QUrl>
#include <QtGlobal>

namespace area {

QString creditsText() {
    // qVersion gives the version of the Qt library running the program, which can differ from the
    // one it was built against.
    return QStringLiteral("%1\nVersion %2\n\n"
                          "An editor for the area files of the Valmyr MUD.\n\n"
                          "Built with Qt %3 (Qt Widgets and Qt OpenGL) "
                          "and the C++ standard library.")
        .arg(kProgramName, kProgramVersion, QString::fromLatin1(qVersion()));
}

void openBuilderGuide(const SettingsStore& settings, Interaction& interaction) {
    const QString caption = QStringLiteral("Online builder guide");
    if (!isImmortalMode(settings)) {
        interaction.message(QStringLiteral("Imm version not enabled"), caption);
        return;
    }
    // Trimming makes an address of only spaces count as unset.
    QString address = toQString(settings.value(kBuilderGuideUrlKey)).trimmed();
    if (address.isEmpty()) {
        QString text = QStringLiteral("No address is configured for the online builder guide.\n"
                                      "Store it as the setting %1")
                           .arg(QString::fromLatin1(kBuilderGuideUrlKey));
        // Only a QtSettingsStore has a file to point at; with any other store the message names
        // the setting alone.
        if (auto* file = dynamic_cast<const QtSettingsStore*>(&settings))
            text += QStringLiteral(" in %1").arg(shownPath(file->fileName()));
        interaction.message(text + QLatin1Char('.'), caption);
        return;
    }
    // fromUserInput accepts a bare host name as well as a full URL; an invalid result and a failed
    // open get the same message.
    QUrl url = QUrl::fromUserInput(address);
    if (!url.isValid() || !interaction.openUrl(url))
        interaction.message(QStringLiteral("Could not open %1").arg(address), caption);
}

} // namespace area
