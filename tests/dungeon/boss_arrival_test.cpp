#include "ai/bodies/boss_entity.h"
#include "dungeon/flow/dungeon_phase_so.h"
#include "dungeon/flow/dungeon_rooms.h"
#include "entities/health/health_system.h"
#include "entities/profile/entity_profile.h"
#include "entities/profile/entity_profile_so.h"
#include "framework/pools/pool_manager.h"
#include "platform/layout_generator/level_generator.h"
#include "platform/layout_generator/level_graph.h"
#include "platform/layout_generator/room_template.h"
#include "platform/ui/canvas.h"
#include "screens/boss/boss_presentation.h"
#include "support/game/run_test.h"

namespace duskar {
namespace {

class BossArrivalTest : public RunTest {
protected:
    /// Replaces the level with a spawn room and that arena, joined by a corridor, in the dress of the current phase.
    void BuildArena(const RoomTemplate& arena) {
        const std::string path = fmt::format("test/arena_graph_{}", ++_graphs);
        Assets::Define(path, fmt::format("{{type: LevelGraph, paths: [[Spawn, Boss]], corridorSets: [{{folder: "
                                         "rooms/corridors}}], ownSets: {{Spawn: [{{rooms: [rooms/spawns/gatehouse]}}], "
                                         "Boss: [{{rooms: [{}]}}]}}}}",
                                         arena.AssetPath()));
        const auto generator = Scenes::FindComponent<LevelGenerator>();
        generator->SetLevelGraph(&Assets::Load<LevelGraph>(path));
        generator->SetTileSet(DungeonPhaseManager::GetDungeon()->GetTileSet());
        Level().root->Destroy();
        // As the loading of a level does: the last fight's shots and flames are gone.
        PoolManager::Instance->PoolCleaning();
        RunFrames();
        const RoutineHandle generation = generator->StartRoutine(generator->Generate());
        ASSERT_TRUE(RunUntil([&] { return !generation.IsRunning(); }));
        RunFrames(2);
    }

private:
    int _graphs = 0;
};

/// However a newcomer walks in, the boss stands away from the way in until its card has gone, and nothing has hurt the
/// player by then; and when it then comes for a player who stays in the way in, it keeps out of the doorway. In each
/// phase's arenas, for each of its bosses, in both modes.
TEST_F(BossArrivalTest, ABossWaitsClearOfTheEntranceAndNothingHurtsThePlayerBeforeItsCardHasGone) {
    constexpr float CLEARANCE = 5;
    // From the middle of the doorway's row of tiles: a boss so near stands half in the wall.
    constexpr float DOORWAY = 1.1f;
    constexpr float FIGHT_SECONDS = 3;
    StartRun();
    for (bool hard : {false, true}) {
        GameManager::HardModeActive = hard;
        for (const DungeonPhase phase : {DungeonPhase::Phase_1, DungeonPhase::Phase_2, DungeonPhase::Phase_3,
                                         DungeonPhase::Phase_4, DungeonPhase::Phase_5}) {
            DungeonPhaseManager::Instance->SetDungeonPhase(phase);
            const DungeonPhaseSO& record = *DungeonPhaseManager::GetDungeon();
            for (const EntityProfileSO* kind : record.BossesProfiles()) {
                for (const RoomTemplate* arena : record.GetDungeonRooms()->BossTemplate()->Rooms()) {
                    const std::string fight =
                        fmt::format("{} in {}{}", kind->AssetPath(), arena->AssetPath(), hard ? ", hard" : "");
                    // The boss takes a kind of the phase when it wakes, as the player crosses the corridor.
                    Ref<BossEntity> boss;
                    DoorInstance door;
                    for (int tries = 0; tries < 20 && !boss; ++tries) {
                        ASSERT_NO_FATAL_FAILURE(BuildArena(*arena));
                        door = Room("Spawn").RouteTo(Room("Boss"))[0];
                        ASSERT_TRUE(WalkTo(door.position + Vec2(door.facing) * 2.0f)) << fight;
                        RunFrames(2);
                        boss = Room("Boss").GetObject().GetComponentInChildren<BossEntity>();
                        if (boss->GetComponent<EntityProfile>()->GetEntityProfileSO() != kind) boss = {};
                    }
                    ASSERT_TRUE(boss) << fight;

                    HealthSystem& health = HeroHealth();
                    health.SetInvulnerable(false);
                    health.SetHealth(health.MaxHealth());
                    health.SetShield(health.MaxShield());
                    const int before = health.Health() + health.Shield();
                    const Vec2 entrance = door.FarEnd().position;
                    float nearest = Distance(boss->GetObject().Position(), entrance);
                    ASSERT_TRUE(WalkThrough(door)) << fight;
                    const Object& card = BossPresentation::Instance->GetObject();
                    bool shown = false;
                    ASSERT_TRUE(RunUntil([&] {
                        shown = shown || card.IsActive();
                        nearest = std::min(nearest, Distance(boss->GetObject().Position(), entrance));
                        return shown && !card.IsActive() && !Game().GameLogicStopped();
                    })) << fight;
                    EXPECT_GE(nearest, CLEARANCE) << fight;
                    EXPECT_EQ(health.Health() + health.Shield(), before) << fight;
                    // Then it comes for the player, who stands in the way in, but not into the doorway.
                    for (float seconds = 0; seconds < FIGHT_SECONDS; seconds += FRAME_SECONDS) {
                        RunFrames();
                        nearest = std::min(nearest, Distance(boss->GetObject().Position(), entrance));
                    }
                    EXPECT_GE(nearest, DOORWAY) << fight;
                    health.SetInvulnerable(true);
                }
            }
        }
    }
    GameManager::HardModeActive = false;
}

class PhoneBossArrivalTest : public BossArrivalTest {
protected:
    void Launch() override {
        options.platform = PlatformKind::Phone;
        BossArrivalTest::Launch();
    }
};

TEST_F(PhoneBossArrivalTest, NoTouchControlStandsOverTheCard) {
    StartRun();
    ASSERT_NO_FATAL_FAILURE(BuildArena(Assets::Load<RoomTemplate>("rooms/arenas/court")));
    const auto order = [](const Object& object) { return object.GetComponentInParent<Canvas>()->DrawOrder(); };
    std::map<std::string, int> controls;
    for (const char* control : {"TouchPause", "ShootButton", "Joystick"}) {
        const Ref<Object> shown = Scenes::FindNamed(control);
        ASSERT_TRUE(shown) << control;
        controls[control] = order(*shown);
    }
    ASSERT_TRUE(WalkThrough(Room("Spawn").RouteTo(Room("Boss"))[0]));
    ASSERT_TRUE(RunUntil([] { return BossPresentation::Instance->GetObject().IsActive(); }));
    for (const auto& [control, drawn] : controls) {
        EXPECT_LT(drawn, order(BossPresentation::Instance->GetObject())) << control;
    }
}

}  // namespace
}  // namespace duskar
