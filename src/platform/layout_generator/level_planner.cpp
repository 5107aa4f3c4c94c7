/*
 * Finds places for rooms and corridors by trial and error. The request is checked first, and its
 * connections are put in an order in which each starts from a room already placed. Then `Connect`
 * and `TryJoin` call each other, one level for each connection: the first goes through the
 * candidates, the second places one, moves on to the next connection and undoes its work if that
 * fails. They share `_pieces`, where a null footprint means not placed yet. A failed attempt is
 * followed by one with empty pieces, until the attempts run out.
 */
#include "platform/layout_generator/level_planner.h"

#include <algorithm>

#include <fmt/format.h>

namespace duskar {
namespace {

// Starting afresh gets out of a bad beginning sooner than backtracking through everything that follows it.
constexpr int MAX_ATTEMPTS = 200;
// Shared by all depths of one attempt. Once it is spent, each `Connect` still on the stack gives
// up at its next fitting candidate.
constexpr int PLACEMENTS_PER_ATTEMPT = 2000;
/// Empty cells between pieces that are not joined, so that their walls do not merge.
constexpr float GAP = 1;
constexpr int SIDES = 4;

int Dot(Vec2Int a, Vec2Int b) { return a.x * b.x + a.y * b.y; }

bool CanJoin(const Doorway& a, const Doorway& b) { return a.facing == -b.facing && a.width == b.width; }

Rect BoundsOf(const PlacedPiece& piece, float margin = 0) {
    const CellSet& cells = piece.footprint->cells;
    return {Vec2(piece.position + cells.Min()) - margin, Vec2(piece.position + cells.Max()) + margin};
}

/// Whether a corridor shares no cell with a room but on the row of the doorway that joins them.
bool MeetsOnlyAtDoorway(const PlacedPiece& corridor, const PlacedPiece& room, const Doorway& doorway) {
    const CellSet& cells = corridor.footprint->cells;
    for (int y = cells.Min().y; y < cells.Max().y; ++y) {
        for (int x = cells.Min().x; x < cells.Max().x; ++x) {
            const Vec2Int inRoom = Vec2Int(x, y) + corridor.position - room.position;
            const bool shared = cells.Contains({x, y}) && room.footprint->cells.Contains(inRoom);
            // Zero means on the line of the doorway's outer row. With the doorway at (3, 5) facing
            // (0, 1), a shared cell (4, 5) gives 0 and passes, while (4, 4) gives -1 and fails.
            if (shared && Dot(inRoom - doorway.cell, doorway.facing) != 0) return false;
        }
    }
    return true;
}

/// A depth-first search that makes one connection at a time, outward from the first room.
class Planner {
public:
    Planner(const LevelRequest& request, RandomGenerator& random) : _request(request), _random(random) {
        Validate();
        OrderSteps();
    }

    std::vector<PlacedPiece> Plan() {
        for (int attempt = 0; attempt < MAX_ATTEMPTS; ++attempt) {
            _pieces.assign(_request.rooms.size() + _request.connections.size(), {});
            // The first room stays at the origin, and everything else is placed relative to it.
            // Its footprint is drawn anew for each attempt.
            _pieces[0].footprint = FootprintsFor(0).front();
            _placementsLeft = PLACEMENTS_PER_ATTEMPT;
            if (Connect(0)) return _pieces;
        }
        // There is at least one step here, since `Connect(0)` succeeds at once without any.
        // `_furthestStep` is not reset between attempts, so the error names the furthest
        // connection that any of them got to.
        const Step& stuck = _steps[_furthestStep];
        throw LayoutError(
            fmt::format("no corridor and room templates fit to join {} to {}", NameOf(stuck.from), NameOf(stuck.to)));
    }

private:
    /// One connection. The room it starts from has been placed; so has the other, when it closes a loop.
    struct Step {
        int from;
        int to;
        int corridor;
    };

    /// A corridor at a doorway of a placed room, with its other end still open.
    struct Exit {
        Doorway doorway;
        const Footprint* corridor;
        Doorway nearEnd;
        Doorway farEnd;
    };

