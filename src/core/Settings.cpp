#include "core/Settings.h"

namespace area {

namespace {
constexpr const char* kImmortalPassword = "quellstone";
// The store keeps at most this many bytes; a longer value counts as not set.
constexpr std::size_t kMaxValueBytes = 259;

bool equals(const SettingsStore& settings, const char* key, const char* expected) {
    std::string stored = settings.value(key);
    if (stored.size() > kMaxValueBytes)
        return false;
    return stored == expected;
}
} // namespace

bool isImmortalMode(const SettingsStore& settings) {
    return equals(settings, kPasswordKey, kImmortalPassword);
}

bool isAutoClearOn(const SettingsStore& settings) {
    return equals(settings, kAutoClearKey, "on");
}

bool isUnsafeMode(const SettingsStore& settings) {
    return equals(settings, kUnsafeKey, "on");
}

void storeSetting(SettingsStore& settings, const std::string& key, const std::string& value) {
    settings.setValue(key, value);
}

} // namespace area
