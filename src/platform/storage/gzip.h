#pragma once

#include "platform/storage/files.h"

namespace duskar {

/// `data` as one gzip member (RFC 1952).
Bytes Gzip(ByteView data);

/// Throws `DamagedDataError` for anything but a whole gzip member that inflates to at most `maxBytes`.
Bytes Gunzip(ByteView compressed, std::size_t maxBytes = MAX_STORED_BYTES);

}  // namespace duskar
