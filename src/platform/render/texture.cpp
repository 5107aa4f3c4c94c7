/*
 * Keeps a picture's pixels in memory and tracks which rows have changed. Reads go through
 * `Pixels`, which fills `_pixels` on first use; edits of single pixels or parts go through `Edit`,
 * which does the same and then widens `_changed`. `TakeChangedRows` hands that range over and
 * empties it.
 */
#include "platform/render/texture.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace duskar {

TexturePtr Texture::Create(Bitmap pixels, TextureFilter filter) {
    TexturePtr texture(new Texture(pixels.Size(), filter));
    texture->_pixels = std::move(pixels);
    return texture;
}

TexturePtr Texture::FromFile(const std::filesystem::path& file, TextureFilter filter) {
    // Reads the size alone, so a file with a readable size but broken contents throws later, in
    // `Pixels`.
    const std::optional<Vec2Int> size = Bitmap::SizeOf(file);
    if (!size) throw std::runtime_error(fmt::format("Cannot read the picture {}", file.string()));
    TexturePtr texture(new Texture(*size, filter));
    texture->_file = file;
    return texture;
}

TexturePtr Texture::CreateRenderTarget(Vec2Int size, TextureFilter filter) {
    TexturePtr texture(new Texture(glm::max(size, 1), filter));
    texture->_isRenderTarget = true;
    return texture;
}

const Bitmap& Texture::Pixels() const {
    if (!_pixels) _pixels = _file.empty() ? Bitmap(_size) : Bitmap::Load(_file);
    // A failed load leaves `_pixels` unset, so the next call tries the file again.
    if (!_pixels) throw std::runtime_error(fmt::format("The picture {} is damaged", _file.string()));
    return *_pixels;
}

Color Texture::GetPixel(int x, int y) const {
    const Vec2Int inside = glm::clamp(Vec2Int(x, y), Vec2Int(0), _size - 1);
    return Pixels().At(inside.x, inside.y).ToColor();
}

std::vector<Color> Texture::GetPixels() const {
    std::vector<Color> colors;
    colors.reserve(Pixels().Pixels().size());
    for (const Pixel pixel : Pixels().Pixels()) colors.push_back(pixel.ToColor());
    return colors;
}

void Texture::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= _size.x || y >= _size.y) return;
    Edit({y, y + 1}).At(x, y) = Pixel::From(color);
}

void Texture::SetPixels(std::span<const Color> colors) {
    if (colors.size() != Pixels().Pixels().size())
        throw std::invalid_argument(
            fmt::format("{} colours do not fill a {}x{} texture", colors.size(), _size.x, _size.y));
    std::ranges::transform(colors, Edit({0, _size.y}).Pixels().begin(), Pixel::From);
}

void Texture::SetPixels(Bitmap pixels) {
    // The old pixels are not needed, so this skips `Edit` and the load that it could cause.
    _size = pixels.Size();
    _pixels = std::move(pixels);
    _changed = {0, _size.y};
}

void Texture::Paste(const Bitmap& source, Vec2Int bottomLeft) {
    // Eight rows pasted at y = -3 into a texture 16 high mark rows 0 up to 5.
    Edit({std::max(bottomLeft.y, 0), std::min(bottomLeft.y + source.Height(), _size.y)}).Paste(source, bottomLeft);
}

void Texture::Resize(Vec2Int size) {
    _size = glm::max(size, 1);
    // With the path kept, the next `Pixels` would load the old picture instead of making a bitmap
    // of the new size.
    _file.clear();
    _pixels.reset();
    _changed = {0, _size.y};
}

Texture::Rows Texture::TakeChangedRows() { return std::exchange(_changed, {}); }

Bitmap& Texture::Edit(Rows rows) {
    Pixels();
    const bool hadChanges = _changed.begin < _changed.end;
    // One range covers all the edits: rows 2 to 4 and then 10 to 11 give 2 to 11. An empty range
    // is replaced, not merged, or its zeros would pull in row 0.
    _changed = hadChanges ? Rows{std::min(_changed.begin, rows.begin), std::max(_changed.end, rows.end)} : rows;
    return *_pixels;
}

}  // namespace duskar
