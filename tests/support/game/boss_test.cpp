/*
 * Brings one boss into an arena of its own phase and takes it as far as a test needs. The ways in
 * build on each other: FaceBoss calls StartFight, which calls MeetBoss, and that loads a new arena
 * and replaces `boss`. DamageTaken counts from the health that FaceBoss gives the player, so it
 * means nothing without it.
 */
#include "support/game/boss_test.h"

#include <fmt/format.h>

#include "ai/enemy_ai.h"
#include "arena/arena.h"
#include "dungeon/flow/dungeon_phase_manager.h"
#include "dungeon/flow/dungeon_phase_so.h"
#include "dungeon/flow/game_manager.h"
#include "entities/profile/entity_profile_so.h"
#include "framework/pools/pool_manager.h"

namespace duskar {
namespace {

constexpr int SPARE_HEALTH = 1000;
// Keeps an attack that never ends from hanging the test: Perform then gives up and returns about
// this many seconds.
constexpr float LONGEST_ATTACK_SECONDS = 30;
/// The upper right corner that a boss runs to, as in a boss room of the arena's size.
constexpr Vec2 CORNER{7, 4};

// Profiles are matched by address, so `kind` must be the loaded asset itself and not a copy.
// Phases without a record are passed over, and the first match wins.
DungeonPhase PhaseOf(const EntityProfileSO& kind) {
    for (const DungeonPhase phase : EnumValues<DungeonPhase>()) {
        const DungeonPhaseSO* record = DungeonPhaseManager::GetDungeon(phase);
        if (record && std::ranges::count(record->BossesProfiles(), &kind)) return phase;
    }
    throw std::invalid_argument("no phase has the boss " + kind.AssetPath());
}

}  // namespace

BossTest::BossTest() { arenaSize = {22, 14}; }

void BossTest::MeetBoss(std::string_view name, Vec2 position) {
    // Must come before LoadArena, which builds the scene from this field.
    arenaPhase = PhaseOf(Assets::Load<BossProfileSO>(fmt::format("records/bosses/{}", name)));
    LoadArena();
    boss = Arena::SpawnBoss(name, position, CORNER);
}

void BossTest::StartFight(std::string_view name, Vec2 position) {
    MeetBoss(name, position);
    ASSERT_TRUE(RunUntil([] { return !GameManager::Instance->GameLogicStopped(); }));
}

void BossTest::FaceBoss(std::string_view name, float health, Vec2 position) {
    StartFight(name, position);
    boss->GetEntityAI()->SetIdle();
    boss->GetEntityAI()->StopMovement();
    boss->GetHealthSystem()->SetShield(0);
    SetBossHealth(health);
    PlayerPart<HealthSystem>()->ModifyMaxStat(BasicStatEnum::Health, SPARE_HEALTH, false, true);
    PlayerPart<HealthSystem>()->SetHealth(SPARE_HEALTH);
    // DamageTaken looks at health alone, so a shield left up would hide whatever it absorbed.
    PlayerPart<HealthSystem>()->SetShield(0);
    RunSeconds(0.5f);
}

void BossTest::SetBossHealth(float share) const {
    HealthSystem& health = *boss->GetHealthSystem();
    // The fraction is cut off: half of 75 gives 37.
    health.SetHealth(static_cast<int>(static_cast<float>(health.MaxHealth()) * share));
}

float BossTest::Perform(EntityBehaviour& attack, const std::function<void()>& eachFrame) {
    float seconds = 0;
    attack.TriggerBehaviour();
    // The end is checked before the first frame, so an attack that ends as it is triggered takes 0
    // seconds and `eachFrame` is not called.
    while (!attack.OnEndBehaviour && seconds < LONGEST_ATTACK_SECONDS) {
        if (eachFrame) eachFrame();
        RunFrames();
        seconds += Time::Delta();
    }
    return seconds;
}

std::vector<Ref<Object>> BossTest::InUse(PoolObject kind) {
    const Ref<Object> parent = PoolManager::Instance->GetPoolParent(kind);
    // A pool without a parent object yields an empty list. Inactive children are the ones waiting
    // to be reused, and are removed below.
    std::vector<Ref<Object>> objects = parent ? parent->Children() : std::vector<Ref<Object>>();
    std::erase_if(objects, [](const Ref<Object>& object) { return !object->IsActive(); });
    return objects;
}

int BossTest::DamageTaken() const { return SPARE_HEALTH - PlayerPart<HealthSystem>()->Health(); }

}  // namespace duskar
