#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace duskar {

class Bitmap;

/// The device's picture gallery. Here an album is a folder of PNG files inside the data folder.
namespace Gallery {

/// Whether pictures may be written to the album as things stand.
bool HasPermission(std::string_view album);
/// Tries to get that permission, and tells whether it did.
bool RequestPermission(std::string_view album);

/// Saves a picture as `<name>.png`, in place of any of that name. Gives its path, or logs why it could not.
std::optional<std::filesystem::path> Save(const Bitmap& picture, std::string_view album, std::string_view name);

}  // namespace Gallery
}  // namespace duskar
