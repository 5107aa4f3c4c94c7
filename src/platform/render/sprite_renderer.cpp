/*
 * Draws a single sprite, or a repeated one, under the object's transform. Choosing a set or a
 * frame stores the matching sprite, but with a frame rate above 0 `ShownSprite` picks from the set
 * by the clock instead. Bounds and drawing both ask `ShownSprite`, so they agree on what is shown.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/assets/fields.h"
#include "platform/render/batcher.h"

namespace duskar {

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    Renderer::Describe(fields);
    fields.Optional("sprite", &SpriteRenderer::SetSprite);
    fields.Optional("spriteSet", &SpriteRenderer::SetSpriteSet);
    fields.Optional("frame", &SpriteRenderer::SetFrame);
    fields.Optional("frameRate", &SpriteRenderer::_frameRate);
    fields.Optional("color", &SpriteRenderer::_color);
    fields.Optional("alpha", &SpriteRenderer::SetAlpha);
    fields.Optional("flipX", &SpriteRenderer::_flipX);
    fields.Optional("flipY", &SpriteRenderer::_flipY);
    fields.Optional("tiledSize", &SpriteRenderer::_tiledSize);
}

void SpriteRenderer::SetSpriteSet(SpriteSetPtr set) {
    _spriteSet = std::move(set);
    // Picks again with the index already held, so the set and the frame may be given in either
    // order.
    SetFrame(_frame);
}

void SpriteRenderer::SetFrame(int frame) {
    _frame = frame;
    if (_spriteSet) _sprite = _spriteSet->Frame(frame);
}

const Sprite* SpriteRenderer::ShownSprite() const {
    if (!_sprite || !_spriteSet || _spriteSet->frames.empty() || _frameRate <= 0) return _sprite.get();
    // The serial keeps a row of torches from flickering in step.
    const uint64_t frame = static_cast<uint64_t>(Time::Now() * _frameRate) + Serial();
    // At 8 frames a second, 1.5 seconds in, serial 3 gives 12 + 3 = 15, which is frame 3 of 4.
    return _spriteSet->frames[frame % _spriteSet->frames.size()].get();
}

Rect SpriteRenderer::LocalBounds() const {
    const Sprite* sprite = ShownSprite();
    if (!sprite) return {};
    // A tiled area is centred on the object, so flipping leaves its bounds as they are.
    return IsTiled() ? Rect::Around(Vec2(0), _tiledSize) : TransformedBounds(Flip(), sprite->Bounds());
}

void SpriteRenderer::Draw(Batcher& batcher, const Affine& toWorld) {
    const Sprite* sprite = ShownSprite();
    if (!sprite) return;
    if (IsTiled()) {
        DrawTiled(batcher, *sprite, toWorld * Flip());
    } else {
        batcher.DrawSprite(*sprite, toWorld * Flip(), _color, GetMaterial().get());
    }
}

void SpriteRenderer::DrawTiled(Batcher& batcher, const Sprite& sprite, const Affine& toWorld) const {
    const Rect area = LocalBounds();
    // `toWorld` already holds the flip, so its inverse brings the view into the space in which
    // `area` is laid out.
    const Rect inView = TransformedBounds(toWorld.Inverse(), batcher.VisibleArea());
    const Rect uv = sprite.Uv();
    const Vec2 step = sprite.Bounds().Size();
    // Pieces count from the bottom left of the area, and the loop is kept to those near the view.
    const Vec2Int first = glm::floor((glm::max(area.min, inView.min) - area.min) / step);
    const Vec2Int end = glm::ceil((glm::min(area.max, inView.max) - area.min) / step);

    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const Rect piece{area.min + Vec2(x, y) * step, glm::min(area.min + Vec2(x + 1, y + 1) * step, area.max)};
            // The last piece of a row or column may be cut. An area 5 wide with a step of 2 ends
            // in a piece 1 wide, which takes half of the sprite's width in texture coordinates
            // instead of squeezing all of it in.
            const Rect pieceUv{uv.min, uv.min + uv.Size() * piece.Size() / step};
            batcher.DrawQuad(MakeQuad(piece, pieceUv, _color, toWorld), sprite.texture, GetMaterial().get());
        }
    }
}

}  // namespace duskar
