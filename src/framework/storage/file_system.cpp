/*
 * Puts the folder and the name together through `FileInFolder` for each read and write, and
 * reports trouble as `StorageError`.
 */
#include "framework/storage/file_system.h"

#include <fmt/format.h>

namespace duskar::FileSystem {

void CreateDirectorty(const std::filesystem::path& directoryPath) {
    std::error_code error;
    // With the error code nothing is thrown as `filesystem_error`, and a folder that exists
    // already is no error.
    std::filesystem::create_directories(directoryPath, error);
    if (error) throw StorageError(fmt::format("Cannot create {}: {}", directoryPath.string(), error.message()));
}

void SaveBytes(const std::filesystem::path& directoryPath, std::string_view fileName, ByteView data) {
    WriteFileAtomically(FileInFolder(directoryPath, fileName), data);
}

Bytes LoadBytes(const std::filesystem::path& directoryPath, std::string_view fileName) {
    return ReadFileBytes(FileInFolder(directoryPath, fileName));
}

}  // namespace duskar::FileSystem
