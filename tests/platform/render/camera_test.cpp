/*
 * Checks how world points map to pixels, how cameras draw to the screen or a texture, and how a
 * rig steers the main camera. The fixture's rig follows a group whose sole member at first is the
 * hero, so moving the hero moves the group's centre and, once frames run, the camera. Positions
 * are compared within 0.01 of a unit.
 */
#include "platform/render/camera/target_group.h"
#include "platform/render/camera/virtual_camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "render_test.h"

namespace duskar {
namespace {

MATCHER_P2(IsAt, x, y, "") { return Distance(arg, Vec2(x, y)) < 0.01f; }

class CameraTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        const Ref<Object> root = Spawn(R"(
components: {VirtualCamera: {follow: Group, damping: 0.5}}
children:
  - {name: Hero, position: [3, 0]}
  - {name: Group, components: {TargetGroup: {members: [{target: Hero, radius: 3.6}]}}}
)");
        rig = root->GetComponent<VirtualCamera>();
        group = root->GetComponentInChildren<TargetGroup>();
        hero = root->Find("Hero");
    }

    Ref<VirtualCamera> rig;
    Ref<TargetGroup> group;
    Ref<Object> hero;
};

TEST_F(CameraTest, ConvertsBetweenWorldAndScreenAndPrefersAWholeZoom) {
    camera->GetObject().SetPosition({10, 5});
    // A unit is 32 pixels at this size and y grows upward, so one unit right of and above the
    // centre (320, 180) is (352, 212).
    EXPECT_THAT(camera->WorldToScreen({11, 6}), IsAt(352, 212));
    EXPECT_THAT(camera->ScreenToWorld({0, 0}), IsAt(0, -0.625f));

    // At 360 pixels the view is 11.25 units high. Keeping that at 768 would take 68.3 pixels per
    // unit, which snaps to 2 x 32; 1050 would take 93.3 and snaps to 3 x 32, while 900 keeps its
    // exact 80.
    for (const auto& [height, pixelsPerUnit] : {std::pair{768, 64}, {900, 80}, {1050, 96}}) {
        Screen::ResizeWindow({1600, height});
        EXPECT_FLOAT_EQ(camera->DrawingView().x.x, pixelsPerUnit) << height;
    }
}

TEST_F(CameraTest, ACameraDrawsItsOwnLayersIntoATextureThatCanBeShown) {
    Spawn("{layer: UI, position: [0.5, 0.5], components: {SpriteRenderer: {sprite: red}}}");
    Spawn("{position: [-0.5, -0.5], components: {SpriteRenderer: {sprite: green}}}");
    const auto second = Spawn(R"(
components: {Camera: {targetSize: [64, 64], orthographicSize: 1, cullingMask: UI, backgroundColor: "#00f"}})");
    const auto monitor = Spawn("{position: [5, 0], components: {SpriteRenderer: {}}}");
    // The 64-pixel texture covers two units, x 4 to 6. Green is outside the culling mask, so the
    // blue background shows in its place.
    monitor->GetComponent<SpriteRenderer>()->SetSprite(Sprite::Create(second->GetComponent<Camera>()->TargetTexture()));

    EXPECT_EQ(Camera::Main(), camera);
    EXPECT_EQ(SeenAt({5.5f, 0.5f}), RED);
    EXPECT_EQ(SeenAt({4.5f, -0.5f}), BLUE);
}

TEST_F(CameraTest, EasesAfterItsTargetButJumpsAtFirstAndAfterATeleport) {
    RunFrames();
    EXPECT_THAT(camera->Position(), IsAt(3, 0));
    hero->SetPosition({5, 0});
    RunSeconds(0.25f);
    // A quarter second leaves a tenth of the gap at this damping: 0.2 of 2 units here, 2 of 20
    // below.
    EXPECT_THAT(camera->Position(), IsAt(4.8f, 0));
    hero->SetPosition({100, 0});
    RunFrames();
    EXPECT_THAT(camera->Position(), IsAt(100, 0));

    rig->SetFollow(Spawn("position: [120, 0]"));
    RunSeconds(0.25f);
    EXPECT_THAT(camera->Position(), IsAt(118, 0)) << "a far target is a pan, not a teleport";
}

TEST_F(CameraTest, AGroupLeansTowardALighterMemberWithoutLosingTheHeaviest) {
    const Ref<Object> enemy = Spawn("position: [9, 0]");
    group->AddMember(enemy, 0.5f, 3);
    RunSeconds(2);
    // The mean by weight: (3 x 1 + 9 x 0.5) / 1.5 = 5.
    EXPECT_THAT(camera->Position(), IsAt(5, 0));
    enemy->SetPosition({3, 30});
    RunSeconds(2);
    // The mean would be y = 10, but the camera stops where the hero's circle of radius 3.6 meets
    // the view's lower edge.
    EXPECT_THAT(camera->Position(), IsAt(3, Camera::DEFAULT_SIZE - 3.6f));
    enemy->Destroy();
    RunSeconds(2);
    EXPECT_THAT(camera->Position(), IsAt(3, 0));
}

TEST_F(CameraTest, NoiseShakesWithinItsAmplitudeAndLeavesNoDrift) {
    rig->SetNoise({.amplitudeGain = 0.5f, .frequencyGain = 30});
    float furthest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames();
        furthest = std::max(furthest, Distance(camera->Position(), hero->Position()));
    }
    EXPECT_NEAR(furthest, 0.4f, 0.1f);
    rig->SetNoise({});
    RunFrames();
    EXPECT_THAT(camera->Position(), IsAt(3, 0));
}

}  // namespace
}  // namespace duskar
