/*
 * Puts the player a short way from an exit, pushes the stick towards it and expects the game logic
 * to stop, the sign that the way out was taken. The lobby's door and the exit of a run's levels go
 * through the same helper.
 */
#include "dungeon/props/on_trigger_action.h"
#include "platform/scene/scenes.h"
#include "support/game/run_test.h"

namespace duskar {
namespace {

class WaysOutTest : public RunTest {
protected:
    /// From that point beside the way, the player walks that way with the gamepad until the game freezes to leave.
    bool IsTakenFrom(Vec2 way, Vec2 from, Vec2 direction) {
        Hero().SetPosition(way + from);
        RunFrames(2);
        // Counts pushes of the stick, in proportion to the distance: from (0, -2) it is 4 /
        // FRAME_SECONDS / 5, rounded down.
        const int frames = static_cast<int>(Length(from) * 2 / FRAME_SECONDS / 5);
        bool taken = false;
        for (int i = 0; i < frames && !taken; ++i) {
            PushStick(direction);
            taken = Game().GameLogicStopped();
        }
        // Centres the stick whether or not the way was taken, so the next case starts at rest.
        PushStick(Vec2(0));
        return taken;
    }
};

TEST_F(WaysOutTest, TheLobbysDoorTakesAPlayerWhoWalksAlongTheWallIntoIt) {
    // The first two walks pass 0.5 below the door's position and never cross it.
    for (auto [from, direction] : {std::pair{Vec2(-1.8f, -0.5f), Vec2(1, 0)},
                                   {Vec2(1.8f, -0.5f), Vec2(-1, 0)},
                                   {Vec2(-1.8f, -1.8f), Normalized(Vec2(1, 1))},
                                   {Vec2(0, -2), Vec2(0, 1)}}) {
        EnterLobby();
        RunSeconds(0.5f);
        EXPECT_TRUE(IsTakenFrom(Scenes::FindPath("Doors/Door")->Position(), from, direction))
            << "from " << from.x << ", " << from.y;
    }
}

TEST_F(WaysOutTest, TheExitTakesAPlayerWhoWalksIntoItFromAnySide) {
    StartRun();
    for (auto [from, direction] : {std::pair{Vec2(-2, -0.5f), Vec2(1, 0)},
                                   {Vec2(2, 0.5f), Vec2(-1, 0)},
                                   {Vec2(-2, 0.2f), Vec2(1, 0)},
                                   {Vec2(0.6f, -2), Vec2(0, 1)},
                                   {Vec2(-0.6f, 2), Vec2(0, -1)}}) {
        // Looked up on each pass, since the exit just taken leads to another level.
        const Vec2 exit = Room("End").GetObject().GetComponentInChildren<OnTriggerAction>()->GetObject().Position();
        EXPECT_TRUE(IsTakenFrom(exit, from, direction)) << "from " << from.x << ", " << from.y;
        WaitForLevel();
    }
}

}  // namespace
}  // namespace duskar
