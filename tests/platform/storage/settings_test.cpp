/*
 * Checks that settings keep their value and type over a relaunch, reach the disk while the game
 * still runs, and fall back to defaults when the stored file is unusable. A test changes settings
 * through the static calls or puts something of its own at File(), then uses Launch() to have it
 * read again and asserts on values and logged messages. Tests that plant a file in place of a
 * stored one call Close() first, so no running game holds the settings meanwhile.
 */
#include "platform/storage/settings.h"

#include <sys/stat.h>

#include "platform/storage/file_writer.h"
#include "platform/storage/files.h"
#include "support/harness.h"

namespace duskar {
namespace {

class SettingsTest : public EngineTest {
protected:
    std::filesystem::path File() const { return DataDir() / "settings.json"; }

    // Flushes the writer before reading, so a save that is already queued counts, while one never
    // handed over still shows up as missing.
    std::string OnDisk() const {
        System::Get<FileWriter>().Flush();
        const Bytes text = ReadFileBytes(File());
        return {text.begin(), text.end()};
    }
};

TEST_F(SettingsTest, ValuesKeepTheirTypeAcrossLaunches) {
    Settings::SetInt("count", INT32_MIN);
    // A float without a fraction must come back as a float and not turn into an integer on the way
    // through the file.
    Settings::SetFloat("whole", 1);
    Settings::SetFloat("volume", 0.1f);
    Settings::SetString("name", "\"Ñu\"\n");
    // A lone 0xff byte is not valid UTF-8. It is never read back: what matters is that the other
    // keys outlive it.
    Settings::SetString("broken text", "\xff");
    Settings::SetInt("gone", 1);
    Settings::Delete("gone");
    Launch();

    EXPECT_EQ(Settings::GetInt("count"), INT32_MIN);
    EXPECT_EQ(Settings::GetFloat("whole"), 1);
    EXPECT_EQ(Settings::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Settings::GetString("name"), "\"Ñu\"\n");
    EXPECT_EQ(Settings::GetInt("name", 7), 7);
    EXPECT_FALSE(Settings::Has("gone"));

    Settings::DeleteAll();
    Launch();
    EXPECT_FALSE(Settings::Has("count"));
}

TEST_F(SettingsTest, ChangesReachTheDiskWithoutACleanExit) {
    RunFrames();
    Settings::SetInt("soon", 1);
    RunSeconds(1.1f);
    EXPECT_THAT(OnDisk(), testing::HasSubstr("soon"));
    Settings::SetInt("paused", 1);
    Send({PauseEvent{true}});
    EXPECT_THAT(OnDisk(), testing::HasSubstr("paused"));
}

TEST_F(SettingsTest, ADamagedFileIsSetAsideAndDefaultsApply) {
    // In turn: no text at all, an object cut short, valid JSON whose root is not an object, and
    // nesting deep enough to exhaust a recursive parser.
    for (const std::string& text : std::vector<std::string>{"", "{\"a\": 1", "[1]", std::string(100000, '[')}) {
        Close();
        WriteFileAtomically(File(), AsBytes(text));
        Launch();
        ExpectError("is damaged");
        EXPECT_EQ(Settings::GetInt("a", 7), 7);
        EXPECT_FALSE(std::filesystem::exists(File()));
    }
}

TEST_F(SettingsTest, AValueOfTheWrongTypeLosesThatKeyOnly) {
    Close();
    WriteFileAtomically(File(), AsBytes(R"({"PlayerLang": true, "SfxMixer": null, "a": [1], "b": {}, "c": 1e300,
                                            "d": 4294967297, "MusicMixer": 0.5, "WornSkin": 3, "Seen": "yes"})"));
    Launch();
    // The six are a bool, a null, an array, an object, 1e300, which no float holds, and
    // 4294967297, which is 2^32 + 1 and so too large for 32 bits.
    EXPECT_EQ(TakeLogged(LogLevel::Warning, "makes no sense"), 6);
    for (const char* key : {"PlayerLang", "SfxMixer", "a", "b", "c", "d"}) EXPECT_FALSE(Settings::Has(key)) << key;
    EXPECT_EQ(Settings::GetFloat("MusicMixer"), 0.5f);
    EXPECT_EQ(Settings::GetInt("WornSkin"), 3);
    EXPECT_EQ(Settings::GetString("Seen"), "yes");
    EXPECT_TRUE(std::filesystem::exists(File()));
}

TEST_F(SettingsTest, APipeOrAFolderInPlaceOfTheFileIsSetAsideWithoutWaiting) {
    for (const auto make :
         {+[](const char* path) { return mkfifo(path, 0600); }, +[](const char* path) { return mkdir(path, 0700); }}) {
        Close();
        std::filesystem::remove(File());
        ASSERT_EQ(make(File().c_str()), 0);
        Launch();  // before, a pipe held this open up for ever
        ExpectError("is not a regular file");
        Settings::SetInt("kept", 1);
        Launch();
        EXPECT_EQ(Settings::GetInt("kept"), 1);
        std::filesystem::remove_all(DataDir() / "settings.json.damaged");
    }
}

TEST_F(SettingsTest, AFailingSaveIsReportedOnceAndTriedAgain) {
    // A folder in the file's place makes the save fail until it is removed below.
    std::filesystem::create_directory(File());
    Settings::SetInt("kept", 1);
    RunSeconds(3);
    System::Get<FileWriter>().Flush();
    EXPECT_EQ(TakeLogged(LogLevel::Error, "Not saved"), 1);
    std::filesystem::remove(File());
    Launch();
    EXPECT_TRUE(Settings::Has("kept"));
}

}  // namespace
}  // namespace duskar
