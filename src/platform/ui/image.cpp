/*
 * Builds the quads of a picture or a plain coloured rectangle. `BuildMesh` picks the sprite and
 * tint, then either fans out a round fill or cuts the area into patches, nine slices or tiles, and
 * clips these to the filled part. The setters only store state and mark the mesh dirty, so their
 * work shows at the next `Mesh` call. A whole texture is wrapped in a sprite of its own, which is
 * renewed before drawing when the texture's size changes.
 */
#include "platform/ui/image.h"

#include "platform/assets/fields.h"
#include "platform/render/atlas.h"

namespace duskar {
namespace {

/// A rectangle of the image, and the part of the texture that it shows.
struct Patch {
    Rect area;
    Rect uv;

    // Divides by the area's size, so the area must not be empty.
    Vec2 UvAt(Vec2 point) const { return uv.min + uv.Size() * (point - area.min) / area.Size(); }
};

bool IsEmpty(const Rect& rect) { return rect.min.x >= rect.max.x || rect.min.y >= rect.max.y; }

// The smaller ratio wins: a 50x50 shape in a 200x100 rectangle has ratios 4 and 2, and becomes
// 100x100 in the middle.
Rect FittedInside(const Rect& rect, Vec2 shape) {
    const Vec2 scale = rect.Size() / shape;
    return Rect::Around(rect.Center(), shape * std::min(scale.x, scale.y));
}

std::vector<Patch> Sliced(const Rect& area, const Sprite& sprite, float pixelSize) {
    const Vec2 low(sprite.border.left, sprite.border.bottom);
    const Vec2 high(sprite.border.right, sprite.border.top);
    // Borders shrink where the rectangle is too small for them.
    const Vec2 scale = glm::min(Vec2(pixelSize), area.Size() / glm::max(low + high, 1.0f));
    const Vec2 texel = 1.0f / Vec2(sprite.texture->Size());
    const Rect uv = sprite.Uv();
    // Four cuts on each axis bound three bands. With borders of 8 and 8, a pixel size of 3 and a
    // width of 30, the scale drops to 30 / 16, so both borders take 15 and the middle band is
    // empty. Without borders the outer bands are empty, and one patch stretches the whole sprite.
    // `BuildMesh` drops the empty ones.
    const Vec2 cuts[] = {area.min, area.min + low * scale, area.max - high * scale, area.max};
    const Vec2 uvCuts[] = {uv.min, uv.min + low * texel, uv.max - high * texel, uv.max};

    std::vector<Patch> patches;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            patches.push_back({{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                               {{uvCuts[x].x, uvCuts[y].y}, {uvCuts[x + 1].x, uvCuts[y + 1].y}}});
        }
    }
    return patches;
}

/// Whole tiles, of which the last row and column reach past `area`.
std::vector<Patch> Tiled(const Rect& area, const Sprite& sprite, float pixelSize) {
    // At least one unit to a tile, which avoids a division by zero and bounds the number of tiles.
    const Vec2 tile = glm::max(sprite.Size() * pixelSize, 1.0f);
    // Rounded up: tiles of 48 across 100 units make 3, reaching to 144, and `BuildMesh` cuts the
    // last at 100.
    const Vec2Int count = glm::ceil(area.Size() / tile);
    std::vector<Patch> patches;
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            patches.push_back({{area.min + tile * Vec2(x, y), area.min + tile * Vec2(x + 1, y + 1)}, sprite.Uv()});
        }
    }
    return patches;
}

// Cuts from the side opposite the start: 0.7 of a width of 200 from the left takes 60 off the
// right. `None` keeps the whole area, whatever the amount.
Rect FilledPart(Rect area, FillMethod method, float amount) {
    const Vec2 hidden = area.Size() * (1 - amount);
    if (method == FillMethod::FromLeft) area.max.x -= hidden.x;
    if (method == FillMethod::FromRight) area.min.x += hidden.x;
    if (method == FillMethod::FromBottom) area.max.y -= hidden.y;
    if (method == FillMethod::FromTop) area.min.y += hidden.y;
    return area;
}

/// A fan from the centre, with a triangle for each eighth of a turn so that the corners are reached.
void AddSector(UIMesh& mesh, const Patch& patch, float degrees, const Color& color, const TexturePtr& texture) {
    constexpr float STEP = 45;
    const auto vertexAt = [&](Vec2 point) { return Vertex{point, patch.UvAt(point), color}; };
    const auto onEdge = [&](float turned) {
        const Vec2 direction = DirectionOf(90 + std::copysign(turned, degrees));
        // Dividing by the larger component pushes the direction out to the edge of a square, so a
        // diagonal becomes (1, 1) and lands on the area's corner.
        const Vec2 onSquare = direction / std::max(std::abs(direction.x), std::abs(direction.y));
        return vertexAt(patch.area.Center() + onSquare * patch.area.Size() / 2.0f);
    };
    // 100 degrees give three triangles: 0 to 45, 45 to 90 and 90 to 100. Zero degrees give none.
    for (int i = 0; static_cast<float>(i) * STEP < std::abs(degrees); ++i) {
        const float start = static_cast<float>(i) * STEP;
        const Vertex end = onEdge(std::min(start + STEP, std::abs(degrees)));
        mesh.push_back({{vertexAt(patch.area.Center()), onEdge(start), end, end}, texture});
    }
}

}  // namespace

