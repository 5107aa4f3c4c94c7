/*
 * Draws a row of points as one quad per stretch, or as a run of quads when the material has a
 * sprite to repeat. The distance covered so far is handed from stretch to stretch, so the pattern
 * runs on across the corners. Caps go on last, over the ends of the band. The bounds use the same
 * conversion to the world and the same cap scale as the drawing, and have to change with them.
 */
#include "platform/render/effects/line_renderer.h"

#include "platform/assets/fields.h"
#include "platform/render/batcher.h"

namespace duskar {

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    Renderer::Describe(fields);
    fields.Optional("points", &LineRenderer::_points);
    fields.Optional("worldSpace", &LineRenderer::_worldSpace);
    fields.Optional("width", &LineRenderer::_width);
    fields.Optional("widthMultiplier", &LineRenderer::_widthMultiplier);
    fields.Optional("color", &LineRenderer::_color);
    fields.Optional("scrollSpeed", &LineRenderer::_scrollSpeed);
    fields.Optional("cap", &LineRenderer::_cap);
}

// Needs a cap or a material with a sprite. A width of 0.5 over a sprite 0.25 high gives a scale of
// 2.
float LineRenderer::CapScale() const {
    const Material* material = GetMaterial().get();
    return Width() / (material && material->sprite ? material->sprite : _cap)->Bounds().Size().y;
}

Rect LineRenderer::LocalBounds() const { return TransformedBounds(GetObject().WorldTransform().Inverse(), Bounds()); }

Rect LineRenderer::BoundsAt(const Affine& toWorld) const {
    if (_points.empty()) return {};
    // A box as wide as the band round both ends holds the band at any angle; a cap larger than
    // that widens it.
    const Vec2 girth = _cap ? glm::max(_cap->Bounds().Size() * CapScale(), Width()) : Vec2(Width());
    // Starts from a point of the line, so that the box does not reach out to the origin for
    // nothing.
    Rect bounds = Rect::Around(InWorld(_points.front(), toWorld), Vec2(0));
    for (const Vec2 point : _points) {
        const Rect round = Rect::Around(InWorld(point, toWorld), girth);
        bounds = {glm::min(bounds.min, round.min), glm::max(bounds.max, round.max)};
    }
    return bounds;
}

void LineRenderer::Draw(Batcher& batcher, const Affine& toWorld) {
    if (Width() <= 0) return;
    // At speed 2 after 3 seconds the line starts at -6, which shifts the pattern 6 units toward
    // the last point.
    double travelled = -_scrollSpeed * Time::Now();
    for (size_t i = 1; i < _points.size(); ++i) {
        const Vec2 from = InWorld(_points[i - 1], toWorld), to = InWorld(_points[i], toWorld);
        DrawStretch(batcher, from, to, travelled);
        travelled += Distance(from, to);
    }
    if (!_cap || _points.empty()) return;
    for (const Vec2 end : {_points.front(), _points.back()})
        batcher.DrawSprite(*_cap, {{CapScale(), 0}, {0, CapScale()}, InWorld(end, toWorld)}, _color,
                           GetMaterial().get());
}

void LineRenderer::DrawStretch(Batcher& batcher, Vec2 from, Vec2 to, double travelled) const {
    const float length = Distance(from, to);
    const Vec2 along = Normalized(to - from);
    // In this frame x is world units along the stretch, and y from -0.5 to 0.5 spans the width.
    const Affine band{along, Vec2(-along.y, along.x) * Width(), from};
    const Material* material = GetMaterial().get();
    if (!material || !material->sprite) {
        batcher.DrawQuad(MakeQuad({{0, -0.5f}, {length, 0.5f}}, {}, _color, band), nullptr, material);
        return;
    }

    const Sprite& sprite = *material->sprite;
    const Rect uv = sprite.Uv();
    const float period = sprite.Bounds().Size().x;
    // The share of a sprite that is already past where the stretch begins. `fract` rounds down, so
    // -0.5 over a period of 2 gives 0.75, not -0.25.
    const float lead = static_cast<float>(glm::fract(travelled / period));
    for (int repeat = 0; (repeat - lead) * period < length; ++repeat) {
        const float start = (repeat - lead) * period;
        // With that lead and a length of 3, the pieces are 0 to 0.5, 0.5 to 2.5 and 2.5 to 3.
        const Rect piece{{std::max(start, 0.0f), -0.5f}, {std::min((repeat + 1 - lead) * period, length), 0.5f}};
        // Measured from the uncut start, so a piece cut short shows part of the sprite instead of
        // squeezing it.
        const auto uAt = [&](float x) { return Lerp(uv.min.x, uv.max.x, (x - start) / period); };
        const Rect pieceUv{{uAt(piece.min.x), uv.min.y}, {uAt(piece.max.x), uv.max.y}};
        batcher.DrawQuad(MakeQuad(piece, pieceUv, _color, band), sprite.texture, material);
    }
}

}  // namespace duskar
