#pragma once

#include <filesystem>

#include "platform/core/system.h"
#include "platform/storage/files.h"

namespace duskar {

struct EngineOptions;

/// Another process holds the data folder.
struct DataFolderInUse : StorageError {
    explicit DataFolderInUse(const std::filesystem::path& folder);
    std::filesystem::path folder;
};

/// Keeps the data folder to this process for as long as the engine runs, so that two copies of the game never save
/// over each other. The lock is the system's, on a file in the folder: it ends with the process, however that ends.
/// Once it is held, what writes cut short left behind is removed.
class DataFolderLock : public System {
public:
    /// Throws `DataFolderInUse` when another process holds the folder. A folder that cannot be locked at all, such as
    /// a read-only one, is used unlocked, with a warning.
    explicit DataFolderLock(const EngineOptions& options);
    ~DataFolderLock() override;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    /// The file whose lock stands for the folder's.
    static std::filesystem::path LockFile(const std::filesystem::path& folder) { return folder / ".lock"; }

private:
    int _handle = -1;
};

}  // namespace duskar
