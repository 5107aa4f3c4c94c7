/*
 * Checks the marker that points at an enemy out of the camera's view. The fixture spawns an enemy,
 * takes the camera off the player and aims it at chosen points; two frames then pass before the
 * marker is read, so that the camera and the HUD have caught up. The first two tests go through
 * the running arena, for visibility, place and distance text. The last calls the placing function
 * alone, which needs no scene.
 */
#include "screens/hud/enemy_indicator.h"

#include "ai/bodies/bot.h"
#include "ai/enemy_ai.h"
#include "dungeon/flow/game_manager.h"
#include "platform/render/camera/camera.h"
#include "platform/render/camera/virtual_camera.h"
#include "platform/render/screen.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text/text.h"
#include "support/game/arena_test.h"

namespace duskar {
namespace {

class EnemyIndicatorTest : public ArenaTest {
protected:
    static Ref<Object> MarkerOf(const Ref<EnemyAI>& enemy) {
        return enemy->GetObject().Find("Indicator/Container/Marker");
    }
    /// The camera stops following the player, and looks at that point.
    static void LookAt(Vec2 point) {
        Camera::Main()->GetObject().Parent()->GetComponent<VirtualCamera>()->SetEnabled(false);
        Camera::Main()->GetObject().SetPosition(point);
    }
};

TEST_F(EnemyIndicatorTest, AMarkerShowsExactlyWhileTheEnemysMiddleIsOutOfView) {
    for (bool phone : {false, true}) {
        if (phone) RelaunchAsPhone();
        const Ref<EnemyAI> enemy = SpawnEnemy("plains/bandit", {3, 0});
        RunFrames(2);
        EXPECT_FALSE(MarkerOf(enemy)->IsActive()) << "in view, even where the HUD covers it";
        // The enemy stands still.
        GameManager::Instance->StopGameLogic(true);
        RunFrames(2);

        // Each step moves the camera so that the enemy's middle lies at that viewport position.
        const Vec2 view = Camera::Main()->ViewRect().Size();
        // Read once for all the steps below, which holds because the game logic is stopped and the
        // enemy stays where it is.
        const Vec2 middle = enemy->GetBot()->GetMiddleOffsetPos();
        for (auto [viewport, shown] : {std::pair{Vec2(0.02f, 0.98f), false},
                                       {Vec2(0.98f, 0.02f), false},
                                       {Vec2(-0.02f, 0.5f), true},
                                       {Vec2(1.02f, 0.5f), true},
                                       {Vec2(0.5f, -0.02f), true},
                                       {Vec2(0.5f, 1.02f), true},
                                       {Vec2(3, -2), true}}) {
            // A viewport position of 0.5 puts the camera right on the middle. For 1.02 the camera
            // goes 0.52 of the view's width to the left, which leaves the middle 2% past the right
            // edge.
            LookAt(middle - (viewport - 0.5f) * view);
            RunFrames(2);
            const Ref<Object> marker = MarkerOf(enemy);
            ASSERT_EQ(marker->IsActive(), shown) << (phone ? "phone " : "desktop ") << viewport.x << ", " << viewport.y;
            if (!shown) continue;
            // The marker keeps to the screen's edge: its width less the offset from the sides, its height and the
            // offset more from the top and the bottom.
            const Rect rect = RectTransform::Of(*marker).ScreenRect();
            const Vec2 size = rect.Size();
            const float offset = 12;
            const Vec2 screen(Screen::Width(), Screen::Height());
            const Vec2 low(size.x - offset, size.y + offset);
            const Vec2 expected = glm::clamp(Camera::Main()->WorldToScreen(middle), low, screen - low);
            EXPECT_NEAR(rect.Center().x, expected.x, 1) << viewport.x << ", " << viewport.y;
            EXPECT_NEAR(rect.Center().y, expected.y, 1) << viewport.x << ", " << viewport.y;
        }
    }
}

TEST_F(EnemyIndicatorTest, AMarkerTellsTheWholeUnitsToTheEnemy) {
    const Ref<EnemyAI> enemy = SpawnEnemy("plains/bandit", {3, 0});
    RunFrames(2);
    LookAt({60, 60});
    // The distance is cut, not rounded: 7.9 reads "7m" and 0.4 reads "0m". It is measured from the
    // player, who is moved here, and not from the camera, which stays far off.
    for (float away : {7.9f, 0.4f, 31.0f}) {
        GetPlayer()->GetObject().SetPosition(enemy->GetBot()->GetMiddleOffsetPos() - Vec2(away, 0));
        RunFrames(2);
        ASSERT_TRUE(MarkerOf(enemy)->IsActive()) << "out of view, even at the player's feet";
        EXPECT_EQ(MarkerOf(enemy)->Find("Distance")->GetComponent<Text>()->GetText(),
                  fmt::format("{}m", static_cast<int>(away)));
    }
}

TEST(EnemyMarker, AnEnemyBehindTheCameraIsMarkedOnTheFarSide) {
    const Vec2 screen(1280, 720), image(44, 44);
    // The marker's centre keeps within 44 - 12 = 32 of the sides and 44 + 12 = 56 of the top and
    // bottom, so x runs from 32 to 1248 and y from 56 to 664. Behind the camera, x = 100 lies left
    // of the middle and goes to the right limit, while y = 300 stays.
    EXPECT_EQ(EnemyIndicator::MarkerPosition({100, 300}, screen, image, 12, true), Vec2(1248, 300));
    EXPECT_EQ(EnemyIndicator::MarkerPosition({700, 900}, screen, image, 12, true), Vec2(32, 664));
    // In front of the camera nothing changes sides: both coordinates are just clamped to the lower
    // limits.
    EXPECT_EQ(EnemyIndicator::MarkerPosition({-50, -50}, screen, image, 12, false), Vec2(32, 56));
}

}  // namespace
}  // namespace duskar
