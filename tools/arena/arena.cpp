/*
 * Builds the text of a walled test room and puts enemies and bosses into a running scene.
 * `SceneText` draws the room as rows of characters and sets them into a scene template. The
 * spawners instantiate an entity template and then, through `SetKind`, replace its profile with
 * the record of the wanted kind.
 */
#include "arena/arena.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "ai/bodies/boss_entity.h"
#include "ai/enemy_ai.h"
#include "entities/profile/entity_profile.h"
#include "entities/profile/entity_profile_so.h"
#include "platform/assets/assets.h"
#include "platform/core/enum.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace duskar::Arena {
namespace {

// This is a `fmt` format string: doubled braces come out as single ones, and only `{phase}` and
// `{picture}` are filled in. Floor and walls read the same picture with different legends; `o` is
// in both, so there is floor beneath the cover.
constexpr std::string_view SCENE = R"(
objects:
  - use: templates/scenes/services
  - use: templates/scenes/interface
  - use: templates/scenes/gameplay
    children:
      - {{name: Run, components: {{DungeonPhaseManager: {{dungeonPhase: {phase}}}}}}}
  - name: Arena
    children:
      - name: Floor
        components:
          TileLayer: {{tiles: {{{picture}, legend: {{".": records/tiles/plains/floor, o: records/tiles/plains/floor}}}}}}
          NavModifier: {{area: Walkable}}
      - name: Walls
        layer: Obstacle
        components:
          TileLayer:
            sortingOrder: 2
            tiles: {{{picture}, legend: {{"#": records/tiles/plains/wall, o: records/tiles/plains/cover}}}}
          TileCollider: {{}}
          Wall: {{}}
          NavModifier: {{area: NotWalkable}}
)";

/// The room with its wall, as a tile layer reads it.
std::string Picture(const Shape& shape) {
    // The lower left corner of the wall. A floor of 18 by 10 gives (-10, -6), so the floor itself
    // runs from -9 to 8 and from -5 to 4 around the middle.
    const Vec2Int origin = -shape.size / 2 - 1;
    std::vector<std::string> rows(shape.size.y + 2, "#" + std::string(shape.size.x, '.') + "#");
    rows.front() = rows.back() = std::string(shape.size.x + 2, '#');
    for (const Vec2Int cell : shape.cover) {
        // Rows are listed from the top while y grows upwards. In a room of 18 by 10, cell (-9, -5)
        // lands in row 10, column 1, just above the bottom wall. A cell outside the picture makes
        // `at` throw.
        rows.at(shape.size.y + 1 - (cell.y - origin.y)).at(cell.x - origin.x) = 'o';
    }
    return fmt::format(R"(origin: [{}, {}], rows: ["{}"])", origin.x, origin.y, fmt::join(rows, R"(", ")"));
}

/// Gives a copy of an entity template its kind, in place of the one it would take at the start.
template <class Profile>
void SetKind(Object& entity, std::string_view path) {
    // The template's own choice is switched off first, or it would replace this profile at the
    // start.
    const auto profile = entity.GetComponent<EntityProfile>();
    profile->SetEntityAtStart(false);
    profile->SetEntityProfileSO(&Assets::Load<Profile>(path));
}

}  // namespace

std::string SceneText(const Shape& shape) {
    return fmt::format(SCENE, fmt::arg("phase", EnumName(shape.phase)), fmt::arg("picture", Picture(shape)));
}

// The kind completes a record path: "plains/bandit" loads `records/enemies/plains/bandit`.
Ref<EnemyAI> SpawnEnemy(std::string_view kind, Vec2 position, bool takesTurns) {
    const char* path = takesTurns ? "templates/entities/enemy_turns" : "templates/entities/enemy";
    const Ref<Object> spawned = Assets::LoadTemplate(path).Instantiate({.position = position});
    SetKind<EntityProfileSO>(*spawned, fmt::format("records/enemies/{}", kind));
    return spawned->GetComponent<EnemyAI>();
}

Ref<BossEntity> SpawnBoss(std::string_view kind, Vec2 position, Vec2 corner) {
    // What a boss room gives its boss, beside it: the laser patterns, and the corners that it runs between.
    const Ref<Object> room = Object::Create("Enemies");
    Assets::LoadTemplate("templates/rooms/laser_patterns").Instantiate({.parent = room});
    const Ref<Object> corners = Object::Create("Corners", room);
    // The corners run clockwise from the upper left. A `corner` of (8, 4) gives (-8, 4), (8, 4),
    // (8, -4) and (-8, -4).
    for (const Vec2 side : {Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
        Object::Create("Corner", corners)->SetPosition(corner * side);
    }
    // The boss comes last and under the same parent, so the patterns and corners already exist
    // beside it.
    const Ref<Object> spawned =
        Assets::LoadTemplate("templates/entities/boss").Instantiate({.parent = room, .position = position});
    SetKind<BossProfileSO>(*spawned, fmt::format("records/bosses/{}", kind));
    return spawned->GetComponent<BossEntity>();
}

}  // namespace duskar::Arena
