#include "gui/app/QtSettingsStore.h"

#include "gui/base/TextConvert.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace area {

QString QtSettingsStore::defaultFileName() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(base).filePath(QStringLiteral("Valmyr Area Builder/areabuilder.ini"));
}

QtSettingsStore::QtSettingsStore(QString fileName) : fileName_(std::move(fileName)) {}

std::string QtSettingsStore::value(const std::string& key) const {
    QSettings settings(fileName_, QSettings::IniFormat);
    settings.sync(); // pick up a change written by another process since the last read
    QVariant stored = settings.value(QString::fromStdString(key));
    if (!stored.isValid())
        return {};
    // A hand-edited value with an unquoted comma reads back as a list.
    if (stored.typeId() == QMetaType::QStringList)
        return toBytes(stored.toStringList().join(QLatin1Char(',')));
    return toBytes(stored.toString());
}

void QtSettingsStore::setValue(const std::string& key, const std::string& value) {
    QSettings settings(fileName_, QSettings::IniFormat);
    settings.setValue(QString::fromStdString(key), toQString(value));
    settings.sync(); // a failed write is silent and leaves the old value
}

} // namespace area
