#include "support/game/arena_test.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "ai/bodies/bot_pet.h"
#include "ai/enemy_ai.h"
#include "ai/pet_ai.h"
#include "dungeon/flow/game_manager.h"
#include "dungeon/generation/navmesh_manager.h"
#include "entities/pet/player_pet.h"
#include "entities/profile/entity_profile.h"
#include "platform/render/render_system.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/statistics/statistics_manager.h"

namespace duskar {
namespace {

constexpr std::string_view ARENA = R"(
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

constexpr std::string_view TARGET = R"(
use: templates/entities/entity
name: Target
layer: {team}
components:
  NPC: {{entityGraphics: ./Graphics, entityPivot: ./Pivot, entityAnimator: Figure, invulnerable: false, speedMovement: 3}}
  EntityInput: {{}}
  HealthSystem: {{team: {team}}}
  EntityProfile:
    entityProfileSO:
      setEntityAtStart: false
      entitySkinSO: {{entityBodySprite: enemies/bandit/body, entityFootSprite: enemies/bandit/foot}}
      entityStats: {{maxHealth: {health}, maxShield: {shield}}}
      speedType: Normal
      sizeCollider: [0.55, 0.95]
      offsetCollider: [0, 0.2]
)";

/// The room with its wall, as a tile layer reads it.
std::string Picture(Vec2Int size, const std::vector<Vec2Int>& cover) {
    const Vec2Int origin = -size / 2 - 1;
    std::vector<std::string> rows(size.y + 2, "#" + std::string(size.x, '.') + "#");
    rows.front() = rows.back() = std::string(size.x + 2, '#');
    for (const Vec2Int cell : cover) rows.at(size.y + 1 - (cell.y - origin.y)).at(cell.x - origin.x) = 'o';
    return fmt::format(R"(origin: [{}, {}], rows: ["{}"])", origin.x, origin.y, fmt::join(rows, R"(", ")"));
}

}  // namespace

void ArenaTest::SetUp() {
    GameTest::SetUp();
    LoadArena();
}

void ArenaTest::LoadArena() {
    LoadSceneText(fmt::format(ARENA, fmt::arg("phase", EnumName(arenaPhase)),
                              fmt::arg("picture", Picture(arenaSize, arenaCover))));
    RunFrames(2);
    ASSERT_TRUE(RunUntil([] {
        return NavmeshManager::Instance->FinishGenerate() && StatisticsManager::Instance->IsStatisticsLoaded() &&
               AchievementManager::Instance->IsDictionaryCreated() && !GameManager::Instance->GameLogicStopped();
    }));
}

void ArenaTest::RelaunchAsPhone() {
    options.platform = PlatformKind::Phone;
    Launch();
    LoadArena();
}

Ref<Player> ArenaTest::GetPlayer() const { return GameManager::Instance->GetPlayer(); }

Ref<HealthSystem> ArenaTest::SpawnTarget(const TargetOptions& target) {
    const std::string yaml = fmt::format(TARGET, fmt::arg("team", EnumName(target.team)),
                                         fmt::arg("health", target.health), fmt::arg("shield", target.shield));
    const Ref<Object> spawned = Spawn(yaml, {.parent = {}, .position = target.position, .active = {}});
    RunFrames();
    return spawned->GetComponent<HealthSystem>();
}

Ref<EnemyAI> ArenaTest::SpawnEnemy(std::string_view kind, Vec2 position, const EnemyOptions& enemy) {
    const char* path = enemy.takesTurns ? "templates/entities/enemy_turns" : "templates/entities/enemy";
    const Ref<Object> spawned = Assets::LoadTemplate(path).Instantiate({.position = position});
    const auto profile = spawned->GetComponent<EntityProfile>();
    profile->SetEntityAtStart(false);
    profile->SetEntityProfileSO(&Assets::Load<EntityProfileSO>(fmt::format("records/enemies/{}", kind)));
    return spawned->GetComponent<EnemyAI>();
}

Ref<PetAI> ArenaTest::SpawnPet(std::string_view kind) {
    PlayerPet::Instance->AddPet({&Assets::Load<EntityProfileSO>(fmt::format("records/pets/{}", kind))});
    return PlayerPet::Instance->GetBotPet()->GetComponent<PetAI>();
}

void ArenaTest::SaveScreenshot(const std::string& path) { System::Get<RenderSystem>().Screenshot().SavePng(path); }

}  // namespace duskar
