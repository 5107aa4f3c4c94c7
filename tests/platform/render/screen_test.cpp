/*
 * Checks what lies between the world and the window: overlays, the resolution, the safe area and
 * the display mode. Tests that need another platform, size or display change `options` and then
 * call Launch() again, since a launch is what applies them.
 */
#include "platform/render/screen.h"

#include <cstdlib>

#include "platform/render/overlay.h"
#include "render_test.h"

namespace duskar {
namespace {

using ScreenTest = RenderTest;

/// Fills the screen with a colour, as far as its clip lets it.
struct Wash : Overlay {
    Wash(Pixel color, int order, std::optional<Rect> clip = {}) : color(color), order(order), clip(clip) {}

    int DrawOrder() const override { return order; }
    void Draw(Batcher& batcher) override {
        // Without a clip the quad covers the whole visible area.
        batcher.SetClip(clip);
        batcher.DrawQuad(MakeQuad(batcher.VisibleArea(), {}, color.ToColor()), nullptr);
    }

    Pixel color;
    int order;
    std::optional<Rect> clip;
};

TEST_F(ScreenTest, OverlaysCoverTheWorldInOrderAndWithinTheirClip) {
    Spawn("components: {SpriteRenderer: {sprite: white, sortingLayer: Text}}");
    // Top is created first, so only its higher draw order can put it over Bottom.
    Object::Create("Top")->AddComponent<Wash>(RED, 2, Rect{{10, 20}, {30, 40}});
    Object::Create("Bottom")->AddComponent<Wash>(BLUE, 1);

    const Bitmap screen = Screenshot();
    EXPECT_EQ(screen.Cropped({10, 20}, {20, 20}), Bitmap({20, 20}, RED));
    // The clip's corners enclose 20 by 20 pixels. Blue must fill all the rest, which leaves no
    // room for the white sprite.
    EXPECT_EQ(std::ranges::count(screen.Pixels(), BLUE), 640 * 360 - 20 * 20);
}

TEST_F(ScreenTest, ALoweredResolutionKeepsItsProportionAndMovesThePointerAndSafeArea) {
    EXPECT_EQ(Screen::SafeArea(), (Rect{{0, 0}, {640, 360}}));
    options.platform = PlatformKind::Phone;
    options.size = Vec2Int(2400, 1080);
    Launch();

    // This is 0.65 of the window each way. The resized window below keeps that factor, 1000 x 0.65
    // = 650, until the next launch drops it.
    Screen::SetResolution({1560, 702});
    EXPECT_EQ(Screenshot().Size(), Vec2Int(1560, 702));
    // Window points count y down from the top, screen points up from the bottom.
    EXPECT_EQ(Screen::FromWindowPoint({2400, 0}), Vec2(1560, 702));
    EXPECT_EQ(Screen::SafeArea(), (Rect{{62, 0}, {1498, 702}}));
    Screen::ResizeWindow({1000, 400});
    EXPECT_EQ(Screen::Size(), Vec2Int(650, 260));

    Launch();
    EXPECT_EQ(Screen::Size(), Vec2Int(2400, 1080));
}

TEST_F(ScreenTest, NoDisplayIsOneClearLineAndOffscreenDrawingStillWorks) {
    setenv("SDL_VIDEODRIVER", "none-such", 1);
    options.display = DisplayMode::Window;
    EXPECT_THAT([&] { Launch(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));

    options.display = DisplayMode::Offscreen;
    Launch();
    // The variable belongs to the whole process and would reach later tests.
    unsetenv("SDL_VIDEODRIVER");
    Spawn("components: {SpriteRenderer: {sprite: red}}");
    RunFrames();
    EXPECT_EQ(DrawCalls(), 1);
}

}  // namespace
}  // namespace duskar
