#include "platform/storage/record_file.h"

#include <csignal>

#include <sys/resource.h>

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
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, whenFull);
        try {
            WriteFileAtomically(File(), WriteRecord(Player{.silver = 2}));
            _exit(true);
        } catch (const StorageError&) {
            _exit(false);
        }
    }
};

TEST_F(RecordFileTest, TheLastSaveIsWhatLoads) {
    EXPECT_FALSE(LoadRecordFile<Player>(File()));
    SaveRecordFile(File(), Player{.characters = std::vector(100, 1)});
    SaveRecordFile(File(), Player{.silver = 2});
    EXPECT_EQ(LoadRecordFile<Player>(File()), Player{.silver = 2});
}

TEST_F(RecordFileTest, DamagedAndForeignFilesAreKeptAsideNeverOverOneAnother) {
    const Bytes garbage{1, 2, 3};
    const Bytes foreign = WriteRecord(samples::Statistics{});
    for (const Bytes& content : {garbage, foreign}) {
        WriteFileAtomically(File(), content);
        EXPECT_FALSE(LoadRecordFile<Player>(File()));
        ExpectError("player.dat is damaged");
        EXPECT_FALSE(std::filesystem::exists(File()));
    }
    EXPECT_EQ(ReadFileBytes(File(".damaged")), garbage);
    EXPECT_EQ(ReadFileBytes(File(".damaged.2")), foreign);
}

TEST_F(RecordFileTest, AFullDiskOrAKillInMidSaveLeavesTheOldRecord) {
    SaveRecordFile(File(), Player{.silver = 1});
    System::Get<FileWriter>().Flush();

    EXPECT_EXIT(SaveWithRoomFor(500, SIG_IGN), testing::ExitedWithCode(false), "");
    EXPECT_EQ(LoadRecordFile<Player>(File()), Player{.silver = 1});
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(File().parent_path()), {}), 1)
        << "nothing is left over";

    for (const rlim_t written : {0, 500, 1000}) {
        EXPECT_EXIT(SaveWithRoomFor(written, [](int) { raise(SIGKILL); }), testing::KilledBySignal(SIGKILL), "");
        EXPECT_EQ(LoadRecordFile<Player>(File()), Player{.silver = 1});
    }
}

}  // namespace
}  // namespace duskar
