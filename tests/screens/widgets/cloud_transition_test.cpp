/*
 * Moves the curtain of clouds in the running game and checks what it covers, when its callbacks
 * run and what its event reports. Curtain() reaches the shared manager; ShowClouds starts a
 * movement, and frames have to run before its end can be seen. A later ShowClouds takes over from
 * one still under way.
 */
#include "platform/render/screen.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui.h"
#include "screens/widgets/cloud_transition_manager.h"
#include "support/game/interface_test.h"

namespace duskar {
namespace {

class CurtainTest : public InterfaceTest {
protected:
    static CloudTransitionManager& Curtain() { return *CloudTransitionManager::Instance; }
};

TEST_F(CurtainTest, CoversAndClearsEveryScreenWhilePaused) {
    for (const Vec2Int size : {Vec2Int(1280, 720), Vec2Int(960, 720), Vec2Int(1600, 720)}) {
        options.size = size;
        Launch();
        Time::SetScale(0);
        EXPECT_FALSE(Curtain().IsShowingClouds());
        std::vector<bool> heard;
        Curtain().OnShowClouds.Subscribe(&Curtain(), [&](bool closing) { heard.push_back(closing); });

        bool covered = false;
        // The corners are probed inside the callback, when the closing has ended. False as the
        // second argument lets the curtain stay afterwards.
        Curtain().ShowClouds(true, false, [&] { covered = UI::HitTest({1, 1}) && UI::HitTest(Screen::Size() - 1); });
        RunSeconds(1);
        EXPECT_TRUE(covered && Curtain().IsShowingClouds());

        Curtain().ShowClouds(false);
        RunSeconds(1);
        EXPECT_FALSE(Curtain().IsShowingClouds());
        EXPECT_LE(RectTransform::Of(Curtain().GetObject()).ScreenRect().max.y, 0);
        EXPECT_THAT(heard, testing::ElementsAre(true, false));
    }
}

TEST_F(CurtainTest, AnInterruptedMovementLosesItsEnd) {
    Curtain().ShowClouds(false, true, [] { ADD_FAILURE(); });
    RunFrames(5);
    Curtain().ShowClouds(true, true);
    RunSeconds(2);
    EXPECT_TRUE(Curtain().IsShowingClouds());
}

TEST_F(CurtainTest, VanishesAfterItsCallbackUnlessThatMovedItOn) {
    Curtain().ShowClouds(true, true, [] { EXPECT_TRUE(Curtain().IsShowingClouds()); });
    RunSeconds(1);
    EXPECT_FALSE(Curtain().IsShowingClouds());

    // The callback starts the opposite movement, which cancels the vanishing. The first movement
    // has used up part of the second, so the clouds are still leaving when it is over.
    Curtain().ShowClouds(true, true, [] { Curtain().ShowClouds(false); });
    RunSeconds(1);
    EXPECT_TRUE(Curtain().IsShowingClouds());
}

}  // namespace
}  // namespace duskar
