/*
 * Opens chests and a pedestal in the arena and looks at what they leave on the floor. Some tests
 * act as the player would, with keys and clicks, and must then wait until the player has looked
 * round before the next press reaches a new target. Others call the chest directly to open many in
 * a row, sweeping the floor between them. The gift depends on the player's shield, health, mana
 * and weapon slots, so the tests set these first.
 */
#include "dungeon/flow/game_manager.h"
#include "dungeon/loot/potion_so.h"
#include "dungeon/loot_test.h"
#include "dungeon/pickups/interactable_chest.h"
#include "dungeon/pickups/interactable_pedestal.h"
#include "dungeon/pickups/interactable_potion.h"
#include "framework/ui_toolkit/popup/message_popup_ui_base.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/widgets/button.h"

namespace duskar {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

class ChestTest : public LootTest {
protected:
    static constexpr Vec2 JUST_AHEAD{0, 0.7f};

    /// Opens a new chest, and names what it held.
    std::string OpenChest() {
        // Whatever lies on the floor afterwards must have come from this chest.
        SweepFloor();
        const Ref<Object> chest = Spawn("{use: templates/props/chest, position: [7, 3]}");
        RunFrames();
        chest->GetComponent<InteractableChest>()->OnSelected(*GetPlayer());
        chest->Destroy();
        if (Lying<InteractablePotion>().empty()) return Lying<InteractableWeapon>().size() == 1 ? "Weapon" : "nothing";
        return std::string(EnumName(Lying<InteractablePotion>().front()->GetPotionSO()->PotionType()));
    }
};

TEST_F(ChestTest, OpensOnceAndItsGiftIsWithinReach) {
    // The phase has to be set before the arena is loaded; the jungle pictures below follow from
    // it.
    arenaPhase = DungeonPhase::Phase_3;
    LoadArena();
    const Ref<Object> chest = Place("templates/props/chest", JUST_AHEAD);
    const Ref<SpriteRenderer> picture = chest->Find("Sprite")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(picture->GetSprite()->name, "pickups/chest_jungle");

    Press(Key::E);
    // Gives the player time to notice the weapon, so that the next E takes it instead of trying
    // the chest.
    RunSeconds(LOOK_SECONDS);
    EXPECT_EQ(picture->GetSprite()->name, "pickups/chest_jungle_open");
    EXPECT_FALSE(chest->Find("Prompt")->IsActive());
    const WeaponObjectPtr gift = Lying<InteractableWeapon>().at(0)->GetWeaponObject();

    Press(Key::E);
    // Goes straight to the opened chest, whatever the player is facing. It must not lay down a
    // second weapon or be counted again.
    chest->GetComponent<InteractableChest>()->OnSelected(*GetPlayer());
    EXPECT_EQ(Hands().GetWeaponObject(), gift);
    EXPECT_THAT(Lying<InteractableWeapon>(), IsEmpty());
    EXPECT_EQ(CountOf("Chest_Opened"), 1);
}

TEST_F(ChestTest, HoldsWhatThePlayerNeedsMost) {
    Health().SetShield(0);
    int weapons = 0;
    // Even with no shield at all, a free slot brings a weapon three times in four, 150 of 200; a
    // margin of 20 is more than three standard deviations.
    for (int i = 0; i < 200; ++i) weapons += OpenChest() == "Weapon";
    EXPECT_NEAR(weapons, 150, 20) << "for a player with a free slot";

    // The bow fills the free slot, and from here on the gift depends only on what the player
    // lacks.
    Hands().EquipWeapon(Weapon("ranged/bow"), true);
    ASSERT_EQ((std::array{Health().MaxShield(), Health().MaxHealth(), Mana().MaxMana()}), (std::array{20, 50, 120}));
    // The first need in this order decides. Shield counts at half or less (10 of 20), even before
    // a health of 1; then health at half or less (25 of 50); then mana at 60 percent or less (72
    // of 120). One point more of each leaves a weapon.
    for (const auto& [shield, health, mana, gift] :
         {std::tuple{10, 1, 0, "Shield"}, {11, 25, 0, "Health"}, {11, 26, 72, "Energy"}, {11, 26, 73, "Weapon"}}) {
        Health().SetShield(shield);
        Health().SetHealth(health);
        // Mana can only be spent or added here, so it is emptied first to reach an exact amount.
        Mana().UseMana(Mana().Mana());
        Mana().AddMana(mana);
        EXPECT_EQ(OpenChest(), gift);
    }
}

TEST_F(ChestTest, TheLastHardChestsHoldNoCommonWeapons) {
    GameManager::HardModeActive = true;
    arenaPhase = DungeonPhase::Phase_5;
    LoadArena();
    RunSeconds(1);
    for (int i = 0; i < 80; ++i) {
        ASSERT_EQ(OpenChest(), "Weapon");
        ASSERT_NE(Lying<InteractableWeapon>().front()->GetWeaponObject()->GetWeaponRarityType(),
                  WeaponRarityType::Common);
    }
}

TEST_F(ChestTest, ThePedestalAsksUntilItHasGivenItsWeapon) {
    const Varnis::MessagePopupUIBase& popup = *Varnis::MessagePopupUIBase::Instance;
    const Ref<Object> pedestal = Place("templates/props/pedestal", JUST_AHEAD);
    const Ref<SpriteRenderer> shown = pedestal->Find("Hover/Weapon")->GetComponent<SpriteRenderer>();
    const SpritePtr first = shown->GetSprite();
    RunSeconds(1);
    // The pedestal keeps changing the weapon it shows while it waits.
    EXPECT_NE(shown->GetSprite(), first);

    // The south button both interacts and submits.
    Press(PadButton::South);
    RunSeconds(1);
    // Had the press that opened the popup also answered it, the text would be gone by now.
    ASSERT_THAT(ShownTexts(), Contains("Mystery weapon"));
    Click(&popup.negative.button->GetObject());
    RunSeconds(1);
    EXPECT_FALSE(popup.IsShown());
    EXPECT_THAT(Lying<InteractableWeapon>(), IsEmpty());

    Press(Key::E);
    RunSeconds(1);
    Click(&popup.positive.button->GetObject());
    RunSeconds(1);
    // Agreeing is not enough: the weapon comes only after the ad has been watched.
    EXPECT_THAT(Lying<InteractableWeapon>(), IsEmpty());
    WatchAd();
    RunSeconds(LOOK_SECONDS);
    ASSERT_THAT(Lying<InteractableWeapon>(), SizeIs(1));
    EXPECT_FALSE(shown->GetObject().IsActive());

    Press(Key::E);
    // The gift went into the second slot, so the hands now hold two weapons.
    EXPECT_TRUE(Hands().HasInactiveWeapon());
    RunSeconds(LOOK_SECONDS);
    // With the weapon gone from the floor, this press could reach only the pedestal, which must no
    // longer ask.
    Press(Key::E);
    EXPECT_FALSE(popup.IsShown());
}

}  // namespace
}  // namespace duskar
