/*
 * Plays tweeners built from YAML text and checks where they stand at chosen moments. The presets
 * are linear and last one second, so an expected value is simply the share of the second that has
 * passed. One tweener class runs a list of steps and the other a single preset; both are spawned
 * on an object of their own, shown, and read after the clock has run on.
 */
#include "framework/ui_toolkit/tweeners/better_tweener_ui.h"
#include "framework/ui_toolkit/tweeners/preset_tweener_so.h"
#include "framework/ui_toolkit/tweeners/tweener_preset_manager.h"
#include "framework/ui_toolkit/tweeners/tweener_ui.h"
#include "platform/ui/canvas_group.h"
#include "support/game/interface_test.h"

namespace duskar::Varnis {
namespace {

// A one-second tween from 0 to 1 covers this much in 50 milliseconds, which leaves room for a few
// frames of rounding.
constexpr float NEAR = 0.05f;

class TweenerTest : public InterfaceTest {
protected:
    /// A linear preset of one second.
    static std::string Preset(std::string_view type, std::string_view rest) {
        // Doubled braces come out as single ones. The rest goes inside the same mapping, so it can
        // hold several keys parted by commas, such as "from: 5, to: 1".
        return fmt::format(
            "presetTweener: {{animationType: {}, easeType: Linear, duration: 1, startPositionOffset: true, {}}}", type,
            rest);
    }

    Ref<BetterTweenerUI> SpawnSteps(std::vector<std::string> steps) {
        // The separator closes one step's mapping and opens the next: steps a and b become [{a},
        // {b}]. An empty vector would give [{}], which is one step without a preset.
        const auto yaml =
            fmt::format("components: {{BetterTweenerUI: {{animationDataList: [{{{}}}]}}}}", fmt::join(steps, "}, {"));
        return Spawn(yaml)->GetComponent<BetterTweenerUI>();
    }

    Ref<TweenerUI> SpawnSingle(const std::string& preset) {
        return Spawn(fmt::format("components: {{TweenerUI: {{{}}}}}", preset))->GetComponent<TweenerUI>();
    }

