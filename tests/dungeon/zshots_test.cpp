/*
 * Drives whole runs through the game and saves pictures of them under /tmp/run, with the Shots
 * fixture shared by all four tests. Two of them mostly take pictures, one walks the route of many
 * seeded levels and fails where the hero gets stuck, and one plays as a phone and prints how far
 * the pet and the camera are from the hero.
 */
#include "entities/health/health_system.h"
#include "platform/render/camera/camera.h"
#include "platform/render/camera/virtual_camera.h"
#include "platform/render/render_system.h"
#include "support/game/run_test.h"
namespace duskar {
struct Shots : RunTest {
    // The name is the whole file name, so a name used on every pass, such as "loading", writes to
    // the same path again.
    void Shot(const std::string& n) { System::Get<RenderSystem>().Screenshot().SavePng("/tmp/run/" + n + ".png"); }
};
TEST_F(Shots, All) {
    EnterLobby();
    ASSERT_TRUE(WalkTo({0, 2}));
    RunSeconds(1);
    Shot("lobby");
    StartRun();
    // Raised before it is cleared: afterwards no listener would be left to hear the false.
    HeroHealth().OnInvulnerable.Raise(false);
    HeroHealth().OnInvulnerable.Clear();
    for (int p = 0; p < 5; ++p) {
        Shot(fmt::format("p{}a", p));
        // The pass uses the first two doors of the route, so at least two must lie between Spawn
        // and End.
        auto route = Route(Room("Spawn"), Room("End"));
        EXPECT_TRUE(WalkThrough(route[0]));
        (void)WalkTo(Beyond(route[0]).Position() - Vec2(route[0].facing) * 3.0f);
        // The hero was sent to a point 3 short of the room's centre along the door's facing: with
        // the centre at (10, 20) and facing (0, 1), that is (10, 17). The picture is taken even if
        // the walk failed.
        RunSeconds(0.4f);
        Shot(fmt::format("p{}b", p));
        Clear(Beyond(route[0]));
        (void)WalkThrough(route[1]);
        RunSeconds(0.4f);
        Shot(fmt::format("p{}c", p));
        Game().NextDungeonPhase();
        // Short enough to catch the loading itself; the wait for the level comes after the
        // picture.
        RunSeconds(0.8f);
        Shot("loading");
        WaitForLevel();
        SkipLevel();
        Shot("dbg");
        Hero().SetPosition(Room("Boss").Position() + Vec2(-3, 2));
        RunSeconds(8);
        Shot(fmt::format("p{}d", p));
        if (p < 4) SkipLevel();
    }
}
}  // namespace duskar
#include <chrono>

#include "dungeon/flow/dungeon_phase_so.h"
#include "dungeon/props/on_trigger_action.h"
#include "platform/layout_generator/level_generator.h"
#include "platform/layout_generator/level_graph.h"
namespace duskar {
TEST_F(Shots, Wide) {
    StartRun();
    HeroHealth().OnInvulnerable.Raise(false);
    HeroHealth().OnInvulnerable.Clear();
    for (int p = 0; p < 5; ++p) {
        RunSeconds(3);
        // The mean of the room positions, each divided by the count before it is added: x of 0, 10
        // and 20 gives 0 + 3.33 + 6.67 = 10.
        Vec2 c(0);
        for (auto& r : Level().rooms) c += r->Position() / float(Level().rooms.size());
        auto vc = Scenes::FindComponent<VirtualCamera>();
        // Switched off while the main camera is placed by hand, since it would otherwise steer
        // that camera itself.
        vc->SetEnabled(false);
        Camera::Main()->SetOrthographicSize(22.5f);
        Camera::Main()->GetObject().SetPosition(c);
        Shot(fmt::format("w{}", p));
        // A quarter of the 22.5 above, set back before the virtual camera takes over again.
        Camera::Main()->SetOrthographicSize(5.625f);
        vc->SetEnabled(true);
        Hero().SetPosition(Room(p % 2 ? "End" : "Chest").Position() + Vec2(0, -2));
        RunSeconds(1);
        Shot(fmt::format("x{}", p));
        // Three skips after each of the first four passes, so the pictures show the first level
        // and those 3, 6, 9 and 12 further on.
        if (p < 4)
            for (int i = 0; i < 3; ++i) SkipLevel();
    }
}
TEST_F(Shots, Seeds) {
    double ms = 0;
    int n = 0;
    for (int seed = 2; seed < 42; ++seed) {
        // Set before Launch, so that the new game starts with this seed.
        options.seed = seed;
        Launch();
        StartRun();
        for (int l = 0; l < 15; ++l) {
            SCOPED_TRACE(fmt::format("seed {} level {}", seed, l));
            bool ok = true;
            for (const DoorInstance& door : Route(Room("Spawn"), Room("End"))) {
                if (!WalkThrough(door)) {
                    // Records the failure without ending the test, with the hero's offset from the
                    // centre of the room that was not reached.
                    ADD_FAILURE() << Beyond(door).GetObject().Name() << (Hero().Position() - Beyond(door).Position()).x
                                  << "," << (Hero().Position() - Beyond(door).Position()).y;
                    Shot("stuck");
                    ok = false;
                    break;
                }
                Clear(Beyond(door));
            }
            // The last level is walked but not skipped, so a run of 15 levels adds 14 timed steps,
            // and 40 seeds add 560.
            if (l == 14) break;
            if (ok) {
                EXPECT_TRUE(WalkTo(Room("End").GetObject().GetComponentInChildren<OnTriggerAction>()->Position()));
                EXPECT_TRUE(Game().GameLogicStopped());
            }
            auto t = std::clock();
            SkipLevel();
            // clock() counts processor time, in millionths of a second on POSIX, so dividing by
            // 1000 gives milliseconds.
            ms += (std::clock() - t) / 1000.0;
            ++n;
        }
    }
    std::cout << "ms per step " << ms / n << "\n";
}
}  // namespace duskar
#include "ai/bodies/bot_pet.h"
#include "entities/pet/player_pet.h"
#include "entities/profile/entity_profile_so.h"
#include "progression/record/player_loaded_manager.h"
namespace duskar {
TEST_F(Shots, Phone) {
    options.platform = PlatformKind::Phone;
    Launch();
    EnterLobby();
    // Both flags are set before the lobby is loaded again, so that it opens with hard mode just
    // unlocked.
    PlayerLoadedManager::Instance->GetPlayerData().SetHardModeUnlocked(true);
    GameManager::FirstTimeHardActive = true;
    Game().Lobby();
    RunSeconds(0.9f);
    Shot("h0");
    RunSeconds(2.4f);
    Shot("h1");
    RunSeconds(3);
    PlayerPet::Instance->AddPet({&Assets::Load<EntityProfileSO>("records/pets/pup")});
    Game().LoadDungeonSceneHardMode(false);
    RunSeconds(1);
    WaitForLevel();
    HeroHealth().OnInvulnerable.Raise(false);
    Shot("h2");
    for (int i = 0; i < 8; ++i) {
        Hero().SetPosition(Room("End").Position() + Vec2(3, 0));
        RunSeconds(2);
        SkipLevel();
        // Measured right after the new level is there, before the pet or the camera has had time
        // to catch up. The numbers are printed for reading and nothing is expected of them.
        std::cout << Distance(PlayerPet::Instance->GetBotPet()->Position(), Hero().Position()) << " cam "
                  << Distance(Camera::Main()->Position(), Hero().Position()) << "\n";
    }
    Shot("h3");
}
}  // namespace duskar
