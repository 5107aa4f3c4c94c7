/*
 * Checks small widgets one at a time on objects spawned from short descriptions: the menu button,
 * the scrambled text, the glyph label and the canvas scale adjuster. The button tests share
 * SpawnMenuButton and read the result from events, sounds and the look of its parts. Frames are
 * run between an action and its check, as the widgets do their work over frames; the scale
 * adjuster is instead called directly with a size.
 */
#include <set>

#include "framework/audio/audio_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text/text.h"
#include "platform/ui/ui.h"
#include "screens/widgets/canvas_scale_adjuster.h"
#include "screens/widgets/glitch_text_effect.h"
#include "screens/widgets/glyph_text_applyer.h"
#include "screens/widgets/new_button_base.h"
#include "support/game/interface_test.h"

namespace duskar {
namespace {

class WidgetsTest : public InterfaceTest {
protected:
    Ref<NewButtonBase> SpawnMenuButton() {
        const auto canvas = Spawn("{components: {Canvas: {}}, children: [{use: templates/ui/menu_button}]}");
        RunFrames();
        return canvas->GetComponentInChildren<NewButtonBase>();
    }

    // An action may have several clips, so one that has an audio source is enough. The answer does
    // not tell how often or when it was played.
    static bool IsHeard(ActionType action) {
        return std::ranges::any_of(AudioManager::GetAudioClips(action), [](const AudioClip* clip) {
            return static_cast<bool>(AudioManager::Instance->GetAudioSourceByClip(clip));
        });
    }
};

TEST_F(WidgetsTest, OnlyAnInteractableButtonAnswersThePointer) {
    const auto button = SpawnMenuButton();
    std::string heard;
    button->OnEnterAction.Subscribe(button.Get(), [&] { heard += "enter "; });
    button->OnClick.Subscribe(button.Get(), [&] { heard += "click "; });
    button->OnExitAction.Subscribe(button.Get(), [&] { heard += "exit "; });

    // The button that must stay silent goes first: sources left from the round with sounds could
    // still be found by IsHeard.
    for (const bool interactable : {false, true}) {
        heard.clear();
        button->SetInteractable(interactable);
        Click(&button->GetObject());
        EXPECT_EQ(IsHeard(ActionType::Highlight), interactable);
        EXPECT_EQ(IsHeard(ActionType::ClickUI), interactable);
        MoveMouse({1, 1});
        // Leaving is reported even when the button is not interactable, while entering and
        // clicking are not.
        EXPECT_EQ(heard, interactable ? "enter click exit " : "exit ");
    }
}

TEST_F(WidgetsTest, ASelectedButtonShowsItEvenWhilePaused) {
    Time::SetScale(0);
    const auto button = SpawnMenuButton();
    const auto label = button->GetObject().Find("Label");
    for (const bool selected : {true, false}) {
        UI::Select(selected ? &button->GetObject() : nullptr);
        Settle();
        EXPECT_FLOAT_EQ(label->LocalScale().x, selected ? 1.2f : 1);
        EXPECT_EQ(label->GetComponent<Text>()->GetColor() != Color::White(), selected);
        EXPECT_EQ(button->GetObject().Find("Mark")->GetComponent<Image>()->IsEnabled(), selected);
    }
}

TEST_F(WidgetsTest, TheScramblerKeepsTheLengthAndRunsOnRealTime) {
    Time::SetScale(0);
    // The word has 10 characters but 11 bytes in UTF-8, so the pattern of exactly 10 below shows
    // that characters are counted.
    const auto object = Spawn("components: {Text: {}, GlitchTextEffect: {textInside: Contraseña}}");
    object->GetComponent<GlitchTextEffect>()->ToggleIsActive(true).ApplyGlitchEffect();
    std::set<std::string> seen;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        seen.insert(object->GetComponent<Text>()->GetText());
    }
    // Between 15 and 21 different texts in 60 frames means a change about every three or four
    // frames, though the game's time stands still.
    EXPECT_THAT(seen, testing::SizeIs(testing::AllOf(testing::Ge(15u), testing::Le(21u))));
    EXPECT_THAT(seen, testing::Each(testing::MatchesRegex("[!-~]{10}")));
}

TEST_F(WidgetsTest, AGlyphTextApplyerLeavesItsLabelAlone) {
    const auto object = Spawn(R"(
        components: {Canvas: {}, GlyphTextApplyer: {textToApply: "<glyph \"Interact\">", text: ./Label}}
        children: [{name: Label, components: {Text: {text: Use}}}]
    )");
    // A few frames give the component time to touch its label, which must still read Use
    // afterwards.
    RunFrames(3);
    const Ref<GlyphTextApplyer> applyer = object->GetComponent<GlyphTextApplyer>();
    EXPECT_EQ(applyer->TextToApply(), "<glyph \"Interact\">");
    EXPECT_EQ(applyer->GetText(), object->Find("Label")->GetComponent<Text>());
    EXPECT_EQ(applyer->GetText()->GetText(), "Use");
}

TEST_F(WidgetsTest, TheScaleAdjusterMatchesTheTighterSide) {
    for (const bool invert : {false, true}) {
        // Doubled braces come out of fmt::format as single ones; the lone pair takes the value of
        // invert.
        const auto canvas = Spawn(fmt::format(
            "components: {{Canvas: {{}}, CanvasScaler: {{}}, CanvasScaleAdjuster: {{invert: {}}}}}", invert));
        for (const auto& [width, matchesHeight] : {std::pair{960.0f, false}, {1280, true}, {1600, true}}) {
            canvas->GetComponent<CanvasScaleAdjuster>()->UpdateScaler(width, 720);
            // Inverting swaps the two sides: 960 by 720 gives 0 as it is and 1 inverted, 1280 by
            // 720 gives 1 and then 0.
            EXPECT_EQ(canvas->GetComponent<CanvasScaler>()->MatchWidthOrHeight(), matchesHeight != invert ? 1 : 0)
                << width;
        }
    }
}

}  // namespace
}  // namespace duskar
