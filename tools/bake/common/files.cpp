/*
 * Reads, replaces, lists and hashes files. Failed reads and writes end in exceptions, and a
 * listing comes out in the same order whatever order the file system walks a folder in.
 */
#include "bake/common/files.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace duskar::bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    const fs::path partial = path.string() + ".partial";
    std::ofstream out(partial, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Closing writes out what is still buffered, so this one check covers a failed open, write or
    // flush. Throwing before the rename leaves the old file as it was.
    if (!out) throw std::runtime_error("cannot write " + path.string());
    fs::rename(partial, path);
}

std::vector<fs::path> FindFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

std::uint64_t HashBytes(std::string_view bytes, std::uint64_t hash) {
    // The unsigned type matters: a signed char above 127 would be sign-extended and change the
    // upper bits of the hash.
    for (unsigned char byte : bytes) hash = (hash ^ byte) * 1099511628211ull;
    return hash;
}

}  // namespace duskar::bake
