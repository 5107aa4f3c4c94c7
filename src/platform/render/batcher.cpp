/*
 * Turns shapes into packed vertices in target pixels and sorts their indices into batches, each of
 * which can be one draw call. Begin resets the pass and must come first, since the view, time and
 * target size it stores shape everything added later. The draw functions all end in Add, which
 * applies the material, drops what cannot be seen and asks BatchFor for a batch; the caller then
 * appends the indices. A coarse grid of touched cells in each batch tells whether a shape may join
 * an older batch without changing what covers what.
 */
#include "platform/render/batcher.h"

namespace duskar {
namespace {

// One column for each bit of a coverage row's uint64_t.
constexpr int COVERAGE_COLUMNS = 64;
constexpr int COVERAGE_ROWS = std::tuple_size_v<Batcher::Coverage>;
constexpr float BLINK_DEPTH = 0.7f;
/// How far a hit flash whitens a sprite: enough to be seen at once, not so far that the figure is lost under it.
constexpr float FLASH_STRENGTH = 0.7f;

/// The smallest rectangle round one member of all the vertices.
template <class V>
Rect BoundsOf(std::span<const V> vertices, Vec2 V::*member) {
    // Starts from the first vertex, so the span must not be empty.
    Rect bounds{vertices[0].*member, vertices[0].*member};
    for (const V& vertex : vertices)
        bounds = {glm::min(bounds.min, vertex.*member), glm::max(bounds.max, vertex.*member)};
    return bounds;
}

// Tint, blinking and additive blending are not counted, because Add works them into the vertex
// colour. Materials that use only those can share a batch with plain shapes.
bool HasEffects(const Material& material) {
    return material.white || material.outline || material.hitBlend > 0 || material.hue != 0 || material.saturation != 1;
}

/// The quad with one more texel on every side.
Quad Grown(Quad quad, Vec2 textureSize) {
    // The quad's size in texels. The lower limit of 1 keeps the division below finite when the
    // quad shows less than a texel.
    const Vec2 texels = glm::max(glm::abs(quad[2].uv - quad[0].uv) * textureSize, 1.0f);
    // These are copies, because the loop overwrites the corners it measures from. Position and uv
    // move by the same fraction of the quad's edges, so the picture keeps its scale: 16 texels
    // drawn 32 wide become 18 texels drawn 36 wide. Following the edges also makes this work for
    // rotated quads.
    const Vertex origin = quad[0], right = quad[1], up = quad[3];
    constexpr Vec2 OUTWARDS[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (size_t i = 0; i < quad.size(); ++i) {
        const Vec2 step = OUTWARDS[i] / texels;
        quad[i].position += (right.position - origin.position) * step.x + (up.position - origin.position) * step.y;
        quad[i].uv += (right.uv - origin.uv) * step.x + (up.uv - origin.uv) * step.y;
    }
    return quad;
}

/// The cells of the coverage grid under a rectangle.
class Cells {
public:
    Cells(const Rect& pixels, Vec2 targetSize) {
        const Vec2 grid(COVERAGE_COLUMNS, COVERAGE_ROWS);
        // Points outside the target are clamped to the border cells, which keeps the row indices
        // and the shifts below in range.
        const auto cellAt = [&](Vec2 point) {
            return Vec2Int(glm::clamp(point / targetSize * grid, Vec2(0), grid - 1.0f));
        };
        const Vec2Int first = cellAt(pixels.min), last = cellAt(pixels.max);
        _firstRow = first.y;
        _lastRow = last.y;
        // Sets the bits from the first to the last column. For columns 2 to 4 the left mask has
        // bits 0 to 4 and the right one bits 2 and up, which leaves bits 2, 3 and 4.
        _columns = (~uint64_t{0} >> (COVERAGE_COLUMNS - 1 - last.x)) & (~uint64_t{0} << first.x);
    }

    bool Touch(const Batcher::Coverage& coverage) const {
        for (int row = _firstRow; row <= _lastRow; ++row)
            if (coverage[row] & _columns) return true;
        return false;
    }

    void AddTo(Batcher::Coverage& coverage) const {
        for (int row = _firstRow; row <= _lastRow; ++row) coverage[row] |= _columns;
    }

private:
    int _firstRow;
    int _lastRow;
    uint64_t _columns;
};

}  // namespace

Quad MakeQuad(const Rect& area, const Rect& uv, const Color& color) {
    return {{{area.min, uv.min, color},
             {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color},
             {area.max, uv.max, color},
             {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color}}};
}

Quad MakeQuad(const Rect& area, const Rect& uv, const Color& color, const Affine& transform) {
    Quad quad = MakeQuad(area, uv, color);
    for (Vertex& vertex : quad) vertex.position = transform.Point(vertex.position);
    return quad;
}

Rect TransformedBounds(const Affine& transform, const Rect& rect) {
    const Vec2 size = rect.Size();
    return Rect::Around(transform.Point(rect.Center()),
                        glm::abs(transform.x) * size.x + glm::abs(transform.y) * size.y);
}

void Batcher::Begin(Vec2Int targetSize, const Affine& view, float time) {
    _targetSize = glm::max(targetSize, 1);
    _view = view;
    _time = time;
    _clip.reset();
    _vertices.clear();
    // Lets go of the textures but keeps the batches and the memory of their indices; BatchFor
    // clears the indices when it hands a batch out again.
    for (Batch& batch : _batches) batch.texture.reset();
    _batchCount = 0;
}

Rect Batcher::VisibleArea() const { return TransformedBounds(_view.Inverse(), {Vec2(0), _targetSize}); }

void Batcher::SetClip(const std::optional<Rect>& clip) {
    _clip.reset();
    if (!clip) return;
    // The clip is turned into pixels with the current view and then snapped to whole pixels inside
    // the target. An inverted rectangle becomes an empty one here.
    const Rect pixels = TransformedBounds(_view, {clip->min, glm::max(clip->min, clip->max)});
    const auto snapped = [&](Vec2 corner) { return glm::clamp(glm::round(corner), Vec2(0), Vec2(_targetSize)); };
    _clip = Rect{snapped(pixels.min), snapped(pixels.max)};
}

void Batcher::DrawQuad(const Quad& quad, const TexturePtr& texture, const Material* material) {
    const auto first = static_cast<uint32_t>(_vertices.size());
    // Measured before the quad grows, so that the bounds still mark the sprite's own part of the
    // texture and not the added margin.
    const Rect uvBounds = BoundsOf<Vertex>(quad, &Vertex::uv);
    Batch* batch = texture && material && material->outline
                       ? Add(Grown(quad, texture->Size()), uvBounds, texture, material)
                       : Add(quad, uvBounds, texture, material);
    if (batch) batch->indices.insert(batch->indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Batcher::DrawTriangles(std::span<const Vertex> vertices, const TexturePtr& texture, const Material* material) {
    // Drops one or two vertices left over at the end that make no whole triangle.
    vertices = vertices.first(vertices.size() - vertices.size() % 3);
    if (vertices.empty()) return;
    const auto first = static_cast<uint32_t>(_vertices.size());
    if (Batch* batch = Add(vertices, BoundsOf(vertices, &Vertex::uv), texture, material))
        for (uint32_t i = 0; i < vertices.size(); ++i) batch->indices.push_back(first + i);
}

void Batcher::DrawSprite(const Sprite& sprite, const Affine& transform, const Color& color, const Material* material) {
    DrawQuad(MakeQuad(sprite.Bounds(), sprite.Uv(), color, transform), sprite.texture, material);
}

Batcher::Batch* Batcher::Add(std::span<const Vertex> vertices, const Rect& uvBounds, const TexturePtr& texture,
                             const Material* material) {
    static const Material PLAIN;
    const Material& look = material ? *material : PLAIN;
    const bool hasEffects = HasEffects(look);
    const float additive = look.blend == BlendMode::Additive ? 1 : 0;
    Color tint = look.tint;
    // The opacity swings between full and 1 - 0.7 = 0.3 of the tint's alpha, `blinkRate` times per
    // unit of time, and is full at time 0.
    if (look.blinkRate > 0) tint.a *= 1 - BLINK_DEPTH * (0.5f - 0.5f * std::cos(2 * PI * look.blinkRate * _time));

    PackedVertex packed{.uvBounds = {uvBounds.min, uvBounds.max}};
    if (hasEffects) {
        packed.overlay =
            Pixel::From(look.white ? Color::White().WithAlpha(FLASH_STRENGTH) : look.hitColor.WithAlpha(look.hitBlend));
        packed.outline = Pixel::From(look.outline ? look.outlineColor : Color::Clear());
        // Each value has to fit a byte channel that holds 0 to 1: a hue of -90 degrees wraps to
        // 0.75 turns, and a saturation of 2 is stored as 1.
        packed.adjust = Pixel::From({glm::fract(look.hue / 360), look.saturation / 2, additive, 0});
    }

    const size_t first = _vertices.size();
    // An opaque shape counts as visible even at zero alpha; others need at least one vertex with
    // some.
    bool isVisible = look.blend == BlendMode::Opaque;
    for (const Vertex& vertex : vertices) {
        const Color color = vertex.color * tint;
        const float alpha = Clamp01(color.a);
        isVisible |= alpha > 0;
        packed.position = _view.Point(vertex.position);
        packed.uv = vertex.uv;
        packed.color = Pixel::From((color * alpha).WithAlpha(alpha * (1 - additive)));
        packed.adjust.a = static_cast<uint8_t>(alpha * 255 + 0.5f);
        _vertices.push_back(packed);
    }

    const Rect bounds = BoundsOf<PackedVertex>(std::span(_vertices).subspan(first), &PackedVertex::position);
    // The vertices were stored first to get their bounds in pixels, so a shape out of sight has to
    // be taken off again. The caller then gets null and must add no indices.
    if (!isVisible || !bounds.Overlaps(_clip.value_or(Rect{Vec2(0), _targetSize}))) {
        _vertices.resize(first);
        return nullptr;
    }

    // A clip that cuts nothing off this shape would only keep it out of the other batches.
    const bool isCut = _clip && !(_clip->Contains(bounds.min) && _clip->Contains(bounds.max));
    Batch& batch =
        BatchFor({texture.get(), hasEffects, look.blend == BlendMode::Opaque, isCut ? _clip : std::nullopt}, bounds);
    if (!batch.texture) batch.texture = texture;
    return &batch;
}

// Walks back from the newest batch to one with the same state, and stops at the first other batch
// that shares a cell with the shape, since joining anything older would draw the shape beneath it.
// With batches A and B, a shape of A's kind joins A only when it touches no cell of B. Cells are
// coarse, so a near miss may count as a touch, which costs a batch but never the order. The
// reference holds only until a later call makes `_batches` grow.
Batcher::Batch& Batcher::BatchFor(const State& state, const Rect& bounds) {
    const Cells cells(bounds, _targetSize);
    for (size_t i = _batchCount; i-- > 0;) {
        Batch& batch = _batches[i];
        // Compared before the coverage, because overlap within one batch does no harm: its indices
        // keep the order of drawing.
        if (batch.state == state) {
            cells.AddTo(batch.coverage);
            return batch;
        }
        if (cells.Touch(batch.coverage)) break;
    }

    if (_batchCount == _batches.size()) _batches.emplace_back();
    Batch& batch = _batches[_batchCount++];
    batch.state = state;
    batch.indices.clear();
    batch.coverage = {};
    cells.AddTo(batch.coverage);
    return batch;
}

}  // namespace duskar
