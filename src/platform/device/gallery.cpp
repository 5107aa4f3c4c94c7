/*
 * Keeps albums as folders under the data folder: RequestPermission makes the folder, HasPermission
 * tests it, and Save encodes a picture and writes it there.
 */
#include "platform/device/gallery.h"

#include <unistd.h>

#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/render/bitmap.h"
#include "platform/storage/files.h"

namespace duskar::Gallery {

bool HasPermission(std::string_view album) {
    const std::filesystem::path folder = Device::DataDir() / album;
    std::error_code error;
    // With the error code, a missing or unreadable folder gives false instead of an exception.
    return std::filesystem::is_directory(folder, error) && access(folder.c_str(), W_OK) == 0;
}

bool RequestPermission(std::string_view album) {
    std::error_code error;
    std::filesystem::create_directories(Device::DataDir() / album, error);
    // The error from creating is dropped because this check decides, whether the folder is new or
    // was there before.
    return HasPermission(album);
}

std::optional<std::filesystem::path> Save(const Bitmap& picture, std::string_view album, std::string_view name) {
    try {
        const std::filesystem::path file = FileInFolder(Device::DataDir() / album, fmt::format("{}.png", name));
        WriteFileAtomically(file, picture.EncodePng());
        return file;
    } catch (const StorageError& error) {
        Log::Warning("The picture is not saved: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace duskar::Gallery
