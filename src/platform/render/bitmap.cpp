/*
 * Holds pictures in memory with the bottom row first, and converts them from and to encoded files.
 * The formats start at the top row, so Decode flips the rows after reading and EncodePng flips a
 * copy before writing. Load and SavePng only add file access to these two. Reading reports failure
 * with an empty result, while encoding, saving and pixel access throw.
 */
#include "platform/render/bitmap.h"

#include <cstring>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

namespace duskar {
namespace {

// Matches the four bytes of a Pixel, which lets decoded data be copied straight into `_pixels`.
constexpr int CHANNELS = 4;
constexpr int MAX_SIDE = 8192;

/// Downloaded pictures come through here, so the decoder's rarely used formats are kept out of reach.
bool IsPngOrJpeg(std::span<const uint8_t> bytes) {
    const auto startsWith = [&](std::string_view magic) {
        return bytes.size() >= magic.size() && std::memcmp(bytes.data(), magic.data(), magic.size()) == 0;
    };
    return startsWith("\x89PNG") || startsWith("\xFF\xD8\xFF");
}

}  // namespace

Bitmap::Bitmap(Vec2Int size, Pixel fill) : _size(size) {
    // Checked before the sizes are converted to size_t, where a negative number would become a
    // huge one.
    if (size.x < 0 || size.y < 0) throw std::invalid_argument("A picture cannot have a negative size");
    _pixels.assign(static_cast<size_t>(size.x) * size.y, fill);
}

std::optional<Bitmap> Bitmap::Decode(std::span<const uint8_t> bytes) {
    Vec2Int size;
    const int length = static_cast<int>(bytes.size());
    if (!IsPngOrJpeg(bytes) || !stbi_info_from_memory(bytes.data(), length, &size.x, &size.y, nullptr)) return {};
    // The size comes from the header alone, so an oversized picture is turned away before memory
    // is taken for its pixels. The largest one let through needs 8192 * 8192 * 4 bytes, or 256
    // MiB.
    if (size.x > MAX_SIDE || size.y > MAX_SIDE) return {};

    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(bytes.data(), length, &size.x, &size.y, nullptr, CHANNELS), stbi_image_free);
    if (!decoded) return {};
    Bitmap bitmap(size);
    std::copy_n(reinterpret_cast<const Pixel*>(decoded.get()), bitmap._pixels.size(), bitmap._pixels.begin());
    bitmap.FlipRows();
    return bitmap;
}

std::optional<Bitmap> Bitmap::Load(const std::filesystem::path& file) {
    std::error_code error;
    const auto length = std::filesystem::file_size(file, error);
    if (error) return {};
    std::vector<uint8_t> bytes(length);
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(length))) return {};
    return Decode(bytes);
}

std::optional<Vec2Int> Bitmap::SizeOf(const std::filesystem::path& file) {
    Vec2Int size;
    if (!stbi_info(file.c_str(), &size.x, &size.y, nullptr)) return {};
    return size;
}

std::vector<uint8_t> Bitmap::EncodePng() const {
    Bitmap topDown = *this;
    topDown.FlipRows();
    std::vector<uint8_t> png;
    // The encoder hands over its output through this callback, which appends it to the vector
    // passed as `target`.
    const auto append = [](void* target, void* data, int length) {
        auto& bytes = *static_cast<std::vector<uint8_t>*>(target);
        bytes.insert(bytes.end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + length);
    };
    if (_pixels.empty() || !stbi_write_png_to_func(append, &png, _size.x, _size.y, CHANNELS, topDown._pixels.data(), 0))
        throw std::runtime_error("Cannot encode the picture");
    return png;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // Encoding comes before the file is opened, so a picture that cannot be encoded leaves an
    // existing file as it was.
    const std::vector<uint8_t> png = EncodePng();
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes what is still buffered, so that a failure there is seen by the check below.
    stream.close();
    if (!stream) throw std::runtime_error(fmt::format("Cannot write {}", file.string()));
}

// Each pixel goes through At, so an area that reaches outside the picture throws.
Bitmap Bitmap::Cropped(Vec2Int bottomLeft, Vec2Int size) const {
    Bitmap cropped(size);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) cropped.At(x, y) = At(bottomLeft.x + x, bottomLeft.y + y);
    return cropped;
}

void Bitmap::Paste(const Bitmap& source, Vec2Int bottomLeft) {
    // An empty source has no top right pixel to check below.
    if (source._pixels.empty()) return;
    IndexOf(bottomLeft.x + source.Width() - 1, bottomLeft.y + source.Height() - 1);  // Throws when it does not fit.
    // The check above covers the top right corner, and At covers the bottom left one before the
    // first row is copied, so a source that does not fit changes nothing. A 4x4 source at (7, 0)
    // in a 10x10 picture would reach x = 10 and throws.
    for (int y = 0; y < source.Height(); ++y)
        std::copy_n(&source._pixels[source.IndexOf(0, y)], source.Width(), &At(bottomLeft.x, bottomLeft.y + y));
}

void Bitmap::FlipRows() {
    const auto row = [&](int y) { return _pixels.begin() + static_cast<ptrdiff_t>(y) * _size.x; };
    // Swaps rows from the outside in. With five rows, 0 and 4 change places, then 1 and 3, and the
    // middle one stays.
    for (int y = 0; y < _size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(_size.y - 1 - y));
}

size_t Bitmap::IndexOf(int x, int y) const {
    // Both coordinates are checked, not just the final index: in a picture 10 wide, x = 10 would
    // otherwise land on the first pixel of the next row.
    if (x < 0 || y < 0 || x >= _size.x || y >= _size.y)
        throw std::out_of_range(fmt::format("Pixel ({}, {}) is outside a {}x{} picture", x, y, _size.x, _size.y));
    return static_cast<size_t>(y) * _size.x + x;
}

}  // namespace duskar