    std::string NameOf(int room) const { return fmt::format("\"{}\"", _request.rooms[room].name); }

    void Validate() const {
        const int roomCount = int(_request.rooms.size());
        if (roomCount == 0) throw LayoutError("it has no rooms");
        std::vector<int> doors(roomCount);
        for (const auto& [a, b] : _request.connections) {
            if (a == b || std::min(a, b) < 0 || std::max(a, b) >= roomCount) {
                throw LayoutError("a connection does not join two different rooms");
            }
            ++doors[a];
            ++doors[b];
        }
        for (int room = 0; room < roomCount; ++room) {
            if (_request.rooms[room].footprints.empty()) throw LayoutError(NameOf(room) + " has no templates");
            if (doors[room] > SIDES) throw LayoutError(NameOf(room) + " has more connections than sides");
        }
        if (roomCount > 1 && _request.corridors.empty()) throw LayoutError("it has no corridor templates");
        for (const Footprint* corridor : _request.corridors) {
            const std::vector<Doorway>& ends = corridor->doorways;
            if (ends.size() != 2 || ends[0].facing != -ends[1].facing) {
                throw LayoutError("a corridor template must have two doorways, at opposite ends");
            }
        }
    }

    void OrderSteps() {
        std::vector<int> reached{0};
        std::vector<bool> made(_request.connections.size());
        for (size_t next = 0; next < reached.size(); ++next) {
            for (size_t i = 0; i < made.size(); ++i) {
                auto [from, to] = _request.connections[i];
                if (to == reached[next]) std::swap(from, to);
                if (made[i] || from != reached[next]) continue;
                made[i] = true;
                // The corridor's index follows the connection's place in the request, not the
                // order of the steps. With three rooms and the connections (0, 1), (1, 2), (0, 2),
                // the steps are 0 to 1, 0 to 2 and 1 to 2, with corridors 3, 5 and 4. The last one
                // closes a loop.
                _steps.push_back({from, to, int(_request.rooms.size() + i)});
                if (std::ranges::count(reached, to) == 0) reached.push_back(to);
            }
        }
        for (int room = 0; room < int(_request.rooms.size()); ++room) {
            if (std::ranges::count(reached, room) == 0) throw LayoutError("no way leads to " + NameOf(room));
        }
    }

    template <class T>
    std::vector<T> Shuffled(std::vector<T> items) const {
        _random.Shuffle(items);
        return items;
    }

    std::vector<const Footprint*> FootprintsFor(int room) const {
        // A room that is already placed is the far side of a loop and must keep its footprint.
        if (_pieces[room].footprint) return {_pieces[room].footprint};
        std::vector<const Footprint*> footprints = Shuffled(_request.rooms[room].footprints);
        // Unused footprints come first, and used ones stay as a fallback. The partition is stable
        // to keep the shuffled order within both groups.
        std::stable_partition(footprints.begin(), footprints.end(), [&](const Footprint* footprint) {
            return std::ranges::count(_pieces, footprint, &PlacedPiece::footprint) == 0;
        });
        return footprints;
    }

    bool IsSideFree(int room, Vec2Int facing) const {
        return std::ranges::none_of(_pieces[room].doors,
                                    [&](const auto& door) { return door.doorway.facing == facing; });
    }

    std::vector<Exit> ExitsOf(int room) const {
        std::vector<Exit> exits;
        for (const Doorway& doorway : _pieces[room].footprint->doorways) {
            if (!IsSideFree(room, doorway.facing)) continue;
            for (const Footprint* corridor : _request.corridors) {
                for (int end : {0, 1}) {
                    if (!CanJoin(doorway, corridor->doorways[end])) continue;
                    exits.push_back({doorway, corridor, corridor->doorways[end], corridor->doorways[1 - end]});
                }
            }
        }
        return Shuffled(std::move(exits));
    }

    bool IsClearOfOthers(const PlacedPiece& piece, std::initializer_list<int> except) const {
        // Whole bounding boxes are compared, so the hollow of an L-shaped piece counts as taken.
        const Rect bounds = BoundsOf(piece, GAP);
        for (int other = 0; other < int(_pieces.size()); ++other) {
            if (!_pieces[other].footprint || std::ranges::count(except, other) > 0) continue;
            if (bounds.Overlaps(BoundsOf(_pieces[other]))) return false;
        }
        return true;
    }

