#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace duskar::bake {

/// The whole file. Throws when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

/// Makes the folders on the way and replaces the file in one step. Throws when it cannot be written.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// Every file under a folder with that extension (".art"), sorted; none when there is no such folder.
std::vector<std::filesystem::path> FindFiles(const std::filesystem::path& folder, std::string_view extension);

/// A hash that is the same on every machine. Pass an earlier result to continue it.
std::uint64_t HashBytes(std::string_view bytes, std::uint64_t hash = 14695981039346656037ull);

}  // namespace duskar::bake
