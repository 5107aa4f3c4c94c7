#pragma once

#include "platform/core/color.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace duskar {

/// An upright, orthographic view of the world, centred on its object, drawn on the screen or into a texture.
class Camera : public Component {
public:
    /// Shows 20 by 11.25 tiles at 16:9, which is two screen pixels to an art pixel at 1280x720.
    static constexpr float DEFAULT_SIZE = 5.625f;

    static void Describe(Fields<Camera>& fields);

    /// The enabled camera tagged "MainCamera", or else the first that draws on the screen. Empty when there is none.
    static Ref<Camera> Main();

    void OnEnable() override;
    void OnDisable() override;

    /// Half the height of the view, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }
    LayerMask CullingMask() const { return _cullingMask; }
    void SetCullingMask(LayerMask mask) { _cullingMask = mask; }
    /// Cameras are drawn from the lowest depth up; on the screen only the first paints its background.
    int Depth() const { return _depth; }

    /// Null while it draws on the screen.
    const TexturePtr& TargetTexture() const { return _targetTexture; }
    /// Throws for a texture that is no render target.
    void SetTargetTexture(TexturePtr texture);
    /// Draws into the target texture now, without waiting for the frame.
    void Render() const;

    /// The size of what it draws on.
    Vec2Int PixelSize() const;
    /// The part of the world in view.
    Rect ViewRect() const;
    /// Screen positions are pixels from the bottom left of the screen, or of the target texture.
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    /// Viewport positions run from (0, 0) at the bottom left to (1, 1).
    Vec2 WorldToViewport(Vec2 world) const { return WorldToScreen(world) / Vec2(PixelSize()); }
    Vec2 ViewportToWorld(Vec2 viewport) const { return ScreenToWorld(viewport * Vec2(PixelSize())); }

    /// From the world to pixels, settled on the pixel grid.
    Affine DrawingView() const;

private:
    float PixelsPerUnit() const;
    void MakeTargetTexture(Vec2Int size) { _targetTexture = Texture::CreateRenderTarget(size); }

    float _orthographicSize = DEFAULT_SIZE;
    /// Lets the view grow or shrink a little if every art pixel then covers a whole number of screen pixels.
    bool _pixelPerfect = true;
    Color _backgroundColor = Color::Black();
    LayerMask _cullingMask = LayerMask::All();
    int _depth = 0;
    TexturePtr _targetTexture;
};

}  // namespace duskar
