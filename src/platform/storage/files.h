#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace duskar {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// A file could not be read or written.
struct StorageError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The bytes are there, but they are not what they should be.
struct DamagedDataError : StorageError {
    using StorageError::StorageError;
};

/// Far above anything that the game saves, and far below what would exhaust a phone's memory.
constexpr std::size_t MAX_STORED_BYTES = 16 << 20;

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// The path of a file whose name came from the player or a server. Throws when the name would lead out of the folder.
std::filesystem::path FileInFolder(const std::filesystem::path& folder, std::string_view name);

/// The whole file. One of more than `maxBytes`, or one that is not a regular file, such as a pipe, counts as damaged;
/// the read never waits for a writer.
Bytes ReadFileBytes(const std::filesystem::path& file, std::size_t maxBytes = MAX_STORED_BYTES);

/// Replaces the file, making its folder if need be. Whatever happens meanwhile (a full disk, a crash, a power cut),
/// the file holds either all of its old content or all of the new. Throws `StorageError` on failure.
void WriteFileAtomically(const std::filesystem::path& file, ByteView content);

/// Removes the temporary files that writes cut short by a kill or a power cut left in the folder and below it. Call
/// it only while no other process can be writing there.
void RemoveLeftoverTemporaries(const std::filesystem::path& folder);

/// Renames an unusable file to `<name>.damaged`, or `<name>.damaged.2` and so on when that is taken, so that the next
/// save does not destroy what might still be recovered. Logs an error with the reason, and never throws.
void SetAside(const std::filesystem::path& file, std::string_view reason);

}  // namespace duskar
