/*
 * Feeds the engine made-up frame times and checks when the game lowers its resolution, then which
 * objects appear on which platform. Slowness must last without a break before the resolution
 * drops, and the drop happens a single time.
 */
#include "framework/display/mobile_optimizer_manager.h"
#include "platform/render/camera/camera.h"
#include "platform/render/screen.h"
#include "support/game/game_test.h"

namespace duskar {
namespace {

class DisplayTest : public GameTest {
protected:
    // The size is set in the constructor because the launch in SetUp already reads it.
    DisplayTest() { options.size = Vec2Int(2400, 1080); }

    void SetUp() override {
        GameTest::SetUp();
        LoadSceneText("objects: [{use: templates/scenes/services}]");
    }

    // Each frame is told its own length, so the outcome does not depend on the speed of the
    // machine.
    void RunAt(float framesPerSecond, float seconds) {
        for (int i = 0; i < framesPerSecond * seconds; ++i) engine->Frame(1 / framesPerSecond, false);
    }
};

TEST_F(DisplayTest, ASlowDeviceDropsItsResolutionOnce) {
    const Ref<Camera> camera = Spawn("components: {Camera: {targetSize: 8}, RenderCamera: {}}")->GetComponent<Camera>();
    EXPECT_EQ(Screen::TargetFrameRate(), 60);

    RunAt(50, 2.8f);
    EXPECT_EQ(Screen::Size(), Vec2Int(2400, 1080));
    // Before any drop, the camera already draws at 0.7 of the screen: 2400 x 0.7 = 1680.
    EXPECT_EQ(camera->TargetTexture()->Size(), Vec2Int(1680, 756));

    RunAt(50, 0.4f);
    // The limit lies between 2.8 and 3.2 s of slowness. The screen falls to 0.65 of its size, 1560
    // x 702, and the camera then draws at exactly that.
    EXPECT_EQ(Screen::Size(), Vec2Int(1560, 702));
    EXPECT_EQ(camera->TargetTexture()->Size(), Vec2Int(1560, 702));

    RunAt(20, 10);
    EXPECT_EQ(Screen::Size(), Vec2Int(1560, 702));
}

TEST_F(DisplayTest, ShortSlowSpellsAndTimeInTheBackgroundDoNotCount) {
    for (int spell = 0; spell < 4; ++spell) {
        RunAt(60, 4);
        RunAt(45, 1.2f);
        // The slow spells add up to 4.8 s, more than sufficed above, but the fast frames between
        // them keep them from counting together.
        RunAt(120, 1);
    }
    engine->NotifyFocus(false);
    RunAt(10, 30);
    EXPECT_FALSE(MobileOptimizerManager::instance->IsOptimized());
}

TEST_F(DisplayTest, AnObjectShowsOnlyOnItsPlatforms) {
    for (const PlatformKind platform : {PlatformKind::Desktop, PlatformKind::Phone}) {
        options.platform = platform;
        Launch();
        EXPECT_EQ(Spawn("components: {IncludedInPlatforms: {pc: true}}")->IsActive(),
                  platform == PlatformKind::Desktop);
        EXPECT_EQ(Spawn("components: {IncludedInPlatforms: {android: true}}")->IsActive(),
                  platform == PlatformKind::Phone);
        // The phone platform plays the Android build, so a flag for the other phones shows nothing here.
        EXPECT_FALSE(Spawn("components: {IncludedInPlatforms: {ios: true}}")->IsActive());
    }
}

}  // namespace
}  // namespace duskar
