#include "ai/enemy_ai.h"
#include "platform/render/camera/camera.h"
#include "platform/render/camera/virtual_camera.h"
#include "platform/render/screen.h"
#include "platform/ui/rect_transform.h"
#include "support/game/arena_test.h"

namespace duskar {
namespace {

class EnemyIndicatorTest : public ArenaTest {
protected:
    static Ref<Object> MarkerOf(const Ref<EnemyAI>& enemy) {
        return enemy->GetObject().Find("Indicator/Container/Marker");
    }
    static Rect ScreenRectOf(const std::string& path) {
        return RectTransform::Of(*Scenes::FindPath(path)).ScreenRect();
    }
};

TEST_F(EnemyIndicatorTest, MarkersPointFromTheFreePartOfTheScreen) {
    for (bool phone : {false, true}) {
        if (phone) RelaunchAsPhone();
        std::vector<Rect> hud{ScreenRectOf("Gameplay/HUD/Safe/Status"),
                              ScreenRectOf("Gameplay/Minimap/Safe Area/Frame")};
        for (const char* part : {"KeyHints", "Joystick/Base", "ShootButton", "SwapButton", "InteractButton"}) {
            const Ref<Object> shown = Scenes::FindPath(std::string("Gameplay/HUD/Safe/") + part);
            if (shown->IsActive()) hud.push_back(RectTransform::Of(*shown).ScreenRect());
        }
        ASSERT_GE(hud.size(), 3u);

        const Ref<EnemyAI> enemy = SpawnEnemy("plains/bandit", {3, 0});
        Camera::Main()->GetObject().Parent()->GetComponent<VirtualCamera>()->SetEnabled(false);
        // The camera moves away from the enemy, so that it lies out of view on that side.
        for (Vec2 side : {Vec2(40, 0), Vec2(-40, 0), Vec2(0, 30), Vec2(0, -30), Vec2(-40, 30), Vec2(40, 30),
                          Vec2(40, 12), Vec2(40, -30), Vec2(-40, -30), Vec2(-12, -30), Vec2(12, -30)}) {
            Camera::Main()->GetObject().SetPosition(enemy->GetObject().Position() - side);
            RunFrames(2);
            const Ref<Object> marker = MarkerOf(enemy);
            ASSERT_TRUE(marker->IsActive()) << side.x << ", " << side.y;
            const Rect shown = RectTransform::Of(*marker).ScreenRect();
            const Rect label = RectTransform::Of(*marker->Find("Distance")).ScreenRect();
            EXPECT_TRUE(Screen::SafeArea().Contains(shown.min) && Screen::SafeArea().Contains(label.max));
            for (const Rect& part : hud) {
                EXPECT_FALSE(part.Overlaps(shown) || part.Overlaps(label))
                    << (phone ? "phone" : "desktop") << ", to " << side.x << ", " << side.y;
            }
        }
    }
}

TEST_F(EnemyIndicatorTest, NoMarkerForAnEnemyInViewOrUnderfoot) {
    const Ref<EnemyAI> near = SpawnEnemy("plains/bandit", {3, 0});
    RunFrames(2);
    EXPECT_FALSE(MarkerOf(near)->IsActive());

    // The camera looks elsewhere, and leaves the player and an enemy at its feet out of view.
    const Ref<EnemyAI> underfoot = SpawnEnemy("plains/bandit", {0.2f, 0});
    Camera::Main()->GetObject().Parent()->GetComponent<VirtualCamera>()->SetEnabled(false);
    Camera::Main()->GetObject().SetPosition({60, 60});
    RunFrames(2);
    EXPECT_FALSE(MarkerOf(underfoot)->IsActive());
    EXPECT_TRUE(MarkerOf(near)->IsActive());
}

}  // namespace
}  // namespace duskar
