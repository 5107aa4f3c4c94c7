/*
 * Checks the HUD in the arena: the status bars, the controls of each platform, the red of the
 * vignette, the enemy markers and the badges. The tests act on the player's components or raise a
 * game event, let frames run where something is animated, and then read texts, colours and active
 * flags from objects found by path. All paths start at the HUD's root, and the parts asked for
 * with IsShown lie under its safe area.
 */
#include "dungeon/flow/game_manager.h"
#include "dungeon/flow/phase_name_manager.h"
#include "entities/player/player_input.h"
#include "entities/player/player_mana_system.h"
#include "framework/ui_toolkit/popup/message_popup_ui_base.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text/text.h"
#include "progression/record/player_loaded_manager.h"
#include "screens/boss/boss_presentation.h"
#include "support/game/arena_test.h"

namespace duskar {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

class HudTest : public ArenaTest {
protected:
    static Ref<Object> Part(const std::string& path) { return Scenes::FindPath("Gameplay/HUD/" + path); }
    static bool IsShown(const std::string& name) { return Part("Safe/" + name)->IsActive(); }
    static float AlphaOf(const std::string& path) { return Part(path)->GetComponent<Image>()->GetColor().a; }

    /// How often the vignette lights up in that time.
    int CountPulses(float seconds) {
        // Counts the changes from dark to lit, not the lit frames, so a slow fade is one pulse. A
        // vignette that is already lit in the first frame counts too, as wasLit starts out false.
        int pulses = 0;
        bool wasLit = false;
        for (int frame = 0; static_cast<float>(frame) * FRAME_SECONDS < seconds; ++frame) {
            RunFrames();
            const bool isLit = AlphaOf("Vignette") > 0.3f;
            if (isLit && !wasLit) ++pulses;
            wasLit = isLit;
        }
        return pulses;
    }
};

TEST_F(HudTest, TheBarsFollowThePlayer) {
    EXPECT_THAT(ShownTexts(), IsSupersetOf({"50 / 50", "20 / 20", "120 / 120"}));
    // The shield takes the first 20 and the health the other 25, which leaves 0 of 20 and 25 of
    // 50.
    PlayerPart<HealthSystem>()->Damage(20 + 25, {});
    PlayerPart<PlayerManaSystem>()->UseMana(20);
    EXPECT_THAT(ShownTexts(), IsSupersetOf({"25 / 50", "0 / 20", "100 / 120"}));
    EXPECT_EQ(Part("Safe/Status/Health/Fill")->GetComponent<Image>()->FillAmount(), 0.5f);

    PlayerPart<HealthSystem>()->AddShield(3);
    // With a maximum of zero the fill must still be a plain 0, and not the result of dividing zero
    // by zero.
    PlayerPart<PlayerManaSystem>()->SetMaxMana(0);
    EXPECT_THAT(ShownTexts(), IsSupersetOf({"3 / 20", "0 / 0"}));
    EXPECT_EQ(Part("Safe/Status/Mana/Fill")->GetComponent<Image>()->FillAmount(), 0);
}

TEST_F(HudTest, EachPlatformShowsItsOwnControlsExceptUnderAWindow) {
    for (const bool phone : {false, true}) {
        if (phone) RelaunchAsPhone();
        // Neither set of controls shows while a message is open, and the platform's own set must
        // return once it is closed.
        const auto expectControls = [](bool hints, bool touch) {
            EXPECT_EQ(IsShown("KeyHints"), hints);
            EXPECT_EQ(IsShown("Joystick"), touch);
            EXPECT_EQ(IsShown("ShootButton"), touch);
            EXPECT_FALSE(IsShown("InteractButton"));
            // The arena's player carries one weapon, so there is nothing to swap.
            EXPECT_FALSE(IsShown("SwapButton"));
        };
        expectControls(!phone, phone);

        Varnis::MessagePopupUIBase::Instance->ShowMessage({.header = "Hello", .positive = "OK"});
        RunSeconds(1);
        expectControls(false, false);

        // Each platform closes the message with its own key.
        Press(phone ? Key::Back : Key::Escape);
        RunSeconds(1);
        expectControls(!phone, phone);
    }
}

TEST_F(HudTest, TheKeyHintsPictureTheDeviceInUse) {
    const auto glyph = [] { return Part("Safe/KeyHints/Move/Glyph")->GetComponent<Image>()->GetSprite()->name; };
    EXPECT_EQ(glyph(), "glyphs/keys_move");
    PushStick({1, 0});
    RunFrames();
    EXPECT_EQ(glyph(), "glyphs/pad_stick");
    // The stick goes back to its centre before the key is pressed, so that the keyboard is the
    // last device to give input.
    PushStick({0, 0});
    Press(Key::D);
    RunFrames();
    EXPECT_EQ(glyph(), "glyphs/keys_move");
}

TEST_F(HudTest, TheVignettePulsesOnceForAHitAndBeatsWhileThePlayerIsLow) {
    const auto health = PlayerPart<HealthSystem>();
    // The health is low already, but the hit of 1 goes to the shield, 20 to 19, so there is one
    // pulse for the hit and no beating.
    health->SetHealth(5);
    health->Damage(1, {});
    EXPECT_EQ(CountPulses(3), 1) << "the shield still stands";

    // This uses up the 19 left of the shield, and the next hit of 1 reaches the health, 5 to 4.
    // From there the vignette goes on beating without further hits.
    health->Damage(19, {});
    RunSeconds(0.7f);
    health->Damage(1, {});
    EXPECT_EQ(CountPulses(5.5f), 3);

    health->Heal(99);
    EXPECT_EQ(CountPulses(3), 0);

    // A potion's heal while invulnerable keeps the vignette lit for as long as that state lasts.
    // Two seconds are more than a single pulse needs, so the light seen then is a lasting one.
    health->SetInvulnerable(true);
    health->Heal(1, HealSource::Potion);
    RunSeconds(2);
    EXPECT_GT(AlphaOf("Vignette"), 0.3f);
    health->SetInvulnerable(false);
    RunSeconds(1);
    EXPECT_EQ(AlphaOf("Vignette"), 0);
}

TEST_F(HudTest, AnEnemyOutOfViewIsMarkedAtTheEdgeWithItsDistance) {
    // The distance is cut to whole units, so 17.9 must read "17m" and not "18m".
    Object& enemy = SpawnTarget({.position = {17.9f, 0}})->GetObject();
    const auto marker = Spawn("use: templates/hud/enemy_indicator", {.parent = &enemy})->Find("Container/Marker");
    RunFrames(2);
    EXPECT_THAT(ShownTexts(), Contains("17m"));
    const Rect rect = RectTransform::Of(*marker).ScreenRect();
    // Even the marker's left side lies in the last tenth of the screen, and the next check keeps
    // its right side from leaving it.
    EXPECT_GT(rect.min.x, 0.9f * static_cast<float>(Screen::Width()));
    EXPECT_LE(rect.max.x, static_cast<float>(Screen::Width()));

    enemy.SetPosition({3, 0});
    RunFrames(2);
    EXPECT_FALSE(marker->IsActive());
}

TEST_F(HudTest, AMarkerAtTheStatusPanelIsDrawnOverIt) {
    Object& enemy = SpawnTarget({.position = {-9, 9}})->GetObject();
    const auto marker = Spawn("use: templates/hud/enemy_indicator", {.parent = &enemy})->Find("Container/Marker");
    RunFrames(2);
    // The overlap is checked first, as the draw order only matters where the two share pixels.
    EXPECT_TRUE(RectTransform::Of(*marker).ScreenRect().Overlaps(RectTransform::Of(*Part("Safe/Status")).ScreenRect()));
    // The order is that of the canvas an object lies in, found by going up its parents.
    const auto order = [](const Object& object) { return object.GetComponentInParent<Canvas>()->DrawOrder(); };
    EXPECT_GT(order(*marker), order(*Part("Safe/Status")));
    EXPECT_GT(order(*marker), order(*Scenes::FindPath("Gameplay/Minimap/Safe Area/Frame")));
    EXPECT_LT(order(*marker), order(BossPresentation::Instance->GetObject()));
    enemy.SetActive(false);
}

TEST_F(HudTest, TheBadgesShowHardModeAndTheTotem) {
    EXPECT_FALSE(IsShown("Status/Totem"));
    // Outside hard mode the end of the phase's name must bring up no badge.
    PhaseNameManager::Instance->OnPhaseNameFinished.Raise();
    RunSeconds(1);
    EXPECT_EQ(AlphaOf("HardModeBadge"), 0);

    // The totem and hard mode are both set before the arena is loaded, and the HUD is checked
    // after that load.
    PlayerLoadedManager::Instance->GetPlayerData().SetHasTotem(true);
    GameManager::HardModeActive = true;
    LoadArena();
    EXPECT_TRUE(IsShown("Status/Totem"));
    // The large badge shows after the first banner and then moves onto the small one. After the
    // second banner it stays dark, while the small one remains lit.
    for (const bool isFirstBanner : {true, false}) {
        PhaseNameManager::Instance->OnPhaseNameFinished.Raise();
        RunSeconds(1);
        EXPECT_EQ(AlphaOf("HardModeBadge"), isFirstBanner ? 1 : 0);
        RunSeconds(6);
        EXPECT_EQ(AlphaOf("Safe/Status/HardModeMini"), 1);
        EXPECT_LT(Distance(Part("HardModeBadge")->Position(), Part("Safe/Status/HardModeMini")->Position()), 1);
    }
}

}  // namespace
}  // namespace duskar
