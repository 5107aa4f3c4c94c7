#pragma once

#include <string>
#include <vector>

#include "platform/assets/assets.h"
#include "platform/render/sprite.h"

namespace duskar {

class TileLayer;

template <class T>
class Fields;

/// What a tile shows. The frames of its set are variants, of which each cell always gets the same, or else, with a
/// frame rate, an animation.
struct TileLook {
    SpriteSetPtr sprites;
    /// How likely each variant is; 1 for those not listed.
    std::vector<float> weights;
    float frameRate = 0;

    static void Describe(Fields<TileLook>& fields);

    /// Null when it shows nothing.
    const Sprite* SpriteAt(Vec2Int cell, double time) const;
};

/// A look, and the neighbourhood in which a tile takes it. `when` is a picture of that, top row first, with an odd
/// number of rows and columns: `.` is the tile itself, `+` a tile of its kind, `-` anything else, `?` whatever, and a
/// digit the neighbour kind of that number.
///
///     {when: ["?-?", "+.+", "???"], sprites: tiles/wall_top}
struct TileRule : TileLook {
    struct Condition {
        Vec2Int offset;
        int neighbor;
    };

    std::vector<Condition> conditions;

    static void Describe(Fields<TileRule>& fields);

private:
    void ReadPicture(const DataNode& rows);
};

/// A kind of cell in a tile layer. It shows the look of its first rule that holds, or else its own. A sprite's pivot
/// goes at the centre of the cell, and the sprite may be larger than that.
///
/// `joined` is the usual rules in short: a set whose frame number is the sum of the sides on which the tile has a
/// neighbour of its kind (north 1, east 2, south 4, west 8). Frames 16 to 19, if it has them, are the inner corners:
/// all four sides joined, but not the north-east, south-east, south-west or north-west. Written rules come first.
class Tile : public Record, public TileLook {
public:
    /// The neighbour kinds that rules ask for. A subclass may add more.
    struct Neighbor {
        static constexpr int This = 1;
        static constexpr int NotThis = 2;
    };

    static void Describe(Fields<Tile>& fields);

    /// Whether `other`, which is null for an empty cell, is a neighbour of that kind.
    virtual bool RuleMatch(int neighbor, const Tile* other) const;
    const TileLook& LookAt(const TileLayer& layer, Vec2Int cell) const;
    /// How many cells beyond its own any of its sprites reaches.
    int Overhang() const;

private:
    void ReadJoined(const DataNode& node);

    std::vector<TileRule> _rules;
    std::vector<TileRule> _joinRules;
    /// Tiles that name the same kind join up with one another.
    std::string _kind;
};

}  // namespace duskar
