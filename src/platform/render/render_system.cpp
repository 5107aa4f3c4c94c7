/*
 * Opens the window and graphics device that the options call for, and turns cameras and overlays
 * into frames. `DrawFrame` sets the order, and each drawing step begins the shared batcher, fills
 * it and ends with `Submit`. The target must be set before that, because `Submit` draws into
 * whichever one is current. A run without a display gets a device only when the first screenshot
 * asks for it.
 */
#include "platform/render/render_system.h"

#include "platform/core/guarded.h"
#include "platform/device/window.h"
#include "platform/engine.h"
#include "platform/render/atlas.h"
#include "platform/render/camera/camera.h"
#include "platform/render/gl/graphics_device.h"
#include "platform/render/overlay.h"
#include "platform/render/screen.h"

namespace duskar {
namespace {

/// The sprite that the window takes for its icon, if there is one.
constexpr std::string_view ICON_SPRITE = "menu/window_icon";

}  // namespace

RenderSystem::RenderSystem(const EngineOptions& options) : _drawsEveryFrame(options.display != DisplayMode::None) {
    Screen::Reset(options.WindowSize(), options.platform == PlatformKind::Phone);
    if (options.display == DisplayMode::Offscreen) OpenOffscreen();
    if (options.display != DisplayMode::Window) return;

    _window = std::make_unique<Window>(WindowOptions{.title = options.title,
                                                     .size = options.WindowSize(),
                                                     .fullscreen = options.fullscreen,
                                                     .fitDisplay = !options.size});
    // The device needs the window's OpenGL context, so the window comes first.
    _device = std::make_unique<GraphicsDevice>();
    if (const SpritePtr icon = Atlas::FindSprite(ICON_SPRITE)) _window->SetIcon(icon->Pixels());
}

// Defined here because the header only declares `Window` and `GraphicsDevice`, and deleting them
// needs the full types. `_device` is declared after `_window` and so is destroyed before it, while
// the context still exists.
RenderSystem::~RenderSystem() = default;

void RenderSystem::OpenOffscreen() {
    // Everything goes into textures, so the window's own size does not matter.
    _window = std::make_unique<Window>(WindowOptions{.size = {1, 1}, .offscreen = true});
    _device = std::make_unique<GraphicsDevice>();
}

void RenderSystem::Draw() {
    if (!_drawsEveryFrame) return;
    if (!Window::Current()) {
        DrawFrame(ScreenTexture());
        _device->Finish();
        return;
    }

    // A screen of 1280x720 in a window of 1920x1080 is drawn into a texture and then stretched;
    // equal sizes skip that extra pass.
    if (Screen::Size() == _window->PixelSize()) {
        DrawFrame(nullptr);
    } else {
        DrawFrame(ScreenTexture());
        StretchOverWindow(_screenTexture);
    }
    _window->Present(Screen::TargetFrameRate());
}

// Draws a whole new frame into the texture, even when there is a window, so `Stats` then describes
// this frame.
Bitmap RenderSystem::Screenshot() {
    if (!_device) OpenOffscreen();
    DrawFrame(ScreenTexture());
    Bitmap picture = _device->ReadPixels(_screenTexture);
    // Blending can leave any alpha in the target; the picture is to be opaque.
    for (Pixel& pixel : picture.Pixels()) pixel.a = 255;
    return picture;
}

// Keeps the background's alpha, so a camera's texture can stay transparent. Called outside
// `DrawFrame`, it adds to the counts of the last frame.
void RenderSystem::Render(const Camera& camera) {
    if (!_device || !camera.TargetTexture()) return;
    _device->SetTarget(camera.TargetTexture());
    _device->Clear(camera.BackgroundColor());
    DrawWorld(camera);
}

void RenderSystem::DrawFrame(const TexturePtr& target) {
    _stats = {};
    _device->CollectGarbage();

    // Sorting a copy leaves `_cameras` in the order of enabling, which the stable sort keeps among
    // equal depths.
    std::vector<Camera*> cameras = _cameras;
    std::ranges::stable_sort(cameras, {}, &Camera::Depth);
    // `Render` skips cameras without a texture. The others go first, so that the world can show
    // their pictures.
    for (const Camera* camera : cameras) Render(*camera);

    std::erase_if(cameras, [](const Camera* camera) { return camera->TargetTexture() != nullptr; });
    _device->SetTarget(target);
    // Only the camera with the lowest depth supplies the background; the later ones draw over what
    // is there.
    _device->Clear(cameras.empty() ? Color::Black() : cameras.front()->BackgroundColor().WithAlpha(1));
    for (const Camera* camera : cameras) DrawWorld(*camera);
    DrawOverlays();
}

void RenderSystem::DrawWorld(const Camera& camera) {
    _batcher.Begin(camera.PixelSize(), camera.DrawingView(), Time::Now());
    _queue.Draw(_batcher, camera.CullingMask());
    Submit();
}

void RenderSystem::DrawOverlays() {
    std::vector<Overlay*> overlays = _overlays;
    std::ranges::stable_sort(overlays, {}, &Overlay::DrawOrder);
    _batcher.Begin(Screen::Size(), {}, Time::RealNow());
    for (Overlay* overlay : overlays) {
        // Keeps one overlay's clip from carrying over to the next.
        _batcher.SetClip({});
        Guarded(overlay, [&] { overlay->Draw(_batcher); });
    }
    Submit();
}

void RenderSystem::StretchOverWindow(const TexturePtr& picture) {
    // Opaque, so the picture's alpha plays no part. Static, so the pointer handed to the batcher
    // stays valid.
    static const Material COPY{.blend = BlendMode::Opaque};
    _device->SetTarget(nullptr);
    _batcher.Begin(_window->PixelSize());
    _batcher.DrawQuad(MakeQuad(_batcher.VisibleArea(), {Vec2(0), Vec2(1)}, Color::White()), picture, &COPY);
    Submit();
}

// Adds to the counts, as a frame submits several times. A batch of one quad with 6 indices is one
// draw call and two triangles.
void RenderSystem::Submit() {
    _device->Draw(_batcher);
    for (const Batcher::Batch& batch : _batcher.Batches()) {
        ++_stats.drawCalls;
        _stats.triangles += static_cast<int>(batch.indices.size() / 3);
    }
}

// Made anew whenever the screen's size has changed; linear filtering smooths the stretching.
const TexturePtr& RenderSystem::ScreenTexture() {
    if (!_screenTexture || _screenTexture->Size() != Screen::Size())
        _screenTexture = Texture::CreateRenderTarget(Screen::Size(), TextureFilter::Linear);
    return _screenTexture;
}

}  // namespace duskar
