#pragma once

#include "core/Settings.h"

#include <QString>

namespace area {

// The per-user settings in an INI file (under the XDG config folder by default). Every read
// goes back to the file, so a value stored elsewhere takes effect at the next test.
class QtSettingsStore : public SettingsStore {
  public:
    // The file the program uses: <config>/Valmyr Area Builder/areabuilder.ini
    static QString defaultFileName();

    explicit QtSettingsStore(QString fileName = defaultFileName());

    std::string value(const std::string& key) const override;
    void setValue(const std::string& key, const std::string& value) override;

    const QString& fileName() const { return fileName_; }

  private:
    QString fileName_;
};

} // namespace area
