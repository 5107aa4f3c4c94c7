#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/material.h"

namespace duskar {

struct Vertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color;
};

/// Bottom left, bottom right, top right, top left.
using Quad = std::array<Vertex, 4>;

Quad MakeQuad(const Rect& area, const Rect& uv, const Color& color);
/// The same, with its corners sent through `transform`.
Quad MakeQuad(const Rect& area, const Rect& uv, const Color& color, const Affine& transform);

/// The smallest upright rectangle round a transformed one.
Rect TransformedBounds(const Affine& transform, const Rect& rect);

/// Collects what one pass draws, back to front, into as few draw calls as it can. It needs no graphics device.
///
/// A shape joins an earlier batch of its kind when nothing drawn since then overlaps it, so callers simply draw in
/// their own order, and alternating between textures costs little.
class Batcher {
public:
    /// A vertex as the shaders take it. Materials travel in it, so that they do not split batches.
    struct PackedVertex {
        /// In the target's pixels.
        Vec2 position;
        Vec2 uv;
        /// Premultiplied; an alpha of 0 makes it additive.
        Pixel color;
        Pixel overlay;
        Pixel outline;
        /// Hue in turns, half the saturation, whether it is additive, and opacity.
        Pixel adjust;
        /// The corners of the texture's area that belongs to this shape.
        Vec4 uvBounds;
    };

    /// What all shapes of one draw call have in common.
    struct State {
        Texture* texture = nullptr;
        bool hasEffects = false;
        bool isOpaque = false;
        /// In the target's pixels.
        std::optional<Rect> clip;

        bool operator==(const State&) const = default;
    };

    /// Which cells of a coarse grid over the target are touched: a bit for each cell of a row.
    using Coverage = std::array<uint64_t, 48>;

    struct Batch {
        State state;
        /// Keeps the state's texture alive.
        TexturePtr texture;
        std::vector<uint32_t> indices;
        Coverage coverage{};
    };

    /// Starts a pass over a target of the given size. `view` takes what is drawn to its pixels, counted from the
    /// bottom left; `time` drives the materials that move.
    void Begin(Vec2Int targetSize, const Affine& view = {}, float time = 0);

    Vec2Int TargetSize() const { return _targetSize; }
    const Affine& View() const { return _view; }
    /// The part of the plane that lands on the target.
    Rect VisibleArea() const;

    /// Confines what follows to a rectangle, in the coordinates of what is drawn.
    void SetClip(const std::optional<Rect>& clip);

    /// With no texture a shape has its vertices' plain colour. A material's outline grows a quad to make room.
    void DrawQuad(const Quad& quad, const TexturePtr& texture, const Material* material = nullptr);
    /// Three vertices to a triangle.
    void DrawTriangles(std::span<const Vertex> vertices, const TexturePtr& texture, const Material* material = nullptr);
    /// Draws the sprite with its pivot at the origin of `transform`.
    void DrawSprite(const Sprite& sprite, const Affine& transform, const Color& color = Color::White(),
                    const Material* material = nullptr);

    std::span<const Batch> Batches() const { return {_batches.data(), _batchCount}; }
    std::span<const PackedVertex> Vertices() const { return _vertices; }

private:
    /// Stores the vertices, and returns the batch that is to index them; none when they are out of sight.
    Batch* Add(std::span<const Vertex> vertices, const Rect& uvBounds, const TexturePtr& texture,
               const Material* material);
    Batch& BatchFor(const State& state, const Rect& bounds);

    Vec2Int _targetSize{1};
    Affine _view;
    float _time = 0;
    std::optional<Rect> _clip;
    std::vector<PackedVertex> _vertices;
    /// Only the first `_batchCount` are in use; the others keep their memory for later passes.
    std::vector<Batch> _batches;
    size_t _batchCount = 0;
};

}  // namespace duskar
