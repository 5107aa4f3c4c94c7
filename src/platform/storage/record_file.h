#pragma once

#include "platform/core/log.h"
#include "platform/storage/saved_record.h"

namespace duskar {

/// The record in a file; nothing when there is no file. A file that is damaged, unreadable or of another class gives
/// nothing too, and is set aside so that the next save does not overwrite it.
template <class T>
std::optional<T> LoadRecordFile(const std::filesystem::path& file) {
    if (std::error_code error; !std::filesystem::exists(file, error)) return std::nullopt;
    try {
        if (std::optional<T> record = ReadRecord<T>(ReadFileBytes(file))) return record;
        SetAside(file, "it holds another kind of record");
    } catch (const StorageError& error) {
        SetAside(file, error.what());
    }
    return std::nullopt;
}

/// Whether the record was saved. A failure is logged, and leaves the old file whole.
template <class T>
bool SaveRecordFile(const std::filesystem::path& file, const T& record) {
    try {
        WriteFileAtomically(file, WriteRecord(record));
        return true;
    } catch (const StorageError& error) {
        Log::Error("Not saved: {}", error.what());
        return false;
    }
}

}  // namespace duskar
