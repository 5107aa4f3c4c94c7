/*
 * Stores tiles in one block of rows that grows on demand, and draws those near the view. `SetTile`
 * keeps the room, the bounds and the overhang up to date and raises `_version`. That makes every
 * cached look stale, since a tile's rules may depend on its neighbours. `Draw` goes through
 * `GetSprite`, which renews a stale look when it is next needed.
 */
#include "platform/render/tiles/tile_layer.h"

#include <limits>

#include "platform/assets/fields.h"
#include "platform/render/batcher.h"
#include "platform/render/tiles/tile.h"

namespace duskar {
namespace {

/// How many cells the storage grows by beyond what is needed.
constexpr int SPARE_CELLS = 16;

CellRect Including(const CellRect& rect, Vec2Int cell, int margin) {
    const CellRect round{cell - margin, cell + 1 + margin};
    // An empty rectangle is replaced, or its corner at (0, 0) would be pulled in. Cell (5, 5) with
    // a margin of 16 gives (-11, -11) to (22, 22), 33 cells a side.
    return rect.IsEmpty() ? round : CellRect{glm::min(rect.min, round.min), glm::max(rect.max, round.max)};
}

}  // namespace

struct TileLayer::Picture {
    /// The bottom left cell.
    Vec2Int origin{0};
    std::map<std::string, Tile*> legend;
    std::vector<std::string> rows;

    static void Describe(Fields<Picture>& fields) {
        fields.Optional("origin", &Picture::origin);
        fields.Required("legend", &Picture::legend);
        fields.Required("rows", &Picture::rows);
    }
};

void TileLayer::Describe(Fields<TileLayer>& fields) {
    Renderer::Describe(fields);
    fields.Optional("color", &TileLayer::_color);
    fields.Optional("tiles", &TileLayer::Paint);
}

void TileLayer::Paint(const Picture& picture) {
    // The first row is the top one, so y counts down to 0 at the origin: two rows land at 1 and 0.
    int y = static_cast<int>(picture.rows.size());
    for (const std::string& row : picture.rows) {
        --y;
        for (int x = 0; x < std::ssize(row); ++x) {
            const auto entry = picture.legend.find(std::string(1, row[x]));
            if (entry != picture.legend.end()) SetTile(picture.origin + Vec2Int(x, y), entry->second);
        }
    }
}

void TileLayer::SetTile(Vec2Int cell, const Tile* tile) {
    // Emptying a cell outside the room also ends here, so it never allocates.
    if (GetTile(cell) == tile) return;
    if (!_room.Contains(cell)) MakeRoomFor(cell);
    _cells[IndexOf(cell)].tile = tile;
    ++_version;
    // Emptying a cell leaves the bounds as they were.
    if (!tile) return;

    _bounds = Including(_bounds, cell, 0);
    // Each tile's overhang is worked out once, when it is first placed.
    if (std::ranges::find(_kindsSeen, tile) == _kindsSeen.end()) {
        _kindsSeen.push_back(tile);
        _overhang = std::max(_overhang, tile->Overhang());
    }
}

void TileLayer::MakeRoomFor(Vec2Int cell) {
    // `IndexOf` reads `_room`, so the new room has to be in place before the rows are copied, with
    // the old one kept to find them.
    const CellRect oldRoom = std::exchange(_room, Including(_room, cell, SPARE_CELLS));
    const size_t count = static_cast<size_t>(_room.Size().x) * _room.Size().y;
    const std::vector<Cell> oldCells = std::exchange(_cells, std::vector<Cell>(count));
    const int width = oldRoom.Size().x;
    // A wider room shifts where each row starts, so the block cannot be copied in one go. With no
    // old room the loop does nothing.
    for (int row = 0; row < oldRoom.Size().y; ++row)
        std::copy_n(&oldCells[static_cast<size_t>(row) * width], width,
                    &_cells[IndexOf(oldRoom.min + Vec2Int(0, row))]);
}

void TileLayer::Clear() {
    // `GetTile` indexes `_cells` for any cell in `_room`, so the two must be emptied together.
    _room = _bounds = {};
    _cells.clear();
    ++_version;
}

std::vector<Vec2Int> TileLayer::Cells() const {
    std::vector<Vec2Int> cells;
    for (int y = _bounds.min.y; y < _bounds.max.y; ++y)
        for (int x = _bounds.min.x; x < _bounds.max.x; ++x)
            if (HasTile({x, y})) cells.emplace_back(x, y);
    return cells;
}

const Sprite* TileLayer::GetSprite(Vec2Int cell) const {
    if (!HasTile(cell)) return nullptr;
    const Cell& stored = _cells[IndexOf(cell)];
    // Only the look is cached. The frame is picked anew at each call, since an animated look
    // changes with time.
    if (stored.lookVersion != _version) {
        stored.look = &stored.tile->LookAt(*this, cell);
        stored.lookVersion = _version;
    }
    return stored.look->SpriteAt(cell, Time::Now());
}

// Ignores the object's height: the key negates y, so the largest float gives the lowest depth,
// which is drawn first.
SortKey TileLayer::KeyAt(float) const { return Renderer::KeyAt(std::numeric_limits<float>::max()); }

Rect TileLayer::LocalBounds() const { return {_bounds.min - _overhang, _bounds.max + _overhang}; }

void TileLayer::Draw(Batcher& batcher, const Affine& toWorld) {
    const Rect view = TransformedBounds(toWorld.Inverse(), batcher.VisibleArea());
    // Widened by the overhang, since a tile out of view may have a sprite that reaches into it,
    // then held to the bounds.
    const Vec2Int first = glm::max(Vec2Int(glm::floor(view.min)) - _overhang, _bounds.min);
    const Vec2Int end = glm::min(Vec2Int(glm::ceil(view.max)) + _overhang, _bounds.max);
    static const Material UNBLENDED{.blend = BlendMode::Opaque};
    // With a material or a translucent colour no tile counts as solid, and the second pass draws
    // them all.
    const bool isPlain = !GetMaterial() && _color.a >= 1;

    // Solid tiles need no blending. They all go first, since alternating with the others would split the batch.
    for (const bool solid : {true, false}) {
        // From the top down, so that a tall sprite covers the tiles behind it, further up.
        for (int y = end.y - 1; y >= first.y; --y) {
            for (int x = first.x; x < end.x; ++x) {
                const Sprite* sprite = GetSprite({x, y});
                if (!sprite || (isPlain && FillsCell(*sprite)) != solid) continue;
                // Placed in the layer's space, neighbours share their corners exactly, and no seam can open.
                const Vec2 center = Vec2(x, y) + 0.5f;
                const Rect area{center + sprite->Bounds().min, center + sprite->Bounds().max};
                batcher.DrawQuad(MakeQuad(area, sprite->Uv(), _color, toWorld), sprite->texture,
                                 solid ? &UNBLENDED : GetMaterial().get());
            }
        }
    }
}

bool TileLayer::FillsCell(const Sprite& sprite) {
    // The answer is remembered for each sprite, so its pixels are copied and scanned at most once.
    const auto [entry, isNew] = _fillsCell.try_emplace(&sprite, false);
    // A sprite of any other size or pivot stays false without its pixels being read.
    if (isNew && sprite.Bounds() == Rect::Around(Vec2(0), Vec2(1))) {
        const Bitmap picture = sprite.Pixels();
        entry->second = std::ranges::all_of(picture.Pixels(), [](Pixel pixel) { return pixel.a == 255; });
    }
    return entry->second;
}

}  // namespace duskar
