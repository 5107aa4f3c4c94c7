/*
 * Writes text as plain bytes and reads it back as lines. Saving lets a failure through to the
 * caller, while loading turns it into an empty result.
 */
#include "framework/storage/save_system.h"

#include <sstream>

namespace duskar::SaveSystem {

void SaveText(const std::filesystem::path& directoryPath, std::string_view fileName, std::string_view text) {
    SaveBytes(directoryPath, fileName, AsBytes(text));
}

std::vector<std::string> LoadText(const std::filesystem::path& directoryPath, std::string_view fileName) {
    Bytes bytes;
    try {
        CreateDirectorty(directoryPath);
        bytes = FileSystem::LoadBytes(directoryPath, fileName);
    } catch (const StorageError& error) {
        Log::Warning("Error al cargar el archivo: {}", error.what());
        return {};
    }

    std::vector<std::string> lines;
    std::istringstream text(std::string(bytes.begin(), bytes.end()));
    // A newline at the very end adds no empty line: "a\nb\n" gives two.
    for (std::string line; std::getline(text, line);) {
        // Files with Windows line ends give the same lines as others.
        if (line.ends_with('\r')) line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

}  // namespace duskar::SaveSystem
