/*
 * Builds a walled test room out of scene text and puts enemies or a boss into it. Load comes
 * first: it defines and loads the scene, then runs the driver until the navigation mesh and the
 * game are ready. The spawners instantiate the entity templates and give each the profile of the
 * requested kind.
 */
#include "arena.h"

#include <fmt/format.h>

#include "ai/enemy_ai.h"
#include "driver.h"
#include "dungeon/flow/game_manager.h"
#include "dungeon/generation/navmesh_manager.h"
#include "entities/profile/entity_profile.h"
#include "entities/profile/entity_profile_so.h"
#include "platform/assets/assets.h"
#include "platform/scene/scenes.h"

namespace duskar {
namespace {

// A format string, so literal braces are doubled and `{picture}` is the one argument. Both layers
// take the same picture, but the floor's legend names only "." and the walls' only "#".
constexpr std::string_view ARENA = R"(
objects:
  - use: templates/scenes/services
  - use: templates/scenes/interface
  - use: templates/scenes/gameplay
    children:
      - {{name: Run, components: {{DungeonPhaseManager: {{dungeonPhase: Phase_1}}}}}}
  - name: Arena
    children:
      - name: Floor
        components:
          TileLayer: {{tiles: {{{picture}, legend: {{".": records/tiles/plains/floor}}}}}}
          NavModifier: {{area: Walkable}}
      - name: Walls
        layer: Obstacle
        components:
          TileLayer: {{sortingOrder: 2, tiles: {{{picture}, legend: {{"#": records/tiles/plains/wall}}}}}}
          TileCollider: {{}}
          Wall: {{}}
          NavModifier: {{area: NotWalkable}}
)";

/// What a boss room gives its boss. The corners are those of an arena of the benchmark's fight.
constexpr std::string_view BOSS_ROOM = R"(
name: Enemies
children:
  - use: templates/rooms/laser_patterns
  - name: Corners
    children:
      - {name: Corner, position: [-7, 7]}
      - {name: Corner, position: [7, 7]}
      - {name: Corner, position: [7, -7]}
      - {name: Corner, position: [-7, -7]}
)";

constexpr float MAX_SETTLE_SECONDS = 10;

// A size of 4 gives six rows, "######", four of "#....#" and "######", with the origin at -3. The
// floor then covers cells -2 to 1, which puts its middle at zero; an odd size would be off by half
// a cell.
std::string Picture(int size) {
    std::string rows;
    for (int y = 0; y < size + 2; ++y) {
        const bool edge = y == 0 || y == size + 1;
        rows += fmt::format(R"({}"{}")", y == 0 ? "" : ", ",
                            edge ? std::string(size + 2, '#') : "#" + std::string(size, '.') + "#");
    }
    return fmt::format("origin: [{0}, {0}], rows: [{1}]", -size / 2 - 1, rows);
}

}  // namespace

void Arena::Load(Driver& driver, int size) {
    Assets::Define("scenes/playtest_arena", fmt::format(ARENA, fmt::arg("picture", Picture(size))));
    Scenes::Load("playtest_arena");
    driver.Frames(2);
    // Both managers are tested for existence before they are asked anything, as they may not be
    // there in the first frames. Running out of time throws, so a caller never goes on with a room
    // that is not ready.
    const bool settled = driver.RunUntil(
        [] {
            return NavmeshManager::Instance && NavmeshManager::Instance->FinishGenerate() && GameManager::Instance &&
                   !GameManager::Instance->GameLogicStopped();
        },
        MAX_SETTLE_SECONDS);
    if (!settled) throw std::runtime_error("the arena did not settle");
}

Ref<EnemyAI> Arena::SpawnEnemy(std::string_view kind, Vec2 position) {
    const Ref<Object> spawned = Assets::LoadTemplate("templates/entities/enemy").Instantiate({.position = position});
    const auto profile = spawned->GetComponent<EntityProfile>();
    profile->SetEntityAtStart(false);
    // The kind is a path below the enemy records: "plains/bandit_archer" loads
    // "records/enemies/plains/bandit_archer".
    profile->SetEntityProfileSO(&Assets::Load<EntityProfileSO>(fmt::format("records/enemies/{}", kind)));
    return spawned->GetComponent<EnemyAI>();
}

// The room is made first because the boss is instantiated as its child. Its corners stand 7 out
// from the middle whatever size Load was given; a floor of size 16 reaches 8, and one below 14
// would leave them outside it.
void Arena::SpawnBoss(std::string_view kind, Vec2 position) {
    Assets::Define("templates/playtest_boss_room", BOSS_ROOM);
    const Ref<Object> room = Assets::LoadTemplate("templates/playtest_boss_room").Instantiate();
    const Ref<Object> spawned =
        Assets::LoadTemplate("templates/entities/boss").Instantiate({.parent = room, .position = position});
    const auto profile = spawned->GetComponent<EntityProfile>();
    profile->SetEntityAtStart(false);
    profile->SetEntityProfileSO(&Assets::Load<BossProfileSO>(fmt::format("records/bosses/{}", kind)));
}

}  // namespace duskar
