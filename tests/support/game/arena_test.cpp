/*
 * Loads the arena scene for a test and puts targets, enemies and pets into it. LoadArena keeps
 * running frames until the navigation mesh, statistics and achievements are ready and the game
 * logic is no longer stopped. The spawning helpers work on the scene that is current, so a newly
 * loaded arena needs its own spawns.
 */
#include "support/game/arena_test.h"

#include <fmt/format.h>

#include "ai/bodies/bot_pet.h"
#include "ai/enemy_ai.h"
#include "ai/pet_ai.h"
#include "arena/arena.h"
#include "dungeon/flow/game_manager.h"
#include "dungeon/generation/navmesh_manager.h"
#include "entities/pet/player_pet.h"
#include "entities/profile/entity_profile_so.h"
#include "platform/render/render_system.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/statistics/statistics_manager.h"

namespace duskar {
namespace {

// Filled in by fmt, so doubled braces become YAML braces and single ones take values: health 20
// and shield 0 give {maxHealth: 20, maxShield: 0}. The team is used twice, so its name must also
// be that of a layer.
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

}  // namespace

void ArenaTest::SetUp() {
    GameTest::SetUp();
    LoadArena();
}

void ArenaTest::LoadArena() {
    // The arena fields are read here and nowhere later, so changing one has no effect until the
    // next load.
    LoadSceneText(Arena::SceneText({.size = arenaSize, .cover = arenaCover, .phase = arenaPhase}));
    RunFrames(2);
    ASSERT_TRUE(RunUntil([] {
        return NavmeshManager::Instance->FinishGenerate() && StatisticsManager::Instance->IsStatisticsLoaded() &&
               AchievementManager::Instance->IsDictionaryCreated() && !GameManager::Instance->GameLogicStopped();
    }));
}

void ArenaTest::RelaunchAsPhone() {
    // The platform has to be chosen before the launch, and the arena loaded again after it.
    options.platform = PlatformKind::Phone;
    Launch();
    LoadArena();
}

Ref<Player> ArenaTest::GetPlayer() const { return GameManager::Instance->GetPlayer(); }

Ref<HealthSystem> ArenaTest::SpawnTarget(const TargetOptions& target) {
    const std::string yaml = fmt::format(TARGET, fmt::arg("team", EnumName(target.team)),
                                         fmt::arg("health", target.health), fmt::arg("shield", target.shield));
    const Ref<Object> spawned = Spawn(yaml, {.parent = {}, .position = target.position, .active = {}});
    // The target has been through frames before it is handed out, whereas SpawnEnemy returns
    // straight after spawning.
    RunFrames();
    return spawned->GetComponent<HealthSystem>();
}

Ref<EnemyAI> ArenaTest::SpawnEnemy(std::string_view kind, Vec2 position, const EnemyOptions& enemy) {
    return Arena::SpawnEnemy(kind, position, enemy.takesTurns);
}

Ref<PetAI> ArenaTest::SpawnPet(std::string_view kind) {
    // The pet's body is not spawned here; PlayerPet supplies it once the profile has been added.
    PlayerPet::Instance->AddPet({&Assets::Load<EntityProfileSO>(fmt::format("records/pets/{}", kind))});
    return PlayerPet::Instance->GetBotPet()->GetComponent<PetAI>();
}

void ArenaTest::SaveScreenshot(const std::string& path) { System::Get<RenderSystem>().Screenshot().SavePng(path); }

}  // namespace duskar
