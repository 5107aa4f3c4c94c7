#pragma once

#include "platform/storage/files.h"

/// Files of bytes, by folder and name. A failure, or a name that leads out of its folder, throws `StorageError`.
namespace duskar::FileSystem {

/// Makes the folder and its parents, unless they exist.
void CreateDirectorty(const std::filesystem::path& directoryPath);

/// Makes the folder if need be, and replaces the file whole or not at all.
void SaveBytes(const std::filesystem::path& directoryPath, std::string_view fileName, ByteView data);
Bytes LoadBytes(const std::filesystem::path& directoryPath, std::string_view fileName);

}  // namespace duskar::FileSystem
