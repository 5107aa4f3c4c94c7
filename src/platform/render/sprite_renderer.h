#pragma once

#include "platform/render/renderer.h"

namespace duskar {

/// Draws one sprite, or one frame of a sprite set, with its pivot at the object's position.
/// A glow or a light is a sprite with the material `additive`.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    const SpritePtr& GetSprite() const { return _sprite; }
    /// Shows this sprite, or none. A set in use takes over again at the next change of frame.
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }

    const SpriteSetPtr& GetSpriteSet() const { return _spriteSet; }
    /// Shows the current frame of this set. With no set the sprite stays as it is.
    void SetSpriteSet(SpriteSetPtr set);
    int Frame() const { return _frame; }
    void SetFrame(int frame);
    /// Above 0, the set's frames are drawn in a loop, which spares a flame or a coin an animator.
    void SetFrameRate(float framesPerSecond) { _frameRate = framesPerSecond; }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    /// Repeats the sprite over an area of this size round the object; zero draws it once.
    void SetTiledSize(Vec2 size) { _tiledSize = size; }

    Rect LocalBounds() const override;
    void Draw(Batcher& batcher, const Affine& toWorld) override;

private:
    bool IsTiled() const { return _tiledSize.x > 0 && _tiledSize.y > 0; }
    Affine Flip() const { return {{_flipX ? -1 : 1, 0}, {0, _flipY ? -1 : 1}}; }
    const Sprite* ShownSprite() const;
    void DrawTiled(Batcher& batcher, const Sprite& sprite, const Affine& toWorld) const;

    SpritePtr _sprite;
    SpriteSetPtr _spriteSet;
    int _frame = 0;
    float _frameRate = 0;
    Color _color;
    bool _flipX = false;
    bool _flipY = false;
    Vec2 _tiledSize{0};
};

}  // namespace duskar
