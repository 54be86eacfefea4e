// The per-user settings file and the modes read from it.

#include "GuiTestSupport.h"

#include <QFile>

namespace area::test {
namespace {

// A fresh temporary store reads as every mode off and an empty password.
TEST(SettingsStore, NothingStoredMeansEveryModeOff) {
    TemporarySettings settings;
    EXPECT_FALSE(isImmortalMode(settings.store));
    EXPECT_FALSE(isAutoClearOn(settings.store));
    EXPECT_FALSE(isUnsafeMode(settings.store));
    EXPECT_EQ(settings.store.value(kPasswordKey), "");
    EXPECT_FALSE(QFile::exists(settings.store.fileName())); // reading creates nothing
}

// Each case stores one key in a fresh store and checks all three modes, so a key must also leave
// the other modes off. Only the exact password and the exact lowercase "on" count; case changes, a
// trailing space and a prefix do not.
TEST(SettingsStore, ModesCompareExactlyAndCaseSensitively) {
    const struct {
        const char* key;
        const char* value;
        bool immortal, autoClear, unsafe;
    } cases[] = {
        {kPasswordKey, "quellstone", true, false, false},
        {kPasswordKey, "Quellstone", false, false, false},
        {kPasswordKey, "quellstone ", false, false, false},
        {kPasswordKey, "quell", false, false, false},
        {kAutoClearKey, "on", false, true, false},
        {kAutoClearKey, "ON", false, false, false},
        {kUnsafeKey, "on", false, false, true},
        {kUnsafeKey, "On", false, false, false},
        {kUnsafeKey, "off", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        TemporarySettings settings;
        storeSetting(settings.store, c.key, c.value);
        EXPECT_EQ(isImmortalMode(settings.store), c.immortal);
        EXPECT_EQ(isAutoClearOn(settings.store), c.autoClear);
        EXPECT_EQ(isUnsafeMode(settings.store), c.unsafe);
    }
}

// Each check reads the file anew: a second store on the same file changes the answer without the
// first store being reopened.
TEST(SettingsStore, EveryReadSeesTheLatestValue) {
    TemporarySettings settings;
    QtSettingsStore other(settings.store.fileName()); // e.g. a second running editor
    EXPECT_FALSE(isImmortalMode(settings.store));
    storeSetting(other, kPasswordKey, "quellstone");
    EXPECT_TRUE(isImmortalMode(settings.store));
    storeSetting(other, kPasswordKey, "forgotten");
    EXPECT_FALSE(isImmortalMode(settings.store));
}

// Each value is written, then read back through a new store on the same file. Commas, an equals
// sign, high bytes and an empty value must come back unchanged.
TEST(SettingsStore, ValuesSurviveAsStored) {
    TemporarySettings settings;
    const std::string values[] = {"on", "a, b, c", "caf\xE9 \x80 100%", "with = sign", ""};
    for (const auto& value : values) {
        settings.store.setValue(kBuilderGuideUrlKey, value);
        EXPECT_EQ(QtSettingsStore(settings.store.fileName()).value(kBuilderGuideUrlKey), value);
    }
}

// "on" padded with 300 spaces is taken as not set rather than as "on".
TEST(SettingsStore, AnOverLongValueCountsAsNotSet) {
    TemporarySettings settings;
    storeSetting(settings.store, kUnsafeKey, "on" + std::string(300, ' '));
    EXPECT_FALSE(isUnsafeMode(settings.store));
}

// The default path must end in the program's own folder and ini file name.
TEST(SettingsStore, DefaultFileIsPerUser) {
    QString file = QtSettingsStore::defaultFileName();
    EXPECT_TRUE(file.endsWith(QLatin1String("Valmyr Area Builder/areabuilder.ini")))
        << file.toStdString();
}

} // namespace
} // namespace area::test
