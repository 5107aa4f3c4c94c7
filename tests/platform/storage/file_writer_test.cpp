/*
 * Checks that queued writes reach the disk, that the last content of a file wins and that failures
 * are logged without flooding. Writes are handed to the engine's FileWriter, and the files are
 * then read directly, so a test must call Flush or Close before it looks at them.
 */
#include "platform/storage/file_writer.h"

#include "support/harness.h"

namespace duskar {
namespace {

class FileWriterTest : public EngineTest {
protected:
    static FileWriter& Writer() { return System::Get<FileWriter>(); }

    std::string OnDisk(std::string_view name) const {
        const Bytes content = ReadFileBytes(DataDir() / name);
        return {content.begin(), content.end()};
    }

    static Bytes Text(std::string_view text) { return {text.begin(), text.end()}; }
};

TEST_F(FileWriterTest, TheLastWriteOfEachFileIsWhatStays) {
    for (int i = 0; i < 50; ++i) {
        Writer().Write(DataDir() / "a.txt", Text(fmt::format("a{}", i)));
        // The test does not make the folder `deep`; the writer has to.
        Writer().Write(DataDir() / "deep" / "b.txt", Text(fmt::format("b{}", i)));
    }
    Writer().Flush();
    EXPECT_EQ(OnDisk("a.txt"), "a49");
    EXPECT_EQ(OnDisk("deep/b.txt"), "b49");

    Writer().Write(DataDir() / "a.txt", Text("before the end"));
    // There is no Flush here: closing the engine must write what is still queued.
    Close();
    EXPECT_EQ(OnDisk("a.txt"), "before the end");
}

TEST_F(FileWriterTest, AFailureIsReportedOnceUntilTheFileIsWrittenAgain) {
    const std::filesystem::path blocked = DataDir() / "blocked.txt";
    // A folder that is not empty stands at the file's path, so the write cannot replace it. Three
    // failures give one log entry, and the other file is still written.
    std::filesystem::create_directories(blocked / "in the way");
    for (int i = 0; i < 3; ++i) Writer().Write(blocked, Text("no room"));
    Writer().Write(DataDir() / "other.txt", Text("written"));
    Writer().Flush();
    EXPECT_EQ(TakeLogged(LogLevel::Error, "Not saved"), 1);
    EXPECT_TRUE(Writer().IsFailing(blocked));
    EXPECT_EQ(OnDisk("other.txt"), "written");

    std::filesystem::remove_all(blocked);
    Writer().Write(blocked, Text("room at last"));
    Writer().Flush();
    EXPECT_FALSE(Writer().IsFailing(blocked));
    EXPECT_EQ(OnDisk("blocked.txt"), "room at last");
}

}  // namespace
}  // namespace duskar
