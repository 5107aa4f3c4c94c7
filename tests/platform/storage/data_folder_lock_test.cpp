#include "platform/storage/data_folder_lock.h"

#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/harness.h"

namespace duskar {
namespace {

using DataFolderLockTest = EngineTest;

/// Whether another process, or another open of the file in this one, could lock the folder now.
bool CouldLock(const std::filesystem::path& folder) {
    const int handle = open(DataFolderLock::LockFile(folder).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    const bool locked = handle >= 0 && flock(handle, LOCK_EX | LOCK_NB) == 0;
    if (handle >= 0) close(handle);
    return locked;
}

TEST_F(DataFolderLockTest, OneFolderHasOneEngineAndTheLockEndsWithItsProcess) {
    EXPECT_FALSE(CouldLock(DataDir())) << "the running engine holds it";
    Close();
    EXPECT_TRUE(CouldLock(DataDir()));

    // Another process takes the folder, and is killed with it held.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t other = fork();
    if (other == 0) {
        const int handle = open(DataFolderLock::LockFile(DataDir()).c_str(), O_RDWR | O_CREAT, 0666);
        const char held = flock(handle, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
        if (write(ready[1], &held, 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');
    EXPECT_THROW(Launch(), DataFolderInUse);
    EXPECT_FALSE(engine);

    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    Launch();
    EXPECT_FALSE(CouldLock(DataDir()));
}

}  // namespace
}  // namespace duskar
