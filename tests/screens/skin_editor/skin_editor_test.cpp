/*
 * Drives the skin editor with strokes, taps, clicks and typed names, then reads back cell colours,
 * popup texts, files and the skins that the game lists. Cells count from the bottom left, in a
 * grid of 36 by 48 for each part and 8 by 11 for the palette. The helpers turn a cell into a point
 * on the screen through the camera or the panel's rectangle, so input takes the same way as a
 * player's. Both parts share one undo history. The scene opens behind clouds, so a test waits for
 * them to clear before its first input.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "entities/player/player_entity_profile.h"
#include "entities/profile/entity_skin.h"
#include "framework/localization/localization_system.h"
#include "framework/storage/file_system.h"
#include "platform/core/system.h"
#include "platform/render/atlas.h"
#include "platform/render/bitmap.h"
#include "platform/render/camera/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/storage/gzip.h"
#include "platform/storage/settings.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text/text.h"
#include "platform/ui/widgets/selectable.h"
#include "platform/ui/widgets/text_input.h"
#include "progression/record/player_loaded_manager.h"
#include "progression/shops/item_shop_so.h"
#include "progression/skins/custom_skin_loader.h"
#include "progression/skins/entity_skin_data.h"
#include "progression/skins/player_skin_handler.h"
#include "progression/skins/skin_exporter.h"
#include "screens/lobby/individual_shop_ui.h"
#include "screens/skin_editor/color_picker.h"
#include "screens/skin_editor/skin_editor_manager.h"
#include "screens/skin_editor/skin_editor_options.h"
#include "screens/skin_editor/skin_editor_visual.h"
#include "screens/skin_editor/skin_editor_zoom.h"
#include "screens/skin_editor/undo_redo.h"
#include "screens/widgets/cloud_transition_manager.h"
#include "support/game/run_test.h"

namespace duskar {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// With 32 art pixels to a unit, a part of 36 by 48 pixels is 1.125 by 1.5 units in the world.
constexpr float ART_PIXELS_PER_UNIT = 32;
/// Where a part's grid starts, from its object, in art pixels: the sprite's pivot is 18, 2 from its bottom left.
constexpr Vec2 GRID_CORNER{-18, -2};
// What a cell holds when nothing is painted on it, and again once it is removed or undone.
const Color CLEAR{0, 0, 0, 0};

/// The editor scene, driven by the mouse or a finger as a player drives it.
class SkinEditorTest : public RunTest {
protected:
    // Goes straight to the scene. A test that comes in through the lobby's painter calls
    // ReachEditor alone.
    void OpenEditor() {
        LoadScene("SC_SkinEditor");
        ReachEditor();
    }

    /// Once the curtain has opened on it.
    void ReachEditor() {
        // The scene is awaited first: before the change begins there may be no clouds yet, and the
        // second wait would pass too early.
        ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "SC_SkinEditor"; }));
        ASSERT_TRUE(RunUntil([] { return !CloudTransitionManager::Instance->IsShowingClouds(); }));
        Settle();
    }

    // Time for a popup or the view to finish moving before the next input or check.
    void Settle() { RunSeconds(0.6f); }

    // These look the instance up at each call, so they still hold after a test launches again or
    // comes back to the scene.
    static SkinEditorManager& Editor() { return *SkinEditorManager::Instance; }
    static SkinEditorVisual& Body() { return Editor().BodySkinVisual(); }
    static SkinEditorVisual& Foot() { return Editor().FootSkinVisual(); }
    static ColorPicker& Picker() { return *ColorPicker::instance; }
    static UndoRedo& History() { return *UndoRedo::instance; }

    static Color ColorAt(SkinEditorVisual& part, Vec2Int cell) { return part.GetColor(cell); }

    /// The middle of a cell on the screen.
    static Vec2 ScreenPointOf(SkinEditorVisual& part, Vec2Int cell) {
        // The half puts the point in the cell's middle, away from its borders. Cell (0, 0) lies at
        // (-17.5, -1.5) art pixels from the object, and cell (18, 2) at (0.5, 0.5).
        const Vec2 art = GRID_CORNER + Vec2(cell) + Vec2(0.5f);
        return Camera::Main()->WorldToScreen(part.GetObject().Position() + art / ART_PIXELS_PER_UNIT);
    }

    /// Presses on the first cell and drags on through the others, a frame at each.
    void Stroke(SkinEditorVisual& part, std::initializer_list<Vec2Int> cells) {
        // Needs at least one cell. The pointer is on the first cell before the press, and the loop
        // goes to it once more: painting begins only in the frame after the press, so that second
        // visit is what paints it.
        MoveMouse(ScreenPointOf(part, *cells.begin()));
        Hold(MouseButton::Left);
        for (const Vec2Int cell : cells) MoveMouse(ScreenPointOf(part, cell));
        Release(MouseButton::Left);
    }

    /// A cell of the palette, from the bottom left.
    void ClickPalette(Vec2Int cell) {
        // Measured on the panel as it is laid out, so it holds at any screen size. On a panel of
        // 160 by 220 pixels a cell is 20 by 20, and cell (6, 4) is clicked at (130, 90) from the
        // corner.
        const Rect area = RectTransform::Of(*FindObject("Colours/Palette")).ScreenRect();
        const Vec2 size = area.Size() / Vec2(AtlasReader::ATLAS_WIDTH, AtlasReader::ATLAS_HEIGHT);
        ClickAt(area.min + (Vec2(cell) + Vec2(0.5f)) * size);
    }

    void Answer(std::string_view button) {
        Click(button);
        Settle();
    }

    /// In place of what the field held.
    void TypeInto(std::string_view field, const std::string& text) {
        // Emptied first, or the typed text would join what is there. Enter then ends the typing.
        FindObject(field)->GetComponent<TextInput>()->SetText("");
        Click(field);
        Send({TextEvent{text}});
        Press(Key::Enter);
    }

    // Gives the text in the language in use, so checks need not name one. Inside the fixture this
    // name hides the Text component, which is why buyLabel below writes duskar::Text.
    static std::string Text(std::string_view key) { return LocalizationSystem::GetLocalizedText(key); }

    bool IsInteractable(std::string_view path) {
        return FindObject(path)->GetComponent<Selectable>()->IsInteractable();
    }
};

TEST_F(SkinEditorTest, AStrokePaintsTheCellUnderThePointerInEachFrameThatItMoves) {
    OpenEditor();
    EXPECT_EQ(Picker().SelectedCell(), Vec2Int(0, 10)) << "the top left colour";
    ClickPalette({6, 4});
    const Color red = Picker().Selected();
    EXPECT_EQ(red, AtlasReader::GetColorFromAtlas(Picker().PaletteTexture(), 6, 4));

    Stroke(Foot(), {{2, 40}, {3, 40}, {4, 41}});
    for (const Vec2Int cell : {Vec2Int(2, 40), {3, 40}, {4, 41}}) EXPECT_EQ(ColorAt(Foot(), cell), red);

    // Painting starts in the frame after the press, so a tap let go within that frame paints nothing; nor does a
    // finger's.
    const Vec2 tap = ScreenPointOf(Foot(), {10, 30});
    MoveMouse(tap);
    // Press and release go in one Send, so both fall within the same frame.
    Send({MouseButtonEvent{MouseButton::Left, true}, MouseButtonEvent{MouseButton::Left, false}});
    RunFrames(2);
    EXPECT_EQ(ColorAt(Foot(), {10, 30}), CLEAR);
    const Vec2 finger = ScreenPointOf(Foot(), {11, 30});
    Send({TouchEvent{0, TouchEvent::Phase::Down, finger}, TouchEvent{0, TouchEvent::Phase::Up, finger}});
    RunFrames(2);
    EXPECT_EQ(ColorAt(Foot(), {11, 30}), CLEAR);

    // Held, it paints in the next frame, as a step of its own.
    MoveMouse(tap);
    // Hold runs the frame of the press itself, in which nothing is painted yet.
    Hold(MouseButton::Left);
    EXPECT_EQ(ColorAt(Foot(), {10, 30}), CLEAR) << "in the frame of the press";
    RunFrames();
    EXPECT_EQ(ColorAt(Foot(), {10, 30}), red);
    Release(MouseButton::Left);
    // Undone through the history and not its button, so the pointer stays on the cell, as the next
    // check needs.
    History().Undo();
    EXPECT_EQ(ColorAt(Foot(), {10, 30}), CLEAR);

    // A stroke that starts where the last one ended waits until the pointer moves.
    Hold(MouseButton::Left);
    RunFrames(3);
    EXPECT_EQ(ColorAt(Foot(), {10, 30}), CLEAR);
    Release(MouseButton::Left);

    // A pointer held still paints its cell once.
    Stroke(Foot(), {{4, 41}, {4, 41}});
    EXPECT_TRUE(History().CanUndo());
    // The first stroke had painted this cell red already, so painting it again adds no step, and
    // this Undo takes back that stroke's last cell. Its cell (3, 40) stays red: a stroke is kept
    // as a step for each cell, not as one.
    History().Undo();
    EXPECT_EQ(ColorAt(Foot(), {4, 41}), CLEAR) << "one step for that cell, none for the still pointer";
    EXPECT_EQ(ColorAt(Foot(), {3, 40}), red);

    // The remove tool, through its button; the button of the tool in hand cannot be pressed.
    Click("Tools/Remove");
    EXPECT_FALSE(IsInteractable("Tools/Remove"));
    EXPECT_TRUE(IsInteractable("Tools/Paint"));
    Stroke(Foot(), {{3, 40}});
    EXPECT_EQ(ColorAt(Foot(), {3, 40}), CLEAR);

    // Painting is off while a popup is open. The question offers "NO", which is the same word in both languages.
    Click("Top/Save");
    EXPECT_THAT(ShownTexts(), Contains("NO"));
    EXPECT_THAT(ShownTexts(), Contains(Text("_SAVE")));
    // The remove tool is still in hand, so if the popup let this stroke through, the red cell
    // would be cleared.
    Stroke(Foot(), {{2, 40}});
    EXPECT_EQ(ColorAt(Foot(), {2, 40}), red);
}

TEST_F(SkinEditorTest, AQuickStrokePaintsEveryCellThatItCrosses) {
    OpenEditor();
    const Color colour = Picker().Selected();
    // Ten cells to the right in one frame, ten up in the next, and six on the slant.
    Stroke(Body(), {{2, 10}, {12, 10}, {12, 20}, {18, 26}});
    // The cells on the three legs: 11 to the right, 10 up and 6 on the slant. The later loops
    // start one further on, as each corner is already listed by the leg before.
    std::vector<Vec2Int> crossed;
    for (int x = 2; x <= 12; ++x) crossed.emplace_back(x, 10);
    for (int y = 11; y <= 20; ++y) crossed.emplace_back(12, y);
    for (int step = 1; step <= 6; ++step) crossed.emplace_back(12 + step, 20 + step);
    for (const Vec2Int cell : crossed) EXPECT_EQ(ColorAt(Body(), cell), colour) << cell.x << "," << cell.y;
    // This cell lies on the straight line from (2, 10) to (12, 20), so it would be painted if the
    // turn at (12, 10) were skipped.
    EXPECT_NE(ColorAt(Body(), {7, 15}), colour) << "a corner was cut";
}

TEST_F(SkinEditorTest, AFingerPaintsAsTheMouseDoes) {
    // Takes effect with the Launch below, which starts the game again as a phone.
    options.platform = PlatformKind::Phone;
    Launch();
    OpenEditor();
    ClickPalette({1, 2});
    const Color green = Picker().Selected();
    Stroke(Body(), {{1, 44}, {2, 44}});
    EXPECT_EQ(ColorAt(Body(), {2, 44}), green);
    Click("Tools/Fill");
    Stroke(Foot(), {{35, 47}});
    // The fill began at the opposite corner, so it has run round the figure through the clear
    // cells.
    EXPECT_EQ(ColorAt(Foot(), {0, 0}), green);
    Click("History/Undo");
    EXPECT_EQ(ColorAt(Foot(), {0, 0}), CLEAR);
    // One undo takes back the whole fill on the foot and leaves the earlier stroke on the body
    // alone.
    EXPECT_EQ(ColorAt(Body(), {2, 44}), green);
}

TEST_F(SkinEditorTest, PointsOnTheFarEdgesHitTheLastCells) {
    OpenEditor();
    const auto& collider = *Body().GetObject().GetComponent<SpriteEditorCollider>();
    const Vec2 corner = Body().GetObject().Position() + GRID_CORNER / ART_PIXELS_PER_UNIT;
    const Vec2 size = Vec2(36, 48) / ART_PIXELS_PER_UNIT;
    EXPECT_EQ(collider.CellAt(corner), Vec2Int(0, 0));
    // Plain division would give (36, 48) here, one past the end on both axes, so the cell has to
    // be held to the last one.
    EXPECT_EQ(collider.CellAt(corner + size), Vec2Int(35, 47));
    // Only x is on the far edge; half of the 48 rows gives 24.
    EXPECT_EQ(collider.CellAt(corner + size * Vec2(1, 0.5f)), Vec2Int(35, 24));

    const Rect palette = RectTransform::Of(*FindObject("Colours/Palette")).ScreenRect();
    Picker().SelectPoint(palette.max);
    EXPECT_EQ(Picker().SelectedCell(), Vec2Int(7, 10));
    // Five pixels outside the palette on both axes, which must give the nearest cell and not a
    // negative one.
    Picker().SelectPoint(palette.min - 5.0f);
    EXPECT_EQ(Picker().SelectedCell(), Vec2Int(0, 0));
}

TEST_F(SkinEditorTest, AFillIsOneStepAndTheHistoryGoesBothWays) {
    OpenEditor();
    EXPECT_FALSE(IsInteractable("History/Undo"));
    EXPECT_FALSE(IsInteractable("History/Redo"));
    ClickPalette({3, 7});
    const Color blue = Picker().Selected();
    Click("Tools/Fill");

    // Only lists the cells and paints nothing. It is asked for before the stroke, while they are
    // still clear, and then serves as the list of what the fill, its undo and its redo must
    // change.
    const std::vector<Vec2Int> background = Foot().FloodFill({0, 0}, CLEAR);
    // Of the part's 1728 cells.
    EXPECT_GT(background.size(), 1500u);
    EXPECT_EQ(background.front(), Vec2Int(0, 0));
    EXPECT_EQ(background[1], Vec2Int(1, 0)) << "right first";
    Stroke(Foot(), {{0, 0}});
    // ASSERT, so that a failed fill stops at the first wrong cell and does not report over a
    // thousand.
    for (const Vec2Int cell : background) ASSERT_EQ(ColorAt(Foot(), cell), blue);
    EXPECT_TRUE(IsInteractable("History/Undo"));

    // This corner is blue already from the fill, so filling it with blue changes nothing. The one
    // undo that follows must therefore take back the first fill.
    Stroke(Foot(), {{0, 47}});
    Click("History/Undo");
    for (const Vec2Int cell : background) ASSERT_EQ(ColorAt(Foot(), cell), CLEAR);
    EXPECT_FALSE(IsInteractable("History/Undo")) << "a fill of its own colour added no step";
    EXPECT_TRUE(IsInteractable("History/Redo"));
    Click("History/Redo");
    for (const Vec2Int cell : background) ASSERT_EQ(ColorAt(Foot(), cell), blue);

    // Leaves the fill waiting to be redone, so that the new edit has something to discard.
    Click("History/Undo");
    Click("Tools/Paint");
    Stroke(Body(), {{1, 1}});
    EXPECT_FALSE(IsInteractable("History/Redo")) << "a new edit leaves nothing to redo";
    // A click on the locked button must do nothing, so the foot stays clear.
    Click("History/Redo");
    EXPECT_EQ(ColorAt(Foot(), {0, 0}), CLEAR);
}

TEST_F(SkinEditorTest, ThePickToolTakesAColourOfThePicture) {
    OpenEditor();
    Click("Tools/Pick");
    const Color before = Picker().Selected();
    // A clear cell has no colour to take, so the one in hand is kept.
    Stroke(Body(), {{0, 0}});
    EXPECT_EQ(Picker().Selected(), before) << "a transparent cell";

    const Color offPalette{0.2f, 0.6f, 0.4f, 1};
    // Painted by a direct call, which leaves the pick tool in hand.
    Body().DoAction({5, 5}, offPalette, Mode::Paint);
    Stroke(Body(), {{5, 5}});
    EXPECT_TRUE(SkinColors::Equal(Picker().Selected(), offPalette));
    // A colour that the palette lacks sends the marked cell to (0, 0). It was at (0, 10) when the
    // editor opened, so this is a real change.
    EXPECT_EQ(Picker().SelectedCell(), Vec2Int(0, 0));

    const Color onPalette = AtlasReader::GetColorFromAtlas(Picker().PaletteTexture(), 4, 9);
    Body().DoAction({6, 6}, onPalette, Mode::Paint);
    Stroke(Body(), {{6, 6}});
    EXPECT_EQ(Picker().SelectedCell(), Vec2Int(4, 9));
}

TEST_F(SkinEditorTest, BothPartsStayClearOfThePanelsOnNarrowAndWideScreens) {
    for (const auto& [platform, size] :
         {std::pair(PlatformKind::Desktop, Vec2Int(960, 720)), std::pair(PlatformKind::Desktop, Vec2Int(1280, 720)),
          std::pair(PlatformKind::Phone, Vec2Int(1600, 720))}) {
        // Names the size in any failure below, as the checks are the same for all three.
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        // Platform and size must be set before Launch for the new start to use them.
        options.platform = platform;
        options.size = size;
        Launch();
        OpenEditor();
        const auto edge = [this](std::string_view panel) { return RectTransform::Of(*FindObject(panel)).ScreenRect(); };
        // The space between the four panels: right of the tools, above the history, left of the
        // colours and below the top bar.
        const Rect free{{edge("Safe/Tools").max.x, edge("Safe/History").max.y},
                        {edge("Safe/Colours").min.x, edge("Safe/Top").min.y}};
        for (SkinEditorVisual* part : {&Body(), &Foot()}) {
            // Two opposite corners are enough, as a part's grid is an upright rectangle.
            for (const Vec2Int corner : {Vec2Int(0, 0), Vec2Int(35, 47)}) {
                EXPECT_TRUE(free.Contains(ScreenPointOf(*part, corner))) << part->Suffix() << " " << corner.x;
            }
        }
        // Guards against parts that stay clear of the panels only by being tiny or close together:
        // they must lie more than a third of the free width apart.
        EXPECT_GT(Camera::Main()->WorldToScreen(Foot().GetObject().Position()).x -
                      Camera::Main()->WorldToScreen(Body().GetObject().Position()).x,
                  free.Size().x / 3)
            << "the board fills the free space";
        // The top right cell of the foot takes paint.
        Stroke(Foot(), {{35, 47}});
        EXPECT_EQ(ColorAt(Foot(), {35, 47}), Picker().Selected());
    }
}

TEST_F(SkinEditorTest, ZoomHasFiveStepsAndPansOnlyWhenZoomedIn) {
    OpenEditor();
    auto& zoom = *FindObject("Editor")->GetComponent<SkinEditorZoom>();
    const float wholeView = Camera::Main()->OrthographicSize();
    // At the whole view there is nothing to zoom out to, so the step stays at 0.
    Click("History/ZoomOut");
    EXPECT_EQ(zoom.CurrentStep(), 0);
    EXPECT_FALSE(FindObject("Safe/Pan")->IsActive());
    // One click more than there are steps: the fifth must stay at step 4. The view's size is
    // divided by 1 + step, so it goes to a half, a third, a quarter and a fifth.
    for (int step = 1; step <= 5; ++step) {
        Click("History/ZoomIn");
        EXPECT_EQ(zoom.CurrentStep(), std::min(step, 4));
        EXPECT_FLOAT_EQ(Camera::Main()->OrthographicSize(), wholeView / (1 + std::min(step, 4)));
    }
    EXPECT_TRUE(FindObject("Safe/Pan")->IsActive());
    // Painting still reaches the parts through the zoomed view.
    Stroke(Body(), {{18, 24}});
    EXPECT_EQ(ColorAt(Body(), {18, 24}), Picker().Selected());
}

TEST_F(SkinEditorTest, ALoadNeedsBothWholePartsOrChangesNothing) {
    Settings::SetInt("PlayerLang", static_cast<int>(Language::ENGLISH));
    OpenEditor();
    const SpritePtr part = Body().DefaultSkinToEdit()->Detached();
    // The default skin is clear at this cell, so red there tells a loaded body from an untouched
    // one. The change is made on a detached sprite, not on the default skin.
    part->texture->SetPixel(0, 0, {1, 0, 0, 1});
    ASSERT_TRUE(SkinExporter::ExportToInternal(*part, "ANN_body"));
    ASSERT_TRUE(SkinExporter::ExportToInternal(*part, "BOB_body"));
    ASSERT_TRUE(SkinExporter::ExportToInternal(*part, "CAT_body"));
    // A readable record with 5 colours where a part has 1728, so it is its length that must be
    // turned down.
    const SkinData tooSmall{"BOB_foot", std::vector<SerialColor>(5)};
    FileSystem::SaveBytes(DataDir(), "BOB_foot.QVSkin", Gzip(WriteRecord(tooSmall)));
    ASSERT_TRUE(SkinExporter::ExportToInternal(*Foot().DefaultSkinToEdit()->Detached(), "CAT_foot"));

    // Typed in small letters while the files are named in capitals, so the name has to be raised
    // before the lookup.
    for (const char* name : {"ann", "bob"}) {
        TypeInto("Top/LoadName", name);
        Click("Top/Load");
        Settle();
        EXPECT_THAT(ShownTexts(), Contains(Text("_CSKIN_LOAD_NOTFOUND"))) << name;
        // The body files of both are whole and hold the red cell. Were the body put on before the
        // foot is checked, this cell would be red.
        EXPECT_EQ(ColorAt(Body(), {0, 0}), CLEAR) << name;
        Answer("Positive");
    }
    // One message for the two failed loads: the missing file is logged this way, and the foot that
    // is too short is not.
    EXPECT_EQ(TakeLogged(LogLevel::Info, "Error importing skin: "), 1) << "ANN has no foot";

    TypeInto("Top/LoadName", "cat");
    Click("Top/Load");
    Settle();
    EXPECT_THAT(ShownTexts(), Contains(HasSubstr("CAT")));
    EXPECT_THAT(ShownTexts(), Contains(Text("_CSKIN_LOAD_FOUND")));
    EXPECT_EQ(ColorAt(Body(), {0, 0}), (Color{1, 0, 0, 1}));
    EXPECT_EQ(Editor().CustomSkin()->itemName, "CAT");
}

TEST_F(SkinEditorTest, ASaveThatFailsSaysSo) {
    OpenEditor();
    // A folder under the file's own name makes the write fail. SKIN is the name used when none is
    // typed.
    std::filesystem::create_directory(DataDir() / "SKIN_body.QVSkin");
    Click("Top/Save");
    Answer("Positive");
    ExpectError("Error exporting skin: ");
    EXPECT_THAT(ShownTexts(), Contains(Text("_CSKIN_SAVE_FAILED")));
    EXPECT_THAT(ShownTexts(), Not(Contains(Text("_CSKIN_SAVED"))));
    // The skin must not be listed when its files could not be written.
    EXPECT_TRUE(CustomSkinLoader::Instance->CustomSkins().empty());
    // Closes the message, as the export button is needed next.
    Answer("Positive");

    // A file where the gallery's folder should be.
    std::ofstream(DataDir() / "Duskar") << "in the way";
    Click("Top/Export");
    Answer("Positive");
    ExpectError("Permission not granted!");
    EXPECT_THAT(ShownTexts(), Contains(Text("_CSKIN_EXPORT_FAILED")));
    EXPECT_THAT(ShownTexts(), Not(Contains(Text("_CSKIN_EXPORTED"))));
}

TEST_F(SkinEditorTest, APaintedSkinIsSavedWornKeptAndExported) {
    EnterLobby();
    // The person on a podium is hidden while the player wears that character.
    const auto standing = [this](std::string_view podium) { return FindObject(podium)->Find("Person")->IsActive(); };
    ASSERT_EQ(PlayerSkinHandler::Instance->NpcSkinList().size(), 5u);
    EXPECT_FALSE(standing("Rowan Podium")) << "the player shows that character already";
    EXPECT_TRUE(standing("Bruna Podium"));

    // With nothing painted yet, the painter leads to the editor.
    UseStand("Painter");
    EXPECT_THAT(ShownTexts(), Contains(Text("_GOSKINEDITORCREATE")));
    Click("Positive");
    // Not OpenEditor, since the answer to the popup already loads the scene.
    ReachEditor();

    ClickPalette({5, 6});
    const Color paint = Picker().Selected();
    Stroke(Body(), {{1, 44}, {2, 44}, {3, 44}});
    ClickPalette({2, 9});
    const Color fill = Picker().Selected();
    Click("Tools/Fill");
    Stroke(Foot(), {{0, 47}});
    Click("History/Undo");
    EXPECT_EQ(ColorAt(Foot(), {0, 47}), CLEAR);
    Click("History/Redo");
    // The corner opposite to where the fill began, so the redo has brought back the whole fill and
    // not one cell.
    EXPECT_EQ(ColorAt(Foot(), {35, 0}), fill);

    TypeInto("Top/Name", "bob");
    Click("Top/Save");
    Answer("Positive");
    EXPECT_THAT(ShownTexts(), Contains(Text("_CSKIN_SAVED")));
    Answer("Positive");
    EXPECT_TRUE(std::filesystem::exists(DataDir() / "BOB_body.QVSkin"));
    EXPECT_TRUE(std::filesystem::exists(DataDir() / "BOB_foot.QVSkin"));

    // What is painted after the save does not reach the skin listed.
    Click("Tools/Paint");
    // Painted but not saved. The listed skin must have pixels of its own, so there this cell stays
    // clear while (3, 44) has the paint.
    Stroke(Body(), {{4, 44}});
    const auto& skins = CustomSkinLoader::Instance->CustomSkins();
    ASSERT_EQ(skins.size(), 1u);
    EXPECT_EQ(skins[0]->itemName, "BOB");
    EXPECT_EQ(skins[0]->entityBodySprite->Pixels().At(3, 44).ToColor(), paint);
    EXPECT_EQ(skins[0]->entityBodySprite->Pixels().At(4, 44).a, 0);

    Click("Top/Back");
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "SC_Lobby"; }));
    WaitForLevel();

    // The painter now lists the skin, and puts it on the character worn.
    UseStand("Painter");
    ASSERT_TRUE(IndividualShopUI::Instance->IsOpen());
    const auto buyLabel = [this] {
        return FindObject("IndividualShop/Layout/Frame/Content/Shown/Buy/Label")
            ->GetComponent<duskar::Text>()
            ->GetText();
    };
    EXPECT_EQ(buyLabel(), Text("_EQUIP")) << "on the window's first showing";
    // The saved skin is the only custom one and is expected first among the looks.
    Click(FindObject("IndividualShop/Layout/Frame/Content/Looks/Viewport/Items")->Children()[0]);
    RunSeconds(1);
    EXPECT_TRUE(IndividualShopUI::Instance->IsCustomSkinShown());
    EXPECT_THAT(ShownTexts(), Contains("BOB"));
    Click("Buy");
    RunSeconds(1);
    EXPECT_FALSE(IndividualShopUI::Instance->IsOpen());
    // The choice is stored as a flag and a place in the list of custom skins, here the first, and
    // so it can be found again after a relaunch.
    EXPECT_EQ(Settings::GetInt(PlayerEntityProfile::IS_CUSTOM_SKIN), 1);
    EXPECT_EQ(Settings::GetInt(PlayerEntityProfile::CUSTOM_SKIN_INDEX), 0);
    // Finds the hero's sprite afresh at each call, as the run and the relaunch below each bring up
    // a new scene.
    const auto worn = [] {
        return Hero().Find("Graphics/Figure/SPR_Body")->GetComponent<SpriteRenderer>()->GetSprite()->Pixels();
    };
    EXPECT_EQ(worn().At(3, 44).ToColor(), paint);
    // The custom skin is worn over the same character, so that character's podium stays empty.
    EXPECT_FALSE(standing("Rowan Podium"));

    StartRun();
    EXPECT_EQ(worn().At(3, 44).ToColor(), paint) << "in the run";

    // After this the skin can come only from the files and settings that were stored.
    Launch();
    EnterLobby();
    EXPECT_EQ(worn().At(3, 44).ToColor(), paint) << "after a relaunch";
    EXPECT_EQ(worn().At(4, 44).a, 0);

    // The painter's window leads to the editor too.
    UseStand("Painter");
    Click("SkinEditor");
    RunSeconds(1);
    EXPECT_THAT(ShownTexts(), Contains(Text("_GOSKINEDITOR")));
    Click("Positive");
    ReachEditor();
    // The editor has been opened anew, so the saved skin is loaded before it is exported.
    TypeInto("Top/LoadName", "bob");
    Click("Top/Load");
    Settle();
    Answer("Positive");
    Click("Top/Export");
    Answer("Positive");
    EXPECT_THAT(ShownTexts(), Contains(Text("_CSKIN_EXPORTED")));
    const std::optional<Bitmap> image = Bitmap::Load(DataDir() / "Duskar" / "BOB_body.png");
    ASSERT_TRUE(image);
    // The 36 by 48 cells are stretched to a square, each cell becoming 20 pixels wide and 15 high.
    EXPECT_EQ(image->Size(), Vec2Int(720, 720));
    // Cell (3, 44) covers x 60 to 79 and y 660 to 674, so (67, 667) is well inside it.
    EXPECT_EQ(image->At(3 * 20 + 7, 44 * 15 + 7).ToColor(), paint);
    EXPECT_TRUE(std::filesystem::exists(DataDir() / "Duskar" / "BOB_foot.png"));
}

TEST_F(SkinEditorTest, ThePaletteToolSortsEachRampFromDarkToLight) {
    OpenEditor();
    const auto tool = Spawn("{components: {PaletteOrganizer: {paletteTexture: ui/palette}}}");
    tool->GetComponent<PaletteOrganizer>()->OrganizeColorsOfPalette();
    const std::optional<Bitmap> written = Bitmap::Load(DataDir() / "palette.png");
    ASSERT_TRUE(written);
    ASSERT_EQ(written->Size(), Vec2Int(8, 11));
    std::vector<uint32_t> before, after;
    // Packs a pixel into one number, so that whole pictures can be compared as lists. Red is
    // widened before its shift, as a value of 128 or more moved up by 24 bits would not fit a
    // signed int.
    const auto key = [](Pixel p) { return uint32_t(p.r) << 24 | p.g << 16 | p.b << 8 | p.a; };
    const Bitmap palette = Atlas::GetSprite("ui/palette")->Pixels();
    for (const Pixel p : palette.Pixels()) before.push_back(key(p));
    for (const Pixel p : written->Pixels()) after.push_back(key(p));
    // Duplicates count too, so no colour may be lost, added or repeated in place of another.
    EXPECT_THAT(after, testing::UnorderedElementsAreArray(before)) << "the same colours, moved";
    EXPECT_NE(after, before) << "in ramps of one hue";
    const auto brightness = [](Pixel p) { return p.r + p.g + p.b; };
    for (int row = 0; row < 11; ++row) {
        // Each cell is compared with its left neighbour in the same row, so x starts at 1. Equal
        // brightness is allowed, and nothing is asked between rows.
        for (int x = 1; x < 8; ++x) EXPECT_LE(brightness(written->At(x - 1, row)), brightness(written->At(x, row)));
    }
}

}  // namespace
}  // namespace duskar
