/*
 * Reads tiles with their rules and works out which sprite a cell shows. Pictures in data and
 * joined sets both end up as lists of conditions on neighbours, so one matching routine serves
 * them. `LookAt` tests these against the layer and returns a look, and `SpriteAt` then picks a
 * frame of that look by the time or by the cell.
 */
#include "platform/render/tiles/tile.h"

#include <fmt/format.h>

#include "platform/assets/fields.h"
#include "platform/core/random.h"
#include "platform/render/tiles/tile_layer.h"

namespace duskar {
namespace {

/// In the order of the bits, and then of the further frames, of a joined set.
constexpr Vec2Int SIDES[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
constexpr Vec2Int CORNERS[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
constexpr int ALL_SIDES = 15;

// Puts a condition on each of the four sides, joined or not. With `sides` 5, bits 0 and 2 are set,
// so north and south must be of the same kind and east and west must not.
TileRule JoinRule(int sides, SpritePtr sprite) {
    TileRule rule;
    rule.sprites = std::make_shared<SpriteSet>(SpriteSet{.frames = {std::move(sprite)}});
    for (int side = 0; side < std::ssize(SIDES); ++side)
        rule.conditions.push_back({SIDES[side], sides >> side & 1 ? Tile::Neighbor::This : Tile::Neighbor::NotThis});
    return rule;
}

/// A number in 0..1 that depends on the cell alone.
float Scatter(Vec2Int cell) {
    // Going through 32 bits unsigned keeps a negative coordinate in its own half of the seed;
    // widened directly, a negative y would overwrite the bits of x.
    return RandomGenerator(uint64_t{static_cast<uint32_t>(cell.x)} << 32 | static_cast<uint32_t>(cell.y)).Value();
}

// The furthest that any frame extends from its pivot in any direction, and at least 0.
float Reach(const TileLook& look) {
    float reach = 0;
    if (!look.sprites) return reach;
    for (const SpritePtr& sprite : look.sprites->frames) {
        const Rect bounds = sprite ? sprite->Bounds() : Rect{};
        reach = std::max({reach, -bounds.min.x, -bounds.min.y, bounds.max.x, bounds.max.y});
    }
    return reach;
}

}  // namespace

void TileLook::Describe(Fields<TileLook>& fields) {
    fields.Optional("sprites", &TileLook::sprites);
    fields.Optional("weights", &TileLook::weights);
    fields.Optional("frameRate", &TileLook::frameRate);
}

const Sprite* TileLook::SpriteAt(Vec2Int cell, double time) const {
    if (!sprites || sprites->frames.empty()) return nullptr;
    const std::vector<SpritePtr>& frames = sprites->frames;
    // An animation ignores the weights and the cell, so all cells with this look run in step.
    if (frameRate > 0) return frames[static_cast<size_t>(time * frameRate) % frames.size()].get();

    const auto weightOf = [&](size_t variant) { return variant < weights.size() ? weights[variant] : 1; };
    float total = 0;
    for (size_t variant = 0; variant < frames.size(); ++variant) total += weightOf(variant);
    // With weights {3} and two frames the total is 3 + 1 = 4. A scatter of 0.5 leaves 2, which the
    // first weight takes below 0: frame 0. A scatter of 0.8 leaves 3.2, then 0.2: frame 1. The
    // loop stops at the last frame even if rounding leaves something over.
    float left = Scatter(cell) * total;
    size_t variant = 0;
    while (variant + 1 < frames.size() && (left -= weightOf(variant)) >= 0) ++variant;
    return frames[variant].get();
}

void TileRule::Describe(Fields<TileRule>& fields) {
    TileLook::Describe(fields);
    fields.Required("when", &TileRule::ReadPicture);
}

void TileRule::ReadPicture(const DataNode& rows) {
    const int height = static_cast<int>(rows.Items().size());
    // An odd count has a middle row, which is the tile's own. An empty list counts as even and
    // fails too.
    if (height % 2 == 0) rows.Fail("a rule needs an odd number of rows");
    for (int y = 0; y < height; ++y) {
        const DataNode& row = rows.Items()[y];
        const int width = static_cast<int>(row.Text().size());
        if (width % 2 == 0) row.Fail("a rule needs an odd number of columns");
        for (int x = 0; x < width; ++x) {
            // Rows run downwards but y runs up: in a 3x3 picture the top left mark is at (-1, 1).
            const Vec2Int offset(x - width / 2, height / 2 - y);
            switch (const char mark = row.Text()[x]) {
                case '.':
                case '?': break;
                case '+': conditions.push_back({offset, Tile::Neighbor::This}); break;
                case '-': conditions.push_back({offset, Tile::Neighbor::NotThis}); break;
                default:
                    if (mark < '1' || mark > '9') row.Fail(fmt::format("'{}' means nothing in a rule", mark));
                    // The digits 1 and 2 mean the same as `+` and `-`.
                    conditions.push_back({offset, mark - '0'});
            }
        }
    }
}

void Tile::Describe(Fields<Tile>& fields) {
    TileLook::Describe(fields);
    fields.Optional("rules", &Tile::_rules);
    fields.Optional("kind", &Tile::_kind);
    fields.Optional("joined", &Tile::ReadJoined);
}

void Tile::ReadJoined(const DataNode& node) {
    const auto set = Decoded<SpriteSetPtr>(node);
    if (!set) return;
    // 16 frames give 0 and 20 give 4; anything else fails.
    const int cornerFrames = static_cast<int>(set->frames.size()) - (ALL_SIDES + 1);
    if (cornerFrames != 0 && cornerFrames != std::ssize(CORNERS)) node.Fail("a joined set needs 16 or 20 frames");

    // These must come before the plain rule for four joined sides, which holds for the same cells
    // and would win. Where several corners are open, the first in `CORNERS` decides.
    for (int corner = 0; corner < cornerFrames; ++corner) {
        _joinRules.push_back(JoinRule(ALL_SIDES, set->Frame(ALL_SIDES + 1 + corner)));
        _joinRules.back().conditions.push_back({CORNERS[corner], Neighbor::NotThis});
    }
    for (int sides = ALL_SIDES; sides >= 0; --sides) _joinRules.push_back(JoinRule(sides, set->Frame(sides)));
}

bool Tile::RuleMatch(int neighbor, const Tile* other) const {
    // A tile always matches itself, while an empty `_kind` joins nothing else. An empty cell is
    // `NotThis`.
    const bool isSameKind = other == this || (other && !_kind.empty() && other->_kind == _kind);
    if (neighbor == Neighbor::This) return isSameKind;
    if (neighbor == Neighbor::NotThis) return !isSameKind;
    return true;
}

// The result refers into this tile, so it must not outlive the tile or its rules.
const TileLook& Tile::LookAt(const TileLayer& layer, Vec2Int cell) const {
    const auto holds = [&](const TileRule::Condition& condition) {
        return RuleMatch(condition.neighbor, layer.GetTile(cell + condition.offset));
    };
    for (const auto* rules : {&_rules, &_joinRules})
        for (const TileRule& rule : *rules)
            if (std::ranges::all_of(rule.conditions, holds)) return rule;
    return *this;
}

int Tile::Overhang() const {
    float reach = Reach(*this);
    for (const auto* rules : {&_rules, &_joinRules})
        for (const TileRule& rule : *rules) reach = std::max(reach, Reach(rule));
    // The pivot is at the cell's centre, so the first half unit stays inside. A reach of 1.25
    // leaves 0.75, which rounds up to 1 cell.
    return static_cast<int>(std::ceil(std::max(reach - 0.5f, 0.0f)));
}

}  // namespace duskar
