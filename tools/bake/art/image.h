#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace duskar::bake {

/// A colour with straight alpha.
struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Rgba&) const = default;
};

/// `top` laid over `bottom`.
Rgba Over(Rgba top, Rgba bottom);

/// Pixels in rows from the top left.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    Image() = default;
    Image(int width, int height, Rgba fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    Rgba& At(int x, int y) { return pixels[y * width + x]; }
    Rgba At(int x, int y) const { return pixels[y * width + x]; }
    std::string_view Bytes() const { return {reinterpret_cast<const char*>(pixels.data()), pixels.size() * 4}; }
};

Image ReadPng(const std::filesystem::path& path);
void WritePng(const std::filesystem::path& path, const Image& image);

}  // namespace duskar::bake
