#pragma once

#include <string>

namespace area {

// The few per-user values the program keeps. Read afresh at every use, so a value stored
// by one panel takes effect everywhere at once.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    // Empty text when the key has never been stored.
    virtual std::string value(const std::string& key) const = 0;
    virtual void setValue(const std::string& key, const std::string& value) = 0;
};

inline constexpr const char* kPasswordKey = "Password";
inline constexpr const char* kAutoClearKey = "EnableAutoClear";
inline constexpr const char* kUnsafeKey = "EnableUnsafe";
inline constexpr const char* kBuilderGuideUrlKey = "BuilderGuideUrl";

bool isImmortalMode(const SettingsStore& settings);
bool isAutoClearOn(const SettingsStore& settings);
bool isUnsafeMode(const SettingsStore& settings);
void storeSetting(SettingsStore& settings, const std::string& key, const std::string& value);

} // namespace area