void Image::Describe(Fields<Image>& fields) {
    Graphic::Describe(fields);
    fields.Optional("sprite", &Image::SetSprite);
    fields.Optional("pixelSize", &Image::_pixelSize);
    fields.Optional("preserveAspect", &Image::_preserveAspect);
    fields.Optional("tiled", &Image::_tiled);
    fields.Optional("fill", &Image::_fillMethod);
    fields.Optional("fillAmount", &Image::SetFillAmount);
}

void Image::SetSprite(SpritePtr sprite) {
    // The first call goes through even with null, because it also turns a plain colour into an
    // image that waits for its sprite.
    if (_expectsSprite && sprite == _sprite) return;
    _sprite = std::move(sprite);
    _expectsSprite = true;
    _showsWholeTexture = false;
    MarkMeshDirty();
    MarkLayoutDirty();
}

void Image::SetTexture(TexturePtr texture) {
    SetSprite(texture ? Sprite::Create(std::move(texture)) : nullptr);
    // Set after `SetSprite`, which clears it. It is true only while there is a sprite, so
    // `OnDrawScale` needs no null check.
    _showsWholeTexture = _sprite != nullptr;
}

void Image::OnDrawScale(float) {
    if (_showsWholeTexture && _sprite->Size() != Vec2(_sprite->texture->Size())) {
        // Assigned directly, since `SetSprite` would clear `_showsWholeTexture` and the next
        // change of size would be missed.
        _sprite = Sprite::Create(_sprite->texture);
        MarkMeshDirty();
    }
}

void Image::SetFillAmount(float amount) {
    // NaN, as from 0 / 0, counts as empty and stays out of the geometry.
    _fillAmount = std::isnan(amount) ? 0 : Clamp01(amount);
    MarkMeshDirty();
}

void Image::SetFillMethod(FillMethod method) {
    _fillMethod = method;
    MarkMeshDirty();
}

void Image::SetPreserveAspect(bool preserve) {
    _preserveAspect = preserve;
    MarkMeshDirty();
}

void Image::SetVariant(std::string suffix, Color fallbackTint, Color tint) {
    // The variant is looked up when the mesh is built, so the suffix also holds for sprites set
    // later.
    _variantSuffix = std::move(suffix);
    _variantTint = tint;
    _fallbackTint = fallbackTint;
    MarkMeshDirty();
}

float Image::PreferredSize(int axis) {
    // Bordered and tiled sprites adapt to the room they get, so they ask for none.
    const bool hasOwnSize = _sprite && _sprite->border == SpriteBorder() && !_tiled;
    return hasOwnSize ? _sprite->Size()[axis] * _pixelSize : 0;
}

void Image::BuildMesh(UIMesh& mesh) {
    Rect area = GetRectTransform().LocalRect();
    if (IsEmpty(area) || (_expectsSprite && !_sprite)) return;

    const SpritePtr variant =
        _sprite && !_variantSuffix.empty() ? Atlas::FindSprite(_sprite->name + _variantSuffix) : nullptr;
    const SpritePtr& sprite = variant ? variant : _sprite;
    const Color color = GetColor() * _variantTint * (variant ? Color::White() : _fallbackTint);
    const TexturePtr texture = sprite ? sprite->texture : nullptr;
    // Done before the fill, whose amount is then a share of the fitted picture and not of the
    // whole rectangle.
    if (sprite && _preserveAspect) area = FittedInside(area, sprite->Size());

    if (_fillMethod == FillMethod::Clockwise || _fillMethod == FillMethod::CounterClockwise) {
        const float degrees = _fillAmount * (_fillMethod == FillMethod::Clockwise ? -360.0f : 360.0f);
        AddSector(mesh, {area, sprite ? sprite->Uv() : Rect()}, degrees, color, texture);
        return;
    }

    std::vector<Patch> patches{{area, Rect()}};
    if (sprite) patches = _tiled ? Tiled(area, *sprite, _pixelSize) : Sliced(area, *sprite, _pixelSize);
    const Rect shown = FilledPart(area, _fillMethod, _fillAmount);
    for (const Patch& patch : patches) {
        // Texture coordinates come from the uncut patch, so a partial fill crops the picture and
        // does not squeeze it.
        const Rect part{glm::max(patch.area.min, shown.min), glm::min(patch.area.max, shown.max)};
        if (!IsEmpty(part))
            mesh.push_back({MakeQuad(part, {patch.UvAt(part.min), patch.UvAt(part.max)}, color), texture});
    }
}

}  // namespace duskar