    static float X(const Ref<TweenerUIBase>& tweener) { return tweener->GetObject().LocalPosition().x; }
};

TEST_F(TweenerTest, StepsShowInTurnAndHideTogetherEvenWhilePaused) {
    // With game time stopped, any movement below shows that this tweener runs on unscaled time.
    Time::SetScale(0);
    const auto tweener = SpawnSteps({Preset("MoveLocalX", "to: 1"), Preset("Fade", "to: 1")});
    const auto alpha = [&] { return tweener->GetComponent<CanvasGroup>()->Alpha(); };

    bool shown = false;
    tweener->Show().OnComplete([&] { shown = true; });
    // The move takes the first second and the fade the next one, so after 1.5 seconds x has
    // arrived and alpha is half way. At 2.1 seconds both are over and the callback has run.
    RunSeconds(1.5f);
    EXPECT_EQ(X(tweener), 1);
    EXPECT_NEAR(alpha(), 0.5f, NEAR);
    EXPECT_FALSE(shown);
    RunSeconds(0.6f);
    EXPECT_TRUE(shown);

    // Hiding runs both steps backwards side by side: after 0.75 seconds each has a quarter left.
    // Hidden in turn, one of them would still be at 1. The object goes inactive once the second is
    // over.
    tweener->Disable();
    RunSeconds(0.75f);
    EXPECT_NEAR(X(tweener), 0.25f, NEAR);
    EXPECT_NEAR(alpha(), 0.25f, NEAR);
    RunSeconds(0.3f);
    EXPECT_FALSE(tweener->GetObject().IsActive());
}

TEST_F(TweenerTest, EachTypeMovesItsOwnValue) {
    using Read = float (*)(Object&);
    // Sums and products catch a type that also moves the other axis. ScaleX to 460 gives 460 * 1,
    // while scaling both axes would give 460 * 460.
    const std::pair<const char*, Read> cases[] = {
        {"MoveTransform", [](Object& o) { return o.LocalPosition().y; }},
        {"MoveLocalY", [](Object& o) { return o.LocalPosition().y + o.LocalPosition().x; }},
        {"Scale", [](Object& o) { return o.LocalScale().y; }},
        {"ScaleX", [](Object& o) { return o.LocalScale().x * o.LocalScale().y; }},
        {"ScaleY", [](Object& o) { return o.LocalScale().x * o.LocalScale().y; }},
        {"Size", [](Object& o) { return RectTransform::Of(o).SizeDelta().y; }},
        {"Rotation", [](Object& o) { return o.LocalRotation(); }},
    };
    for (const auto& [type, read] : cases) {
        const auto tweener = SpawnSteps({Preset(type, "from: 100, to: 820")});
        tweener->Show();
        RunSeconds(0.5f);
        // Half way from 100 to 820 is 460. The values move 720 a second, so 15 allows for about a
        // fiftieth of a second.
        EXPECT_NEAR(read(tweener->GetObject()), 460, 15) << type;
    }

    // Here "to" is a distance and not a goal: x swings from 5 to 5 + 1, then to 5 - 1, then home,
    // one second for each leg.
    const auto shake = SpawnSteps({Preset("MoveUnits", "from: 5, to: 1")});
    shake->Show();
    for (const float x : {6.0f, 4.0f, 5.0f}) {
        RunSeconds(1);
        EXPECT_NEAR(X(shake), x, NEAR);
    }
}

TEST_F(TweenerTest, AHideWithACallbackStaysSwappedUnlessItIsCutShort) {
    const auto tweener = SpawnSteps({Preset("MoveLocalX", "to: 1")});
    int hides = 0;
    // Plays a whole show and tells its direction by where x comes to rest: 1 if forwards, 0 if
    // swapped.
    const auto endOfShow = [&] {
        tweener->Show();
        RunSeconds(1.1f);
        return X(tweener);
    };

    // Both of these hides are cut short by the Show() in endOfShow after half a second. That drops
    // their callbacks and undoes the swap, also where SwapDirection() was called by hand.
    tweener->Disable([&] { ++hides; });
    RunSeconds(0.5f);
    EXPECT_EQ(endOfShow(), 1);
    tweener->Disable([&] { ++hides; }).SwapDirection();
    RunSeconds(0.5f);
    EXPECT_EQ(endOfShow(), 1);
    EXPECT_EQ(hides, 0);

    // Left to finish, the hide calls back once and the direction stays swapped, so the next show
    // ends at 0.
    tweener->Disable([&] { ++hides; });
    RunSeconds(1.1f);
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(endOfShow(), 0);
}

TEST_F(TweenerTest, ACallbackReplacesTheNextTweenerAndAnEndlessStepNeverCallsBack) {
    const auto first = SpawnSteps({Preset("Fade", "to: 1")});
    const auto next = SpawnSteps({Preset("MoveLocalX", "to: 1, loop: true, pingpong: true")});
    first->SetActivateTweenerUIOnComplete(next);

    // Even an empty callback takes the place of the tweener set above. It counts for this one
    // show, as the next Show() without a callback does start that tweener.
    first->Show().OnComplete([] {});
    RunSeconds(1.5f);
    EXPECT_FALSE(next->IsPlaying());

    first->Show();
    RunSeconds(1.1f);
    // Set while the endless step is already playing, about 0.1 seconds in. After 1.65 more it is
    // at 1.75: out to 1 in the first second, then back by 0.75 to 0.25.
    next->OnComplete([] { ADD_FAILURE(); });
    RunSeconds(1.65f);
    EXPECT_NEAR(X(next), 0.25f, NEAR);
}

TEST_F(TweenerTest, TheSingleTweenerRunsOnScaledTimeOrAtOnce) {
    const auto slide = SpawnSingle(Preset("MoveLocalX", "to: 1"));
    Time::SetScale(0.5f);
    slide->Show();
    RunSeconds(1);
    // At half speed a real second brings x to 0.5. A tween that simply ran on through the reset
    // would stand at 1 a second later.
    slide->ForceReset();
    RunSeconds(1);
    EXPECT_NEAR(X(slide), 0.5f, NEAR);

    // The value jumps within the call, before any frame has run, whereas the object's deactivation
    // is looked for two frames later.
    slide->Instant().Disable();
    EXPECT_EQ(X(slide), 0);
    RunFrames(2);
    EXPECT_FALSE(slide->GetObject().IsActive());

    // Half way to 720 degrees is 360, a full turn, which DeltaAngle counts as no distance from 0.
    const auto spin = SpawnSingle(Preset("Rotation", "to: [0, 0, 720]"));
    spin->Show();
    RunSeconds(0.5f);
    EXPECT_NEAR(DeltaAngle(0, spin->GetObject().LocalRotation()), 0, NEAR);
}

TEST_F(TweenerTest, PresetsAreFoundByTheirExactName) {
    // Addresses are compared, so the manager must hand out the loaded record itself and not a
    // copy. A name that differs in case finds nothing.
    EXPECT_EQ(TweenerPresetManager::GetPresetTweenerSOByName("ScaleElasticOut"),
              &Assets::Load<PresetTweenerSO>("records/tweens/ScaleElasticOut"));
    EXPECT_EQ(TweenerPresetManager::GetPresetTweenerSOByName("scaleelasticout"), nullptr);
}

}  // namespace
}  // namespace duskar::Varnis
