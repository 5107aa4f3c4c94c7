#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace duskar {

/// A colour as it is stored in a picture: one byte a channel, straight alpha.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    static Pixel From(const Color& color) {
        const auto byte = [](float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }
    Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    bool operator==(const Pixel&) const = default;
};

/// A picture in memory. As everywhere in the engine y points up: pixel (0, 0) is the bottom left one, and rows are
/// stored from the bottom.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(Vec2Int size, Pixel fill = {});

    /// Reads a PNG or JPEG picture. Empty when the bytes are neither, or describe an absurdly large one.
    static std::optional<Bitmap> Decode(std::span<const uint8_t> bytes);
    static std::optional<Bitmap> Load(const std::filesystem::path& file);
    /// The size of the picture in a file, without decoding it.
    static std::optional<Vec2Int> SizeOf(const std::filesystem::path& file);

    std::vector<uint8_t> EncodePng() const;
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    Vec2Int Size() const { return _size; }
    int Width() const { return _size.x; }
    int Height() const { return _size.y; }

    /// Throws for a pixel outside the picture.
    Pixel& At(int x, int y) { return _pixels[IndexOf(x, y)]; }
    Pixel At(int x, int y) const { return _pixels[IndexOf(x, y)]; }
    std::span<Pixel> Pixels() { return _pixels; }
    std::span<const Pixel> Pixels() const { return _pixels; }

    Bitmap Cropped(Vec2Int bottomLeft, Vec2Int size) const;
    /// Copies all of `source` into this picture, inside which it must fit.
    void Paste(const Bitmap& source, Vec2Int bottomLeft);
    /// Turns the picture upside down, for exchanging it with formats that start at the top row.
    void FlipRows();

    bool operator==(const Bitmap&) const = default;

private:
    size_t IndexOf(int x, int y) const;

    Vec2Int _size{0};
    std::vector<Pixel> _pixels;
};

}  // namespace duskar
