/*
 * Checks where rectangles, canvases and layout groups end up, and that a layout is not run without
 * need. Each test shows a tree written as text and compares boxes of left, bottom, width and
 * height in screen pixels. After a change to a tree that is already shown, frames have to run
 * before the layout groups have moved their children.
 */
#include "platform/ui/layout/layout.h"

#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text/text.h"
#include "platform/ui/ui_test.h"

namespace duskar {
namespace {

/// Counts how often it is asked to run.
class CountingLayout : public LayoutGroup {
public:
    // Places nothing and only counts, so the number of runs shows how often the layout system
    // found work to do.
    void Arrange(int) override { ++runs; }
    int runs = 0;
};

class LayoutTest : public UITest {
    // The class has to be registered before the text of a test can name it as a component.
    void RegisterClasses(Registry& registry) override { registry.Add<CountingLayout>(); }
};

TEST_F(LayoutTest, RectanglesHangOnTheirAnchors) {
    // Without fields a rectangle fills its parent, and a size on one axis centres it there: (1080
    // - 100) / 2 = 490. Four margins go left, top, right, bottom, so [10, 20, 30, 40] leaves 1880
    // by 1020 at (10, 40). With its pivot in the middle, a square of 100 at the top edge hangs
    // half outside and starts at 1030.
    const std::pair<const char*, Box> cases[] = {
        {"{}", {0, 0, 1920, 1080}},
        {"{size: [600, 400]}", {660, 340, 600, 400}},
        {"{height: 100}", {0, 490, 1920, 100}},
        {"{anchor: top-left, margin: 24, size: [400, 100]}", {24, 956, 400, 100}},
        {"{size: [400, 100], position: [-10, 20], anchor: bottom-right}", {1510, 20, 400, 100}},
        {"{pivot: 0.5, anchor: top, size: 100}", {910, 1030, 100, 100}},
        {"{anchor: stretch-bottom, height: 120, margin: [30, 10]}", {30, 10, 1860, 120}},
        {"{margin: [10, 20, 30, 40]}", {10, 40, 1880, 1020}},
        {"{anchor: [0.5, 0, 1, 0.5]}", {960, 0, 960, 540}},
    };
    for (const auto& [fields, box] : cases) {
        // The parent has no RectTransform of its own, and the child must still be measured against
        // the whole canvas.
        const auto canvas =
            Show(fmt::format(" [{{name: Bare, children: [{{name: A, components: {{RectTransform: {}}}}}]}}]", fields));
        EXPECT_EQ(BoxOf("A"), box) << fields;
        canvas->SetActive(false);
    }
}

TEST_F(LayoutTest, AMovedObjectKeepsItsOffsetWhenItsParentIsResized) {
    Show(R"(
      - name: Panel
        components: {RectTransform: {size: 400}}
        children: [{name: Corner, components: {RectTransform: {anchor: top-right, size: 50}}}])");
    FindObject("Corner")->Translate({-10, -20});
    Get<RectTransform>("Panel")->SetSizeDelta({600, 200});
    EXPECT_EQ(Get<RectTransform>("Corner")->AnchoredPosition(), Vec2(-10, -20));
    // The resized panel has its right edge at 960 + 300 = 1260 and its top at 540 + 100 = 640.
    // Taking off the corner's 50 and the kept offset gives x = 1260 - 50 - 10 = 1200 and y = 640 -
    // 50 - 20 = 570.
    EXPECT_EQ(BoxOf("Corner"), (Box{1200, 570, 50, 50}));
}

TEST_F(LayoutTest, ThePhoneScalesTheCanvasAndKeepsClearOfTheNotch) {
    options.platform = PlatformKind::Phone;
    options.size = Vec2Int(1600, 720);
    Launch();
    Show(" [{name: Safe, components: {SafeArea: {}}}]");
    // The height of 720 counts as 1080 canvas units, a factor of 1.5, so the width of 1600 becomes
    // 2400.
    EXPECT_NEAR(Get<RectTransform>("Canvas")->Size().x, 2400, 0.01);
    const Rect safe = Screen::SafeArea();
    // Makes sure that there is a notch to avoid. Otherwise the next check would hold for a
    // rectangle that ignores it.
    ASSERT_GT(safe.min.x, 0);
    EXPECT_LT(Distance(Get<RectTransform>("Safe")->ScreenRect().min, safe.min), 0.01);

    Screen::SetResolution({800, 360});
    RunFrames();
    EXPECT_EQ(BoxOf("Canvas"), (Box{0, 0, 800, 360}));
}

TEST_F(LayoutTest, ACanvasStaysOnTheScreenUnderAMovingMirroredParent) {
    const auto enemy = Spawn("{name: Enemy, children: [{name: Markers, components: {Canvas: {}}}]}");
    enemy->SetPosition({7, -3});
    enemy->SetLocalScale(Vec2(-2, 2));
    RunFrames();
    EXPECT_EQ(BoxOf("Markers"), (Box{0, 0, 1920, 1080}));
    // A positive x axis shows that the parent's mirroring has not reached the canvas, which the
    // box alone would not tell.
    EXPECT_GT(FindObject("Markers")->WorldTransform().x.x, 0);
}

TEST_F(LayoutTest, ARowSharesItsRoomAndClosesUpWhenAChildIsHidden) {
    Show(R"(
      - name: Row
        components:
          RectTransform: {anchor: bottom-left, size: [1000, 200]}
          HorizontalLayout: {padding: 20, spacing: 10, align: top-left}
        children:
          - {name: Fixed, components: {RectTransform: {size: [100, 60]}}}
          - {name: Badge, components: {RectTransform: {size: 10}, LayoutElement: {ignore: true}}}
          - {name: One, components: {LayoutElement: {flexible: 1}}}
          - {name: Three, components: {LayoutElement: {flexible: 3}}})");
    EXPECT_EQ(BoxOf("Fixed"), (Box{20, 120, 100, 60}));
    EXPECT_EQ(BoxOf("Badge"), (Box{495, 95, 10, 10}));
    // Inside the padding there are 960. The fixed child and two gaps take 120, and the remaining
    // 840 are shared 1 to 3, as 210 and 630. Badge takes no part and stays in the middle of the
    // row.
    EXPECT_EQ(BoxOf("One"), (Box{130, 20, 210, 160}));
    EXPECT_EQ(BoxOf("Three"), (Box{350, 20, 630, 160}));

    FindObject("One")->SetActive(false);
    RunFrames();
    // With One hidden its gap goes as well: 960 - 100 - 10 = 850.
    EXPECT_EQ(BoxOf("Three"), (Box{130, 20, 850, 160}));
}

TEST_F(LayoutTest, AWindowGrowsWithItsWrappedTextWithinTheFrame) {
    Show(R"(
      - name: Window
        components:
          RectTransform: {anchor: center, width: 400}
          VerticalLayout: {padding: 20, spacing: 10}
          ContentSizeFitter: {vertical: true}
        children:
          - name: Row
            components: {HorizontalLayout: {}}
            children:
              - {name: Icon, components: {RectTransform: {size: 40}}}
              - {name: Body, components: {Text: {text: Short, fontSize: 50}}}
          - name: Grid
            components: {GridLayout: {cellSize: [110, 50], spacing: 10, align: top-left}}
            children: [{name: A}, {name: B}, {name: C}, {name: D}])");
    // The height is 40 of padding, a text line of 60, 10 of spacing and 110 for the grid, 220 in
    // all. Three cells need 350 of the 360 available, so D starts a second row.
    EXPECT_EQ(BoxOf("Window"), (Box{760, 430, 400, 220}));
    EXPECT_EQ(BoxOf("C"), (Box{1020, 510, 110, 50}));
    EXPECT_EQ(BoxOf("D"), (Box{780, 450, 110, 50}));

    Get<Text>("Body")->SetText("Something somewhat lengthier");
    RunFrames();
    // Next to the icon 320 remain for the text, which now wraps to three lines of 60. The window
    // grows by 120 to 340 and stays centred, so its lower edge sinks from 430 to 370.
    EXPECT_EQ(BoxOf("Window"), (Box{760, 370, 400, 340}));
    EXPECT_EQ(BoxOf("Body"), (Box{820, 510, 320, 180}));
}

TEST_F(LayoutTest, ALayoutRunsOnlyWhenSomethingInItChanged) {
    Show(R"(
      - {name: Group, components: {CountingLayout: {}}, children: [{name: Inside, components: {Text: {}}}]}
      - {name: Outside, components: {Text: {}}})");
    const auto layout = Get<CountingLayout>("Group");
    // Showing the tree may already have run the layout, so counting starts afresh here.
    layout->runs = 0;
    Get<Text>("Outside")->SetText("12");
    RunFrames(3);
    EXPECT_EQ(layout->runs, 0);
    Get<Text>("Inside")->SetText("12");
    RunFrames(3);
    EXPECT_EQ(layout->runs, 2) << "once for each axis";
}

}  // namespace
}  // namespace duskar
