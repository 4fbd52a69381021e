/*
 * Drives the settings functions, and the registry layer beneath them, against INI files in a
 * temporary folder. The fixture points KOBOLD_REGISTRY_DIR there before a test and unsets it
 * afterwards, so a value travels the real path: Store or WriteSetting, then the INI file of the
 * registry root, then Read or ReadSetting. Interpret is tested apart from the store, on plain
 * texts, because it decides what a missing or malformed value counts as.
 */
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "game/settings/Settings.h"
#include "platform/Registry.h"

using namespace klunker;

namespace {

// Every test gets a store of its own.
class SettingsStore : public ::testing::Test {
protected:
    void SetUp() override { qputenv("KOBOLD_REGISTRY_DIR", folder.filePath(QStringLiteral("registry")).toUtf8()); }
    void TearDown() override { qunsetenv("KOBOLD_REGISTRY_DIR"); }
    QString StoreFile() const { return folder.filePath(QStringLiteral("registry/HKEY_CURRENT_USER.ini")); }
    QTemporaryDir folder;
};

TEST_F(SettingsStore, FirstRunCreatesTheKeyAndEverythingHasItsDefault)
{
    // Must stay ahead of any read, since the first read already creates the file.
    EXPECT_FALSE(QFile::exists(StoreFile()));
    EXPECT_EQ(ReadSetting("sound"), "");
    EXPECT_TRUE(QFile::exists(StoreFile())) << "the first read makes the key";
    EXPECT_EQ(Read(SoundOnSetting), 1u);
    EXPECT_EQ(Read(CoverOnSetting), 0u);
    EXPECT_EQ(Read(CoverColour1Setting), 16711680u);
    EXPECT_EQ(Read(CoverColour2Setting), 65535u);
    EXPECT_EQ(Read(LanguageSetting), 0u) << "not chosen yet";
    EXPECT_EQ(Read(SymbolsSetting), 0u);
    EXPECT_EQ(ReadSetting("sprache"), "");
}

TEST_F(SettingsStore, ValuesAreStoredUnderTheGamesKey)
{
    EXPECT_TRUE(WriteSetting("higrufarbe1", "255"));
    EXPECT_TRUE(Store(SoundOnSetting, false));
    EXPECT_EQ(ReadSetting("higrufarbe1"), "255");
    EXPECT_EQ(ReadSetting("sound"), "0");
    EXPECT_TRUE(Store(SoundOnSetting, true));
    EXPECT_EQ(ReadSetting("sound"), "1");
    QSettings raw(StoreFile(), QSettings::IniFormat);
    // Looks the value up by its full key in the INI file instead of through ReadSetting, so a
    // changed key path is noticed even when writing and reading still agree with each other.
    EXPECT_EQ(raw.value(QStringLiteral("Software/Kobold-Software/Klunker/Daten/sound")).toString(), QStringLiteral("1"));
}

TEST_F(SettingsStore, HowStoredTextsAreRead)
{
    // A switch leaves its default only on the exact opposite text: "01" keeps sound on and cover
    // off, though as a colour it parses to 1. Colours run up to 16777215 (2^24 - 1); one more, a
    // minus sign or trailing letters give the default.
    const struct {
        const char* stored;
        bool sound, cover;
        std::uint32_t colour;
    } cases[] = {
        {"", true, false, 16711680},   {"0", false, false, 0},         {"1", true, true, 1},
        {"no", true, false, 16711680}, {"01", true, false, 1},         {"-5", true, false, 16711680},
        {"16777215", true, false, 16777215}, {"16777216", true, false, 16711680}, {"12abc", true, false, 16711680},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Interpret(SoundOnSetting, c.stored) != 0, c.sound) << c.stored;
        EXPECT_EQ(Interpret(CoverOnSetting, c.stored) != 0, c.cover) << c.stored;
        EXPECT_EQ(Interpret(CoverColour1Setting, c.stored), c.colour) << c.stored;
    }
    EXPECT_EQ(Interpret(LanguageSetting, "2"), 2u);
    EXPECT_EQ(Interpret(LanguageSetting, "3"), 0u) << "no such language: the player is asked";
}

// What the game writes, it reads back as it was, for every setting.
TEST_F(SettingsStore, EverySettingReadsBackWhatWasStored)
{
    for (const Setting& setting : AllSettings) {
        // A switch is set to the opposite of its default (sound: 1 - 1 = 0), so a lost write
        // cannot pass by reading back the default. The other settings are tried at their upper
        // limit.
        const std::uint32_t value = setting.type == Setting::Switch ? 1 - setting.fallback : setting.max;
        ASSERT_TRUE(Store(setting, value)) << setting.name;
        EXPECT_EQ(Read(setting), value) << setting.name;
    }
}

TEST_F(SettingsStore, AWriteThatCannotBeStoredSaysSo)
{
    // A file where the store's folder should be: no one can create the folder.
    QFile blocker(folder.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("KOBOLD_REGISTRY_DIR", folder.filePath(QStringLiteral("blocked/registry")).toUtf8());
    EXPECT_FALSE(WriteSetting("sound", "1"));
    EXPECT_EQ(ReadSetting("sound"), "") << "and reads go on, empty";
}

TEST_F(SettingsStore, RegistryRootsAndEightBitValues)
{
    using kobold::platform::Registry;
    using kobold::platform::RegistryRoot;
    // The literal is split before the e because a hex escape takes in all hex digits that follow,
    // and \xDFe would be a single escape. The key is written with a leading backslash and read
    // without one; both must name the same key.
    EXPECT_TRUE(Registry::WriteString(RegistryRoot::LocalMachine, "\\Software\\Test", "Wert", "Gr\xFC\xDF" "e"));
    std::string value;
    EXPECT_TRUE(Registry::ReadString(RegistryRoot::LocalMachine, "Software\\Test", "Wert", value));
    EXPECT_EQ(value, "Gr\xFC\xDF" "e");
    EXPECT_FALSE(Registry::ReadString(RegistryRoot::CurrentUser, "Software\\Test", "Wert", value)) << "roots are apart";
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("registry/HKEY_LOCAL_MACHINE.ini"))));
}

}  // namespace
