/*
 * Checks that a saved record survives bad content, full disks, kills and odd things found at its
 * path. Most tests save and load a small Player under the data folder and then look at the folder
 * itself. The harsher cases run in a child process, whose limits and death do not touch the test's
 * own.
 */
#include "platform/storage/record_file.h"

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/storage/sample_records.h"
#include "support/harness.h"

namespace duskar {
namespace {

using samples::Player;

class RecordFileTest : public EngineTest {
protected:
    std::filesystem::path File(std::string_view suffix = "") const {
        return DataDir() / "saves" / fmt::format("player.dat{}", suffix);
    }

    /// Writes the record in a process whose files cannot grow past `bytes`, and exits with whether that succeeded. The
    /// child has no writer's thread, so it writes as the writer would.
    [[noreturn]] void SaveWithRoomFor(rlim_t bytes, void (*whenFull)(int)) const {
        // Lowering the hard limit as well cannot be undone without privileges, so this must run
        // only in a child.
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
        // A write past the limit raises SIGXFSZ. If it is ignored, the write fails with an error
        // instead; a handler can kill the process at that very point.
        std::signal(SIGXFSZ, whenFull);
        try {
            WriteFileAtomically(File(), WriteRecord(Player{.silver = 2}));
            // Leaves without the exit handlers and destructors that the child has copied from the
            // test. Success is exit code 1 and failure 0.
            _exit(true);
        } catch (const StorageError&) {
            _exit(false);
        }
    }
};

TEST_F(RecordFileTest, TheLastSaveIsWhatLoads) {
    EXPECT_FALSE(LoadRecordFile<Player>(File()));
    // The first record is the longer one, so any rest of it left behind the second would show.
    SaveRecordFile(File(), Player{.characters = std::vector(100, 1)});
    SaveRecordFile(File(), Player{.silver = 2});
    EXPECT_EQ(LoadRecordFile<Player>(File()), Player{.silver = 2});
}

TEST_F(RecordFileTest, DamagedAndForeignFilesAreKeptAsideNeverOverOneAnother) {
    const Bytes garbage{1, 2, 3};
    const Bytes foreign = WriteRecord(samples::Statistics{});
    // The second content is a sound record, but of another class. Each is moved aside under a free
    // name, so the second becomes `.damaged.2` and the first is not lost.
    for (const Bytes& content : {garbage, foreign}) {
        WriteFileAtomically(File(), content);
        EXPECT_FALSE(LoadRecordFile<Player>(File()));
        ExpectError("player.dat is damaged");
        EXPECT_FALSE(std::filesystem::exists(File()));
    }
    EXPECT_EQ(ReadFileBytes(File(".damaged")), garbage);
    EXPECT_EQ(ReadFileBytes(File(".damaged.2")), foreign);
}

TEST_F(RecordFileTest, APipeInPlaceOfARecordIsSetAsideWithoutWaiting) {
    std::filesystem::create_directories(File().parent_path());
    // Opening a pipe to read normally blocks until someone opens it to write, so it must be
    // recognised before that.
    ASSERT_EQ(mkfifo(File().c_str(), 0600), 0);
    EXPECT_FALSE(LoadRecordFile<Player>(File()));  // before, this waited for a writer for ever
    ExpectError("player.dat is damaged");
    EXPECT_EQ(std::filesystem::status(File(".damaged")).type(), std::filesystem::file_type::fifo);

    SaveRecordFile(File(), Player{.silver = 2});
    EXPECT_EQ(LoadRecordFile<Player>(File()), Player{.silver = 2});
}

TEST_F(RecordFileTest, LeftoversOfCutShortWritesGoAtTheNextLaunch) {
    Close();
    // Only names that end in a dot, digits and `.tmp` count as leftovers. These lack the number,
    // have a letter in it or lack the ending.
    const std::filesystem::path kept[] = {File(".tmp"), DataDir() / "notes.12a.tmp", DataDir() / "x.42"};
    const std::filesystem::path leftovers[] = {File(".4242.tmp"), DataDir() / "settings.json.7.tmp"};
    for (const auto& file : {kept[0], kept[1], kept[2], leftovers[0], leftovers[1]}) {
        WriteFileAtomically(file, AsBytes("half"));
    }
    Launch();
    for (const auto& file : leftovers) EXPECT_FALSE(std::filesystem::exists(file)) << file;
    for (const auto& file : kept) EXPECT_TRUE(std::filesystem::exists(file)) << file;
}

TEST_F(RecordFileTest, TheTemporaryFileIsMadeAfreshAndNeverFollowsALink) {
    const std::filesystem::path victim = DataDir() / "elsewhere.txt";
    WriteFileAtomically(victim, AsBytes("untouched"));
    std::filesystem::create_directories(File().parent_path());
    // Puts a link where this process would create its temporary file. Following it would overwrite
    // the victim, and renaming it would leave a link in place of the record.
    std::filesystem::create_symlink(victim, File(fmt::format(".{}.tmp", getpid())));

    WriteFileAtomically(File(), WriteRecord(Player{.silver = 3}));
    EXPECT_EQ(ReadFileBytes(victim), Bytes(AsBytes("untouched").begin(), AsBytes("untouched").end()));
    EXPECT_FALSE(std::filesystem::is_symlink(File()));
    EXPECT_EQ(LoadRecordFile<Player>(File()), Player{.silver = 3});
}

TEST_F(RecordFileTest, AFullDiskOrAKillInMidSaveLeavesTheOldRecord) {
    SaveRecordFile(File(), Player{.silver = 1});
    // The old record must be on disk before the child starts, since the child has no thread to
    // write it.
    System::Get<FileWriter>().Flush();

    // Exit code 0 here means that the save failed, as it should with room for only 500 bytes. The
    // failed write also removes its temporary file.
    EXPECT_EXIT(SaveWithRoomFor(500, SIG_IGN), testing::ExitedWithCode(false), "");
    EXPECT_EQ(LoadRecordFile<Player>(File()), Player{.silver = 1});
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(File().parent_path()), {}), 1)
        << "nothing is left over";

    // The kill comes before the first byte or part of the way through, as the record is longer
    // than 1000 bytes. The old file is replaced only by a finished one.
    for (const rlim_t written : {0, 500, 1000}) {
        EXPECT_EXIT(SaveWithRoomFor(written, [](int) { raise(SIGKILL); }), testing::KilledBySignal(SIGKILL), "");
        EXPECT_EQ(LoadRecordFile<Player>(File()), Player{.silver = 1});
    }
}

}  // namespace
}  // namespace duskar
