#include "ai/behaviours/bases/invocation_behaviour.h"

#include "ai/enemy_ai.h"
#include "dungeon/flow/dungeon_phase_manager.h"
#include "dungeon/loot/loot_table_so.h"
#include "entities/entity.h"
#include "entities/health/health_system.h"
#include "entities/profile/entity_profile.h"
#include "entities/projectiles/projectile_impact.h"
#include "framework/audio/audio_manager.h"
#include "framework/camera/cm_camera_shake.h"
#include "framework/pools/pool_manager.h"
#include "framework/utils/utils_class.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_surface.h"
#include "platform/render/atlas.h"

namespace duskar {
namespace {

constexpr std::string_view INVOKE = "Invoke";
constexpr std::string_view SMOKE_SPRITES = "effects/summon";
constexpr std::string_view MINION_LOOT = "records/loot/enemies/summoned";

constexpr float WIND_UP_SECONDS = 1;
constexpr float SECONDS_BETWEEN_SPAWNS = 0.1f;
constexpr float RECOVERY_SECONDS = 1.9f;
constexpr float SHAKE_INTENSITY = 0.2f;
constexpr float SHAKE_FREQUENCY = 30;
constexpr float SHAKE_SECONDS = 0.5f;

constexpr float MIN_STEP_RADIUS = 0.69f;
constexpr float MAX_STEP_RADIUS = 1.69f;
constexpr int STEP_TRIES = 19;

/// How far the summoner may stand from the mesh, which is kept clear of the walls by a walker's radius.
constexpr float SUMMONER_OFF_MESH = 1;
/// Floor that a way leads to is found where it was asked for; floor cut off lies a wall and a walker's girth away.
constexpr float REACHED_WITHIN = 0.1f;

/// A way leads there from where the summoner stands. Floor beyond a wall or a shut gate is walkable too, but a minion
/// set down there could never be reached, and a summoner who waits for her band to fall would wait for good, with the
/// room's gates shut on the player.
bool CanBeWalkedTo(Vec2 from, Vec2 place) {
    if (!NavSurface::Current) return true;
    NavMesh& mesh = NavSurface::Current->Mesh();
    const std::optional<NavPoint> start = mesh.Nearest(from, SUMMONER_OFF_MESH);
    if (!start) return true;
    return Distance(mesh.NearestReachable(*start, place).position, place) <= REACHED_WITHIN;
}

}  // namespace

void InvocationBehaviour::Start() {
    EntityBehaviour::Start();
    _entityProfiles = DungeonPhaseManager::Instance->GetProfilesFiltered(FilteredEntity());
    _impactAsset = Atlas::GetSet(SMOKE_SPRITES);
    _newEnemyLootTable = &Assets::Load<LootTableSO>(MINION_LOOT);
}

void InvocationBehaviour::TriggerBehaviour() {
    OnEndBehaviour = false;
    StartRoutine(IInvokeEnemies());
    IsReady = false;
}

Routine InvocationBehaviour::IInvokeEnemies() {
    GetEntity()->SetUpdateDirection(false);
    BodyAnimator().SetTrigger(INVOKE);
    StartRoutine(IStartInvocation());
    co_await Seconds(WIND_UP_SECONDS);

    CmCameraShake::ShakeCamera(SHAKE_INTENSITY, SHAKE_FREQUENCY, SHAKE_SECONDS);
    SoundDuringInvoke();
    _randomSpawnPosition = Position();
    for (int left = EnemiesToSpawn(); left > 0; --left) {
        co_await GetRandomPosition();
        SpawnMinion(_randomSpawnPosition);
        co_await Seconds(SECONDS_BETWEEN_SPAWNS);
    }

    co_await IEndInvocation();
    GetEntity()->SetUpdateDirection(true);
    OnEndBehaviour = true;
}

Routine InvocationBehaviour::IStartInvocation() { co_await NextFrame(); }

Routine InvocationBehaviour::IEndInvocation() { co_await Seconds(RECOVERY_SECONDS); }

Routine InvocationBehaviour::GetRandomPosition() {
    Vec2 candidate = _randomSpawnPosition;
    for (int tries = 0; tries < STEP_TRIES; ++tries) {
        const Vec2 step = Random::InsideUnitCircle();
        candidate += step * Random::Range(MIN_STEP_RADIUS, MAX_STEP_RADIUS);
        if (UtilsClass::IsOnWalkableArea(candidate) && CanBeWalkedTo(Position(), candidate)) {
            _randomSpawnPosition = candidate;
            co_return;
        }
        co_await NextFrame();
    }
}

void InvocationBehaviour::SpawnMinion(Vec2 position) {
    const Ref<Object> minion = PoolManager::Instance->GetPooledObject(PoolObject::Enemy, false);
    EntityProfile& profile = *minion->GetComponent<EntityProfile>();
    profile.SetEntityProfileSO(UtilsClass::PickRandom(_entityProfiles));
    profile.SetEntityAtStart(false);
    profile.ChangeLootTable(_newEnemyLootTable);

    HealthSystem& health = *minion->GetComponent<HealthSystem>();
    health.ReviveMax(true);
    EnemyAI& ai = *minion->GetComponent<EnemyAI>();
    ai.TeleportPosition(position);
    ai.UpdateStartPosition(position);
    minion->SetActive(true);

    PlaySoundSpawnEnemies(0);
    ProjectileImpact::Spawn(_impactAsset, position);
    OnEnemySpawned(profile);
    health.OnDead.Subscribe(this, &InvocationBehaviour::OnMinion_Dead);
    if (!UtilsClass::Contains(_minionsSummoned, minion)) _minionsSummoned.push_back(minion);
}

void InvocationBehaviour::PlaySoundSpawnEnemies(int index) {
    AudioManager::PlaySound(ActionType::SpawnEnemies, index, {});
}

void InvocationBehaviour::OnMinion_Dead(HealthSystem& minion) {
    minion.OnDead.Unsubscribe(this, &InvocationBehaviour::OnMinion_Dead);
    std::erase(_minionsSummoned, Ref<Object>(&minion.GetObject()));
    if (_minionsSummoned.empty()) Invoke(&InvocationBehaviour::ReadyAgain, TimeToSpawnAgain());
}

void InvocationBehaviour::OnDead(HealthSystem& healthSystem) {
    EntityBehaviour::OnDead(healthSystem);
    StopAllRoutines();
}

}  // namespace duskar
