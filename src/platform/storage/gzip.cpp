/*
 * Compresses and inflates whole buffers in memory with zlib. Each call has a zlib stream of its
 * own, so nothing is shared between calls. Compression takes one step into a buffer sized
 * beforehand, while inflation goes piece by piece because the size of its result is not known in
 * advance.
 */
#include "platform/storage/gzip.h"

#include <array>
#include <memory>
#include <string>

#define ZLIB_CONST
#include <zlib.h>

namespace duskar {
namespace {

/// Adding 16 to the window size asks zlib for gzip's header and trailer in place of its own.
constexpr int GZIP_WINDOW_BITS = MAX_WBITS + 16;
constexpr int MEMORY_LEVEL = 8;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

z_stream StreamOver(ByteView input) { return {.next_in = input.data(), .avail_in = static_cast<uInt>(input.size())}; }

}  // namespace

Bytes Gzip(ByteView data) {
    z_stream stream = StreamOver(data);
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, MEMORY_LEVEL, Z_DEFAULT_STRATEGY)) {
        throw StorageError("Cannot start compressing");
    }
    // Made only once the start has succeeded; from here on a throw frees zlib's state as well.
    const StreamGuard guard(&stream, deflateEnd);

    // The bound holds only after `deflateInit2`, and this much room lets a single call with
    // `Z_FINISH` reach the end.
    Bytes compressed(deflateBound(&stream, data.size()));
    stream.next_out = compressed.data();
    stream.avail_out = compressed.size();
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw StorageError("Cannot compress");
    compressed.resize(stream.total_out);
    return compressed;
}

Bytes Gunzip(ByteView compressed, std::size_t maxBytes) {
    z_stream stream = StreamOver(compressed);
    if (inflateInit2(&stream, GZIP_WINDOW_BITS)) throw StorageError("Cannot start inflating");
    const StreamGuard guard(&stream, inflateEnd);

    Bytes data;
    std::array<std::uint8_t, 16384> buffer;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = buffer.data();
        stream.avail_out = buffer.size();
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) {
            // When the input runs out, inflate makes no progress and returns `Z_BUF_ERROR`, for
            // which `msg` stays null.
            throw DamagedDataError(std::string("Not gzip data: ") + (stream.msg ? stream.msg : "it ends too early"));
        }
        // Checked before the piece is kept, so `data` never grows past the limit.
        if (stream.total_out > maxBytes) throw DamagedDataError("The gzip data inflates to too much");
        data.insert(data.end(), buffer.begin(), buffer.end() - stream.avail_out);
    }
    return data;
}

}  // namespace duskar
