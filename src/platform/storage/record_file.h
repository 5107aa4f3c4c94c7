#pragma once

#include "platform/core/log.h"
#include "platform/storage/file_writer.h"
#include "platform/storage/saved_record.h"

namespace duskar {

/// The record in a file; nothing when there is no file. A file that is damaged, unreadable or of another class gives
/// nothing too, and is set aside so that the next save does not overwrite it.
template <class T>
std::optional<T> LoadRecordFile(const std::filesystem::path& file) {
    System::Get<FileWriter>().Flush();
    if (std::error_code error; !std::filesystem::exists(file, error)) return std::nullopt;
    try {
        if (std::optional<T> record = ReadRecord<T>(ReadFileBytes(file))) return record;
        SetAside(file, "it holds another kind of record");
    } catch (const StorageError& error) {
        SetAside(file, error.what());
    }
    return std::nullopt;
}

/// The record as it stands is written by the `FileWriter`, after the frame. A failure is logged, and leaves the old
/// file whole.
template <class T>
void SaveRecordFile(const std::filesystem::path& file, const T& record) {
    System::Get<FileWriter>().Write(file, WriteRecord(record));
}

}  // namespace duskar
