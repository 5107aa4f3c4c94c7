#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/render/bitmap.h"

namespace duskar {

class DataNode;
struct LoadContext;

enum class TextureFilter { Nearest, Linear };

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture that can be drawn. Its pixels stay readable and writable in memory, and changes reach the graphics card
/// by themselves the next time it is drawn, so a texture works the same in a run that draws nothing.
/// Pixel (0, 0) and texture coordinate (0, 0) are at the bottom left.
class Texture {
public:
    /// The rows from `begin` up to, not including, `end`.
    struct Rows {
        int begin = 0;
        int end = 0;
    };

    static TexturePtr Create(Bitmap pixels, TextureFilter filter = TextureFilter::Nearest);
    /// The file is decoded only when its pixels are first needed. Throws when it is not a picture.
    static TexturePtr FromFile(const std::filesystem::path& file, TextureFilter filter = TextureFilter::Nearest);
    /// A texture for a camera to draw into. What is drawn there stays on the graphics card: `Pixels` does not see it.
    static TexturePtr CreateRenderTarget(Vec2Int size, TextureFilter filter = TextureFilter::Nearest);

    Vec2Int Size() const { return _size; }
    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    TextureFilter Filter() const { return _filter; }
    bool IsRenderTarget() const { return _isRenderTarget; }

    const Bitmap& Pixels() const;
    /// Coordinates outside the texture read its nearest edge.
    Color GetPixel(int x, int y) const;
    /// Row by row from the bottom, left to right.
    std::vector<Color> GetPixels() const;

    /// Coordinates outside the texture are ignored.
    void SetPixel(int x, int y, const Color& color);
    /// Takes one colour for each pixel, in the order of `GetPixels`, and throws for any other number.
    void SetPixels(std::span<const Color> colors);
    /// Replaces the whole picture, and with it perhaps the size.
    void SetPixels(Bitmap pixels);
    void Paste(const Bitmap& source, Vec2Int bottomLeft);
    /// Gives the texture another size and clears it.
    void Resize(Vec2Int size);

    /// For the graphics device: the rows changed since it last asked.
    Rows TakeChangedRows();

private:
    Texture(Vec2Int size, TextureFilter filter) : _size(size), _filter(filter) {}
    /// Makes sure of the pixels and notes that these rows are about to change.
    Bitmap& Edit(Rows rows);

    Vec2Int _size;
    TextureFilter _filter;
    bool _isRenderTarget = false;
    std::filesystem::path _file;
    mutable std::optional<Bitmap> _pixels;
    Rows _changed;
};

}  // namespace duskar
