#pragma once

#include <memory>
#include <vector>

#include "platform/core/system.h"
#include "platform/render/batcher.h"
#include "platform/render/render_queue.h"

namespace duskar {

class Camera;
class GraphicsDevice;
class Overlay;
class Window;
struct EngineOptions;

/// What the last drawn frame took.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Owns the window and draws each frame: the cameras that have a texture of their own, then the other cameras by
/// depth, then the overlays.
class RenderSystem : public System {
public:
    /// Throws, with one clear line, when the display or the graphics driver that the options ask for is missing.
    explicit RenderSystem(const EngineOptions& options);
    ~RenderSystem() override;

    void Draw() override;

    /// Draws the scene as it stands and reads the screen back. It works in a run without a display too.
    Bitmap Screenshot();
    /// Draws one camera into its texture now, if this run draws at all.
    void Render(const Camera& camera);
    const RenderStats& Stats() const { return _stats; }

    // For the components, while they are enabled.
    RenderQueue& Queue() { return _queue; }
    void Add(Camera& camera) { _cameras.push_back(&camera); }
    void Remove(Camera& camera) { std::erase(_cameras, &camera); }
    void Add(Overlay& overlay) { _overlays.push_back(&overlay); }
    void Remove(Overlay& overlay) { std::erase(_overlays, &overlay); }
    const std::vector<Camera*>& Cameras() const { return _cameras; }

private:
    void OpenOffscreen();
    /// With no target, into the window.
    void DrawFrame(const TexturePtr& target);
    void DrawWorld(const Camera& camera);
    void DrawOverlays();
    void StretchOverWindow(const TexturePtr& picture);
    void Submit();
    /// A render target of the screen's size.
    const TexturePtr& ScreenTexture();

    std::unique_ptr<Window> _window;
    std::unique_ptr<GraphicsDevice> _device;
    bool _drawsEveryFrame;
    TexturePtr _screenTexture;
    Batcher _batcher;
    RenderStats _stats;

    RenderQueue _queue;
    std::vector<Camera*> _cameras;
    std::vector<Overlay*> _overlays;
};

}  // namespace duskar
