#include "entities/health/health_system.h"
#include "platform/render/camera/camera.h"
#include "platform/render/camera/virtual_camera.h"
#include "platform/render/render_system.h"
#include "support/game/run_test.h"
namespace duskar {
struct Shots : RunTest {
    void Shot(const std::string& n) { System::Get<RenderSystem>().Screenshot().SavePng("/tmp/run/" + n + ".png"); }
};
TEST_F(Shots, All) {
    EnterLobby();
    ASSERT_TRUE(WalkTo({0, 2}));
    RunSeconds(1);
    Shot("lobby");
    StartRun();
    HeroHealth().OnInvulnerable.Raise(false);
    HeroHealth().OnInvulnerable.Clear();
    for (int p = 0; p < 5; ++p) {
        Shot(fmt::format("p{}a", p));
        auto route = Route(Room("Spawn"), Room("End"));
        EXPECT_TRUE(WalkThrough(route[0]));
        (void)WalkTo(Beyond(route[0]).Position() - Vec2(route[0].facing) * 3.0f);
        RunSeconds(0.4f);
        Shot(fmt::format("p{}b", p));
        Clear(Beyond(route[0]));
        (void)WalkThrough(route[1]);
        RunSeconds(0.4f);
        Shot(fmt::format("p{}c", p));
        Game().NextDungeonPhase();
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
