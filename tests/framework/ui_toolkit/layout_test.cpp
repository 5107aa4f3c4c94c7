/*
 * Lays out the children of a rectangle and checks where the last one ends up, as its place depends
 * on the number of rows, columns or steps before it. Positions are measured from the middle of the
 * rectangle, with y upwards. A test hands over the layout as text, which is pasted into the
 * description of the scene.
 */
#include "platform/ui/image.h"
#include "platform/ui/ui.h"
#include "support/game/interface_test.h"

namespace duskar::Varnis {
namespace {

class ToolkitLayoutTest : public InterfaceTest {
protected:
    /// The last of so many children of a 600 x 300 rectangle that has this layout.
    Ref<Object> LastChild(std::string_view layout, int count) {
        const std::vector<std::string> children(count, "{components: {RectTransform: {size: 10}}}");
        const auto canvas =
            Spawn(fmt::format("{{components: {{Canvas: {{}}}}, children: [{{components: {{RectTransform: {{size: [600, "
                              "300]}}, {}}}, children: [{}]}}]}}",
                              layout, fmt::join(children, ",")));
        UI::UpdateLayout();
        return canvas->Children()[0]->Children().back();
    }

    static bool IsNear(Vec2 a, Vec2 b) { return Length(a - b) < 0.01f; }
};

TEST_F(ToolkitLayoutTest, TheGridFollowsTheCountAndSurvivesNoRowsOrColumns) {
    // Uniform gives 5 children 3 x 3 cells, the square root rounded up: each is 200 x 100 and the
    // fifth is the centre cell, at 0, 0. Width keeps the 3 columns but needs only 2 rows, so its
    // cells are 150 high. The last two cases give no count, which works as one column or one row.
    const struct {
        const char* fields;
        int count;
        Vec2 size;
        Vec2 middle;
    } cases[] = {
        {"fitType: Uniform", 5, {200, 100}, {0, 0}},
        {"fitType: Width", 5, {200, 150}, {0, -75}},
        {"fitType: Height", 5, {300, 100}, {-150, -100}},
        {"fitType: FixedColumns, columns: 4, fitX: true, fitY: true", 10, {150, 100}, {-75, -100}},
        {"fitType: FixedRows, rows: 1, fitX: true, cellSize: 50, spacing: 10, padding: 20", 2, {270, 50}, {135, 105}},
        {"fitType: FixedColumns, fitX: true, fitY: true", 2, {600, 150}, {0, -75}},
        {"fitType: FixedRows, fitX: true, fitY: true", 2, {300, 300}, {150, 0}},
    };
    for (const auto& each : cases) {
        const auto last = LastChild(fmt::format("FlexibleGridLayout: {{{}}}", each.fields), each.count);
        EXPECT_TRUE(IsNear(RectTransform::Of(*last).Size(), each.size)) << each.fields;
        EXPECT_TRUE(IsNear(last->LocalPosition(), each.middle)) << each.fields;
    }
}

TEST_F(ToolkitLayoutTest, TheCircleSpansItsAnglesEvenWithOneChild) {
    // Three children stand 180 / (3 - 1) = 90 degrees apart, so the last is at 270 and its y is
    // -100. A lone child has no step to divide by and stays at the start angle. The padding moves
    // both by 7.
    constexpr auto HALF_CIRCLE = "RadialLayout: {fDistance: 100, maxAngle: 180, startAngle: 90, padding: [7, 0, 0, 0]}";
    EXPECT_TRUE(IsNear(LastChild(HALF_CIRCLE, 3)->LocalPosition(), {7, -100}));
    EXPECT_TRUE(IsNear(LastChild(HALF_CIRCLE, 1)->LocalPosition(), {7, 100}));
}

TEST_F(ToolkitLayoutTest, AShadowIsFaintLayersUnderTheGraphic) {
    // The helper returns a child; the image and its shadow are on the parent.
    const auto panel = LastChild("Image: {}, UIShadow: {shadowDistance: [10, -10], shadowSpread: 0}", 1)->Parent();
    const UIMesh& mesh = panel->GetComponent<Image>()->Mesh();
    // Five layers come before the graphic's own quad. Layer 0 is not moved, and layer 4 is moved
    // by 10 * 4 / 5 = 8.
    ASSERT_EQ(mesh.size(), 6u);
    const Vertex& own = mesh[5].vertices[0];
    EXPECT_EQ(own.color, Color::White());
    EXPECT_EQ(mesh[0].vertices[0].color, Color::FromBytes(0, 0, 0, 25));
    EXPECT_TRUE(IsNear(mesh[0].vertices[0].position, own.position));
    EXPECT_TRUE(IsNear(mesh[4].vertices[0].position, own.position + Vec2(8, -8)));
}

}  // namespace
}  // namespace duskar::Varnis