    /// Makes this step's connection and all later ones, or leaves everything as it was.
    bool Connect(size_t stepIndex) {
        if (stepIndex == _steps.size()) return true;
        _furthestStep = std::max(_furthestStep, stepIndex);
        const Step& step = _steps[stepIndex];
        // Stays right for all the candidates below, because a failed `TryJoin` takes back the
        // doors it added.
        const std::vector<Exit> exits = ExitsOf(step.from);
        for (const Footprint* footprint : FootprintsFor(step.to)) {
            const std::vector<Doorway> entrances = Shuffled(footprint->doorways);
            for (const Exit& exit : exits) {
                for (const Doorway& entrance : entrances) {
                    if (!CanJoin(exit.farEnd, entrance) || !IsSideFree(step.to, entrance.facing)) continue;
                    if (--_placementsLeft < 0) return false;
                    if (TryJoin(stepIndex, exit, *footprint, entrance)) return true;
                }
            }
        }
        return false;
    }

    bool TryJoin(size_t stepIndex, const Exit& exit, const Footprint& footprint, const Doorway& entrance) {
        const Step& step = _steps[stepIndex];
        PlacedPiece& from = _pieces[step.from];
        PlacedPiece& to = _pieces[step.to];
        // Both positions come from laying one doorway's first cell on the other's. From a room at
        // (0, 0) with its doorway at (9, 3), a corridor with ends at (0, 1) and (5, 1) goes to (9,
        // 2). An entrance at (0, 4) then puts the next room at (14, -1), so that both cells lie at
        // (14, 3).
        PlacedPiece corridor{exit.corridor, from.position + exit.doorway.cell - exit.nearEnd.cell};
        const PlacedPiece room{&footprint, corridor.position + exit.farEnd.cell - entrance.cell};

        const bool closesLoop = to.footprint != nullptr;
        if (closesLoop ? room.position != to.position : !IsClearOfOthers(room, {})) return false;
        // The two joined rooms are left out, since the corridor has to touch them; the test by
        // cells below covers them.
        if (!IsClearOfOthers(corridor, {step.from, step.to})) return false;
        if (!MeetsOnlyAtDoorway(corridor, from, exit.doorway) || !MeetsOnlyAtDoorway(corridor, room, entrance)) {
            return false;
        }

        if (!closesLoop) to = room;
        from.doors.push_back({exit.doorway, step.corridor});
        to.doors.push_back({entrance, step.corridor});
        corridor.doors = {{exit.nearEnd, step.from}, {exit.farEnd, step.to}};
        _pieces[step.corridor] = std::move(corridor);
        if (Connect(stepIndex + 1)) return true;

        // Deeper steps have undone their own work by now, so the last door in each list is the one
        // added here. A loop's room keeps its place, as an earlier step put it there.
        _pieces[step.corridor] = {};
        from.doors.pop_back();
        to.doors.pop_back();
        if (!closesLoop) to = {};
        return false;
    }

    const LevelRequest& _request;
    RandomGenerator& _random;
    std::vector<Step> _steps;
    std::vector<PlacedPiece> _pieces;
    int _placementsLeft = 0;
    size_t _furthestStep = 0;
};

}  // namespace

bool Doorway::Contains(Vec2Int other) const {
    // For cell (3, 5) facing (0, 1) with width 2 and depth 2, the doorway covers x 3 to 4 and y 4
    // to 5. The cell (4, 4) has `along` 1 and `inward` 1, so it is inside.
    const int along = Dot(other - cell, Along());
    const int inward = -Dot(other - cell, facing);
    return along >= 0 && along < width && inward >= 0 && inward < depth;
}

std::vector<PlacedPiece> PlanLevel(const LevelRequest& request, RandomGenerator& random) {
    // The pieces returned point to the request's footprints, which must outlive them.
    return Planner(request, random).Plan();
}

}  // namespace duskar
