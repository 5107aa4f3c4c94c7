#pragma once

#include <string>

#include "framework/storage/file_system.h"
#include "platform/storage/record_file.h"

/// The game's save files, each of which holds one whole record.
namespace duskar::SaveSystem {

using FileSystem::CreateDirectorty;
using FileSystem::SaveBytes;

/// Written after the frame. A failure is logged, and leaves the old file whole.
template <class T>
void SaveData(const T& data, const std::filesystem::path& savePath) {
    SaveRecordFile(savePath, data);
}

/// Nothing when the file is missing or unusable. An unusable one is set aside, so that no save overwrites it.
template <class T>
std::optional<T> LoadData(const std::filesystem::path& savePath) {
    if (std::error_code error; !std::filesystem::exists(savePath, error)) {
        Log::Warning("Save file not found in {}", savePath.string());
        return std::nullopt;
    }
    return LoadRecordFile<T>(savePath);
}

/// The record in a read-only resource; nothing when it is of another class. Bad bytes throw `DamagedDataError`.
template <class T>
std::optional<T> LoadData(const Bytes* saveData) {
    if (!saveData) {
        Log::Error("Save data is null");
        return std::nullopt;
    }
    return ReadRecord<T>(*saveData);
}

/// Throws `StorageError` on failure.
void SaveText(const std::filesystem::path& directoryPath, std::string_view fileName, std::string_view text);
/// The file's lines; none, with a warning, when it cannot be read.
std::vector<std::string> LoadText(const std::filesystem::path& directoryPath, std::string_view fileName);

}  // namespace duskar::SaveSystem
