#pragma once

#include "platform/storage/gzip.h"
#include "platform/storage/saved_record.h"

/// Records to bytes and back, in memory.
namespace duskar::BinaryFormat {

template <class T>
Bytes Serialize(const T& record) {
    return WriteRecord(record);
}

/// Throws `DamagedDataError` for a bad stream, and for a record of another class.
template <class T>
T Deserialize(ByteView data) {
    std::optional<T> record = ReadRecord<T>(data);
    if (!record) throw DamagedDataError("it holds another kind of record");
    return std::move(*record);
}

}  // namespace duskar::BinaryFormat

/// The compression of records that are large, such as a skin's pixels.
namespace duskar::GZipUtility {

inline Bytes Compress(ByteView data) { return Gzip(data); }
/// Throws `DamagedDataError` for anything but gzip that inflates to at most `maxBytes`.
inline Bytes Decompress(ByteView compressedData, std::size_t maxBytes = MAX_STORED_BYTES) {
    return Gunzip(compressedData, maxBytes);
}

}  // namespace duskar::GZipUtility
