#include "platform/storage/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/log.h"

namespace duskar {
namespace {

namespace fs = std::filesystem;

/// An open file whose every failure is a `StorageError`.
class OpenFile {
public:
    OpenFile(fs::path path, int flags) : _path(std::move(path)), _handle(open(_path.c_str(), flags | O_CLOEXEC, 0666)) {
        if (_handle < 0) Fail("open");
    }
    ~OpenFile() { close(_handle); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    /// How many bytes were read: 0 at the end of the file.
    std::size_t Read(std::span<std::uint8_t> buffer) {
        while (true) {
            const ssize_t count = read(_handle, buffer.data(), buffer.size());
            if (count >= 0) return count;
            if (errno != EINTR) Fail("read");
        }
    }

    void Write(ByteView content) {
        while (!content.empty()) {
            const ssize_t count = write(_handle, content.data(), content.size());
            if (count < 0 && errno != EINTR) Fail("write");
            if (count > 0) content = content.subspan(count);
        }
    }

    void Sync() {
        if (fsync(_handle) != 0) Fail("write");
    }

    /// Whether it is a plain file, and not a pipe, a device or a folder, which could keep a reader waiting for ever or
    /// hand it endless bytes.
    bool IsRegular() const {
        struct stat status {};
        return fstat(_handle, &status) == 0 && S_ISREG(status.st_mode);
    }

    /// Reads and writes wait for the disk again.
    void Block() {
        const int flags = fcntl(_handle, F_GETFL);
        if (flags < 0 || fcntl(_handle, F_SETFL, flags & ~O_NONBLOCK) != 0) Fail("read");
    }

private:
    [[noreturn]] void Fail(const char* verb) const {
        const std::string reason = std::generic_category().message(errno);
        throw StorageError(fmt::format("Cannot {} {}: {}", verb, _path.string(), reason));
    }

    fs::path _path;
    int _handle;
};

/// Makes a rename survive a power cut. Some file systems refuse, and the file is whole either way.
void SyncFolder(const fs::path& folder) {
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    fsync(handle);
    close(handle);
}

/// Such as "player.dat.4242.tmp".
bool IsTemporaryName(std::string_view name) {
    if (!name.ends_with(".tmp")) return false;
    name.remove_suffix(4);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) return false;
    return std::ranges::all_of(name.substr(dot + 1), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

fs::path FileInFolder(const fs::path& folder, std::string_view name) {
    const bool hasSeparator = std::ranges::any_of(name, [](char c) { return c == '/' || c == '\\' || c == '\0'; });
    if (hasSeparator || name.empty() || name == "." || name == "..") {
        throw StorageError(fmt::format("\"{}\" is not a file name", name));
    }
    return folder / name;
}

Bytes ReadFileBytes(const fs::path& file, std::size_t maxBytes) {
    // Without waiting, so that a pipe in the file's place cannot hold the open up until something writes into it.
    OpenFile input(file, O_RDONLY | O_NONBLOCK);
    if (!input.IsRegular()) throw DamagedDataError(file.string() + " is not a regular file");
    input.Block();
    Bytes content;
    std::array<std::uint8_t, 16384> buffer;
    while (const std::size_t count = input.Read(buffer)) {
        if (content.size() + count > maxBytes) throw DamagedDataError(file.string() + " is too large");
        content.insert(content.end(), buffer.begin(), buffer.begin() + count);
    }
    return content;
}

void WriteFileAtomically(const fs::path& file, ByteView content) {
    // Named after the process, so that two running games never write into one temporary file.
    const fs::path temporary = fmt::format("{}.{}.tmp", file.string(), getpid());
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    // Made afresh and never through a link: whatever lies in its place, a leftover of an earlier process of the same
    // number or a link planted there, is removed first, neither written into nor followed.
    if (fs::exists(fs::symlink_status(temporary, error))) fs::remove(temporary, error);
    try {
        OpenFile output(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        output.Write(content);
        output.Sync();
        fs::rename(temporary, file, error);
        if (error) throw StorageError(fmt::format("Cannot replace {}: {}", file.string(), error.message()));
    } catch (const StorageError&) {
        fs::remove(temporary, error);
        throw;
    }
    SyncFolder(file.parent_path());
}

void RemoveLeftoverTemporaries(const fs::path& folder) {
    std::error_code error;
    std::vector<fs::path> leftovers;
    for (auto entry = fs::recursive_directory_iterator(folder, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        if (IsTemporaryName(entry->path().filename().string()) && !entry->is_directory(error)) {
            leftovers.push_back(entry->path());
        }
    }
    for (const fs::path& leftover : leftovers) {
        if (fs::remove(leftover, error)) Log::Info("Removed {}, left by a write that never ended", leftover.string());
    }
}

void SetAside(const fs::path& file, std::string_view reason) {
    std::error_code error;
    fs::path kept = file.string() + ".damaged";
    for (int copy = 2; fs::exists(kept, error); ++copy) kept = fmt::format("{}.damaged.{}", file.string(), copy);

    fs::rename(file, kept, error);
    if (error) {
        Log::Error("{} is damaged ({}) and cannot be set aside: {}", file.string(), reason, error.message());
    } else {
        Log::Error("{} is damaged ({}); it is kept as {}", file.string(), reason, kept.filename().string());
    }
}

}  // namespace duskar
