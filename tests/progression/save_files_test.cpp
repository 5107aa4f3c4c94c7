/*
 * Checks that the player, achievement and statistics files survive loading, saving, damage and
 * failed writes. The plain tests compare serialized bytes without a game, while the fixture
 * launches the game on prepared files, acts through the keepers and relaunches to see what reached
 * the disk. Saves go through a FileWriter, so tests flush it before they look at a file or expect
 * its error. The last two tests cover the limits of the record's own numbers and plain text files.
 */
#include <limits>

#include "framework/localization/localization_system.h"
#include "framework/storage/binary_format.h"
#include "framework/storage/save_system.h"
#include "platform/storage/file_writer.h"
#include "platform/storage/sample_records.h"
#include "platform/storage/settings.h"
#include "progression/record/coins_manager.h"
#include "progression/records_test.h"
#include "support/abuse.h"

namespace duskar {
namespace {

// The order matters: the damage test pairs these names with its contents by index.
constexpr const char* SAVE_FILES[] = {"player.dat", "achievements.dat", "statistics.dat"};

Bytes Sample(const std::string& name) { return ReadFileBytes(Fixture("records/" + name)); }

// Reads the bytes as a T and writes them again with our serializer. Two files with the same data
// but different object numbers thus come out as equal bytes.
template <class T>
Bytes Rewritten(const Bytes& file) {
    return BinaryFormat::Serialize(BinaryFormat::Deserialize<T>(file));
}

class SaveFilesTest : public RecordsTest {
protected:
    // Holds the values stored in the sample files, so it changes together with them. Running it
    // both before and after a save shows whether a field was lost on the way through our
    // serializer.
    void ExpectTheSampleValues() {
        const PlayerData& record = Record();
        EXPECT_EQ(std::tuple(record.SilverCoins(), record.GoldCoins(), record.PremiumCoins()), std::tuple(1234, 56, 7));
        EXPECT_TRUE(record.HasCharacterPurchased(0) && !record.HasCharacterPurchased(1) &&
                    record.HasCharacterPurchased(2));
        EXPECT_TRUE(!record.HasPetPurchased(0) && record.HasPetPurchased(1));
        EXPECT_EQ(std::tuple(record.GetCharacterIndex(), record.GetPetIndex(), record.FirstBuffIndex()),
                  std::tuple(2, 1, -1));
        EXPECT_TRUE(record.HasTotem() && record.HardModeUnlocked());
        EXPECT_EQ(record.GetActiveWeaponId(), "_SWORD");
        EXPECT_EQ(record.GetActiveWeaponRarity(), 3);
        EXPECT_EQ(record.GetInactiveWeaponId(), "");
        EXPECT_EQ(Record().GetBookWeaponData("_SWORD")->GetBookWeaponType(), BookWeaponType::Equipped);
        EXPECT_EQ(Record().GetBookWeaponData("_LIGHTSWORD")->GetBookWeaponType(), BookWeaponType::Known);

        EXPECT_EQ(CountOf("Enemies_Killed"), 321);
        EXPECT_EQ(CountOf("Chest_Opened"), 12);
        EXPECT_EQ(CountOf("Boss_Dragon", StatisticGroupType::Bosses), 2);
        EXPECT_TRUE(IsUnlocked("CG_NORMAL") && !IsUnlocked("RUN_19000_METERS"));
        EXPECT_EQ(Progress("RUN_19000_METERS"), 4200);
    }
};

TEST(SavedClassesTest, WriteTheSameBytesAsAnotherSerializer) {
    // The player files number their objects differently from ours, so they are compared once renumbered.
    EXPECT_EQ(BinaryFormat::Serialize(PlayerData()), Rewritten<samples::Player>(Sample("player_fresh.dat")));
    EXPECT_EQ(Rewritten<PlayerData>(Sample("player.dat")), Rewritten<samples::Player>(Sample("player.dat")));
    // Stricter than the player's check: the rewritten achievements are compared with the raw file,
    // so even the object numbers must match.
    EXPECT_EQ(Rewritten<AchievementSave>(Sample("achievements.dat")), Sample("achievements.dat"));
}

TEST(SavedClassesTest, TruncatedAndCorruptedFilesGiveARecordThatSavesAgainOrACleanError) {
    Abuse(Sample("player.dat"), Rewritten<PlayerData>);
    Abuse(Sample("player_fresh.dat"), Rewritten<PlayerData>);
    Abuse(Sample("achievements.dat"), Rewritten<AchievementSave>);
    Abuse(Sample("statistics.dat"), Rewritten<StatisticsSaveState>);
}

TEST_F(SaveFilesTest, TheSampleFilesLoadAndSurviveASaveAndARelaunch) {
    LaunchOnSampleFiles();
    WaitUntilLoaded();
    ExpectTheSampleValues();

    Keeper().SavePlayerData(true);
    Relaunch();
    ExpectTheSampleValues();
    // The binary file is searched as lines of text. This id is checked in the file itself because
    // none of the values compared above would show its loss.
    EXPECT_THAT(SaveSystem::LoadText(DataDir(), "player.dat"), testing::Contains(testing::HasSubstr("_RETIRED")));
}

TEST_F(SaveFilesTest, ASaveBeforeAnyKeeperHasStartedLosesNothing) {
    LaunchOnSampleFiles();
    Spawn("use: templates/ui/coins");
    // The save comes straight after the launch, before the keepers have started. If it wrote
    // default values here, the relaunch would read those and the sample values would be gone.
    Keeper().SavePlayerData(true);

    Relaunch();
    ExpectTheSampleValues();
}

TEST_F(SaveFilesTest, DamagedAndForeignFilesAreKeptAsideAndTheGameStartsFresh) {
    Bytes truncated = Sample("player.dat");
    truncated.resize(truncated.size() / 2);
    // One kind of damage for each file, in the order of SAVE_FILES: half a player file, a sound
    // file of the wrong class in place of the achievements, and an empty statistics file.
    const Bytes contents[] = {truncated, Sample("statistics.dat"), {}};
    for (int i = 0; i < 3; ++i) WriteFileAtomically(DataDir() / SAVE_FILES[i], contents[i]);

    Relaunch();
    EXPECT_EQ(Record().SilverCoins(), 0);
    // Puts a readable player file back in place, which the last relaunch needs to start without an
    // error.
    Keeper().SavePlayerData(true);
    for (int i = 0; i < 3; ++i) {
        ExpectError(fmt::format("{} is damaged", SAVE_FILES[i]));
        // The copy set aside must hold the bytes exactly as they were found, so nothing may be
        // rewritten on the way.
        EXPECT_EQ(ReadFileBytes(DataDir() / fmt::format("{}.damaged", SAVE_FILES[i])), contents[i]);
    }
    Relaunch();  // with no error now
}

TEST_F(SaveFilesTest, AFileThatCannotBeWrittenStopsNeitherTheGameNorTheOtherFiles) {
    WaitUntilLoaded();
    Count("Chest_Opened");
    // A folder with a child now stands where the file belongs, so the writer cannot put a file
    // there.
    std::filesystem::create_directories(DataDir() / "player.dat" / "in the way");
    Keeper().SavePlayerData(true);
    // The write has to be tried before its error can be expected, and Flush sees to that.
    System::Get<FileWriter>().Flush();
    ExpectError("Not saved");

    std::filesystem::remove_all(DataDir() / "player.dat");
    Relaunch();
    // These two counts come from the statistics and achievements files, which were saved although
    // the player file failed beside them.
    EXPECT_EQ(CountOf("Chest_Opened"), 1);
    EXPECT_EQ(Progress("OPEN_CHEST_ONE_HUNDRED"), 1);
}

TEST_F(SaveFilesTest, ASaveThatFailsIsToldOnScreenOnceAndTriedAgainUntilItWorks) {
    const std::string notice = "Your progress cannot be saved";
    // Looks for the text first; when no shown text starts with the notice, && stops there and
    // FindObject is not called. The object must be active as well.
    const auto noticeShown = [&] {
        return std::ranges::any_of(ShownTexts(), [&](const std::string& text) { return text.starts_with(notice); }) &&
               FindObject("SaveNotice/Safe/Notice")->IsActive();
    };
    WaitUntilLoaded();
    EXPECT_FALSE(noticeShown());

    std::filesystem::create_directories(DataDir() / "player.dat" / "in the way");
    Record().AddCoins(5, CoinType::Silver);
    Keeper().SavePlayerData(true);
    System::Get<FileWriter>().Flush();
    ExpectError("Not saved");
    RunFrames();
    EXPECT_TRUE(noticeShown());
    // The write still fails during these ten seconds, so the notice leaves by itself and not
    // because the trouble is over.
    RunSeconds(10);
    EXPECT_FALSE(noticeShown()) << "out of the way once read";

    // Once a launch: another failure says nothing more.
    Keeper().SavePlayerData(true);
    RunSeconds(1);
    EXPECT_FALSE(noticeShown());

    // The game has gone on trying, and succeeds once there is room.
    std::filesystem::remove_all(DataDir() / "player.dat");
    // No save is asked for here. The file that appears comes from the game's own retry, which has
    // to fall within these six seconds.
    RunSeconds(6);
    System::Get<FileWriter>().Flush();
    EXPECT_TRUE(std::filesystem::is_regular_file(DataDir() / "player.dat"));
    EXPECT_FALSE(System::Get<FileWriter>().IsFailing(DataDir() / "player.dat"));
    Close();
    Relaunch();
    // The 5 coins were added while the file could not be written, so they had to stay in memory
    // until the retry.
    EXPECT_EQ(Record().SilverCoins(), 5);
    EXPECT_FALSE(noticeShown());

    // In Spanish too.
    LocalizationSystem::SetNewLanguage(Language::SPANISH);
    // The relaunch allows the notice once more. This write goes straight to the FileWriter under a
    // name that is not a save file, so it is the failing write that brings the notice, not the
    // keeper's save.
    std::filesystem::create_directories(DataDir() / "player.dat.1" / "in the way");
    System::Get<FileWriter>().Write(DataDir() / "player.dat.1", {});
    System::Get<FileWriter>().Flush();
    ExpectError("Not saved");
    RunFrames();
    EXPECT_THAT(ShownTexts(), testing::Contains(testing::StartsWith("No se puede guardar tu progreso")));
}

TEST_F(SaveFilesTest, ErasingClearsTheRecordAndTheSettingsButNotAchievementsOrStatistics) {
    LaunchOnSampleFiles();
    // LaunchOnSampleFiles does not wait for the sync, so this call comes too early and must leave
    // the 1234 coins alone.
    Keeper().ResetPlayerData();
    EXPECT_EQ(Record().SilverCoins(), 1234) << "ignored while the book syncs";

    WaitUntilLoaded();
    Settings::SetInt("CutsceneIntro", 1);
    Keeper().ResetPlayerData();
    EXPECT_EQ(Keeper().GetBookWeaponType("_SWORD"), BookWeaponType::Unknown);
    System::Get<FileWriter>().Flush();
    // An erased record is written out as the bytes of a default PlayerData, the same as for a new
    // player. The flush above is needed so that the file is there to read.
    EXPECT_EQ(ReadFileBytes(Keeper().SavePath()), BinaryFormat::Serialize(PlayerData()));

    Relaunch();
    EXPECT_FALSE(Settings::Has("CutsceneIntro"));
    EXPECT_TRUE(IsUnlocked("CG_NORMAL"));
    EXPECT_EQ(CountOf("Enemies_Killed"), 321);
}

TEST_F(SaveFilesTest, TheRecordKeepsItsNumbersSane) {
    constexpr int MOST = std::numeric_limits<int>::max();
    PlayerData record;
    record.SetCoins(30, CoinType::Silver);
    // 30 - 50 would give -20, and the balance stops at 0.
    record.AddCoins(-50, CoinType::Silver);
    record.SetCoins(MOST - 1, CoinType::Gold);
    // MOST - 1 + 10 would overflow an int, so the sum has to be held at MOST.
    record.AddCoins(10, CoinType::Gold);
    // Premium coins cannot be set this way: the call logs a warning and the balance stays 0.
    record.SetCoins(10, CoinType::Premium);
    EXPECT_EQ(std::tuple(record.SilverCoins(), record.GoldCoins(), record.PremiumCoins()), std::tuple(0, MOST, 0));
    EXPECT_EQ(TakeLogged(LogLevel::Warning, "You only can set Silver and Gold coins!"), 1);

    // A rarity out of range falls back to 0, not to the nearest limit: 4 gives 0, and so does -1.
    record.SetWeaponActive("_SWORD", 4);
    record.SetWeaponInactive("_SWORD", -1);
    EXPECT_EQ(record.GetActiveWeaponRarity(), 0);
    EXPECT_EQ(record.GetInactiveWeaponRarity(), 0);

    // Wearing no pet goes through the same call as wearing one, and must not enter NO_PET among
    // the purchased pets.
    record.SetPet(PlayerData::NO_PET);
    EXPECT_FALSE(record.HasPetPurchased(PlayerData::NO_PET));
}

TEST_F(SaveFilesTest, PlainFilesMakeTheirFolderAndNeverLeaveIt) {
    const std::filesystem::path folder = DataDir() / "notes" / "old";
    // Reading a missing file is no error: it gives no lines and one warning, and the folder need
    // not exist yet.
    EXPECT_THAT(SaveSystem::LoadText(folder, "list.txt"), testing::IsEmpty());
    EXPECT_EQ(TakeLogged(LogLevel::Warning, "Error al cargar el archivo: "), 1);

    SaveSystem::SaveText(folder, "list.txt", "one\r\n\nthree\n");
    // The lines come back without their carriage return, the blank one is kept, and the final line
    // break adds no empty fourth line.
    EXPECT_THAT(SaveSystem::LoadText(folder, "list.txt"), testing::ElementsAre("one", "", "three"));
    EXPECT_THROW(SaveSystem::SaveText(folder, "../list.txt", ""), StorageError);
}

}  // namespace
}  // namespace duskar
