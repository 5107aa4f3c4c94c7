/*
 * Claims the data folder with an exclusive `flock` on a file inside it, held through `_handle`. If
 * another process has the lock, construction throws; other failures leave a warning and `_handle`
 * at -1.
 */
#include "platform/storage/data_folder_lock.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/core/log.h"
#include "platform/engine.h"

namespace duskar {

DataFolderInUse::DataFolderInUse(const std::filesystem::path& folder)
    : StorageError(fmt::format("another copy of the game is using {}", folder.string())), folder(folder) {}

DataFolderLock::DataFolderLock(const EngineOptions& options) {
    const std::filesystem::path file = LockFile(options.dataDir);
    // `O_CLOEXEC` matters because a program started with the handle inherited would keep the lock
    // alive.
    _handle = open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    // A read-only folder that holds the file still takes a lock on it.
    if (_handle < 0) _handle = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (_handle < 0) {
        Log::Warning("The data folder cannot be locked against a second copy of the game: {}: {}", file.string(),
                     std::generic_category().message(errno));
        return;
    }

    int result = 0;
    // `LOCK_NB` fails at once instead of waiting; only an interrupting signal leads to another
    // try.
    while ((result = flock(_handle, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (result != 0) {
        // Saved because `close` may change `errno`. The handle is closed here since a throwing
        // constructor runs no destructor.
        const int failure = errno;
        close(_handle);
        _handle = -1;
        if (failure == EWOULDBLOCK) throw DataFolderInUse(options.dataDir);
        Log::Warning("The data folder cannot be locked against a second copy of the game: {}: {}", file.string(),
                     std::generic_category().message(failure));
        return;
    }
    // Only done under the lock, as the temporaries could otherwise belong to a running copy.
    RemoveLeftoverTemporaries(options.dataDir);
}

DataFolderLock::~DataFolderLock() {
    // Closing the file ends the lock.
    if (_handle >= 0) close(_handle);
}

}  // namespace duskar
