#pragma once

#include <map>
#include <memory>

#include "platform/render/batcher.h"

namespace duskar {

/// All the OpenGL of the engine: it mirrors textures on the graphics card and draws batches. It needs the context of
/// a `Window` for as long as it lives, and that context's end frees what it made.
class GraphicsDevice {
public:
    /// Throws when the driver refuses a shader.
    GraphicsDevice();

    /// Chooses where drawing goes: into a render target or, with none, into the window.
    void SetTarget(const TexturePtr& target);
    void Clear(const Color& color);
    /// One draw call for each batch.
    void Draw(const Batcher& batcher);

    Bitmap ReadPixels(const TexturePtr& target);
    /// Waits until everything asked for has been drawn.
    void Finish();
    /// Frees the copies of textures that are gone.
    void CollectGarbage();

private:
    struct Program {
        unsigned name = 0;
        int targetSize = 0;
    };

    struct Mirror {
        unsigned texture = 0;
        unsigned framebuffer = 0;
        Vec2Int size{0};
    };

    static Program Link(const char* vertexSource, const char* fragmentSource);
    /// Binds the texture's copy, after bringing it up to date.
    const Mirror& Bind(const TexturePtr& texture);
    void Upload(const Texture& texture, Texture::Rows rows);

    Program _plain;
    Program _effects;
    TexturePtr _white;
    std::map<std::weak_ptr<Texture>, Mirror, std::owner_less<>> _mirrors;
    std::vector<uint32_t> _indices;
};

}  // namespace duskar
