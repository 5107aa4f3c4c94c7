/*
 * Checks the pop-up that compares a weapon on the lobby's floor with the one in the hero's hand.
 * Lay puts a weapon down from its record; the pop-up then rises either because the hero walks up
 * to it or because a test calls Compare itself. Its state moves between Hidden, Visible and
 * Hiding, and a second of game time is given for each slide before the rows are read. The rows are
 * found by name under the pop-up.
 */
#include "screens/hud/weapon_comparator.h"

#include "dungeon/pickups/interactable_weapon.h"
#include "entities/weapons/player_gun_behaviour.h"
#include "entities/weapons/weapon_base_so.h"
#include "framework/pools/pool_manager.h"
#include "platform/assets/assets.h"
#include "platform/ui/rect_transform.h"
#include "progression/book/book_stat.h"
#include "support/game/run_test.h"

namespace duskar {
namespace {

using State = WeaponComparator::PopUpState;

class WeaponComparatorTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        EnterLobby();
    }

    /// A weapon lying on the lobby's floor, a few steps from where the player starts.
    Ref<InteractableWeapon> Lay(std::string_view path, Vec2 place) {
        const auto floor = PoolManager::Instance->GetPooledObject<InteractableWeapon>(PoolObject::SelectableWeapon);
        floor->SetSelectableWeaponParams(WeaponObject::Create(&Assets::Load<WeaponBaseSO>(path)), place, false);
        return floor;
    }

    static WeaponComparator& Comparator() { return *WeaponComparator::Instance; }
    static float Width() { return RectTransform::Of(Comparator().GetObject()).Size().x; }
    // The text comes with its sprite tag, so a test sees the value and the better or worse mark in
    // one string.
    std::string Row(std::string_view name) {
        return FindObject("PopUp/" + std::string(name))->GetComponent<BookStat>()->GetText();
    }

    /// Every row shown lies on the pop-up, and its icon on the row, also where a long value has moved it left.
    void ExpectRowsWithin() {
        // Both corners inside are enough, since the rectangles are not rotated.
        const auto inside = [](const Rect& outer, const Rect& inner) {
            return outer.Contains(inner.min) && outer.Contains(inner.max);
        };
        const Rect popUp = RectTransform::Of(Comparator().GetObject()).ScreenRect();
        for (const Ref<BookStat>& row : Comparator().GetObject().GetComponentsInChildren<BookStat>()) {
            const Rect plate = RectTransform::Of(row->GetObject()).ScreenRect();
            EXPECT_TRUE(inside(popUp, plate)) << row->GetObject().Name();
            EXPECT_TRUE(inside(plate, RectTransform::Of(*row->GetObject().Find("Icon")).ScreenRect()))
                << row->GetObject().Name() << " " << row->GetText();
        }
    }
};

TEST_F(WeaponComparatorTest, RisesAtAFloorWeaponAndMarksItAgainstTheOneInHand) {
    EXPECT_EQ(Comparator().StartYPosition(), -94);
    EXPECT_FLOAT_EQ(Comparator().MovDuration(), 0.24f);
    const Vec2 start = Hero().Position();
    Lay("records/weapons/ranged/bow", start + Vec2(-3, 0));
    // This stops 0.4 short of the bow, within reach of it. The start, 3 units off, is out of
    // reach, and going back there hides the pop-up again.
    ASSERT_TRUE(WalkTo(start + Vec2(-2.6f, 0)));
    RunSeconds(1);
    EXPECT_EQ(Comparator().State(), State::Visible);
    // The bow against the sword in hand: weaker and quicker; it costs mana, pushes, and hits harder drawn, which the
    // sword does not, so those rows have no mark.
    EXPECT_EQ(Comparator().ActiveStats(), 5);
    EXPECT_EQ(Width(), 969);
    EXPECT_EQ(Row("Damage"), "3 <sprite name=Lower>");
    EXPECT_EQ(Row("Cooldown"), "0.25s <sprite name=ILower>");
    EXPECT_EQ(Row("ManaCost"), "1");
    EXPECT_EQ(Row("HoldDamage"), "+6");
    // A stat that the bow does not have has its row switched off, not shown with a zero.
    EXPECT_FALSE(FindObject("PopUp")->Find("DashForce")->IsSwitchedOn());
    ExpectRowsWithin();

    ASSERT_TRUE(WalkTo(start));
    RunSeconds(1);
    EXPECT_EQ(Comparator().State(), State::Hidden);
}

TEST_F(WeaponComparatorTest, ASecondWeaponSlidesTheFirstOutBeforeComingIn) {
    const Vec2 start = Hero().Position();
    const auto bow = Lay("records/weapons/ranged/bow", start + Vec2(-3, 0));
    const auto dagger = Lay("records/weapons/melee/dagger", start + Vec2(-3, 0.5f));
    // Called directly, with the hero still at the start, so that the order of the calls is the
    // test's own and not that of the walk.
    Comparator().Compare(bow->GetWeaponObject());
    RunSeconds(1);
    Comparator().HideComparator(dagger->GetWeaponObject());
    EXPECT_EQ(Comparator().State(), State::Visible) << "a weapon that is not shown hid it";

    Comparator().Compare(dagger->GetWeaponObject());
    // No frame has run since Compare, so the change to Hiding happens within the call. The second
    // that follows covers both the bow's way out and the dagger's way in.
    EXPECT_EQ(Comparator().State(), State::Hiding);
    RunSeconds(1);
    EXPECT_EQ(Comparator().State(), State::Visible);
    EXPECT_EQ(Row("Damage"), "4 <sprite name=Lower>");
    // The bow's mana row must not linger once the dagger's values are in.
    EXPECT_FALSE(FindObject("PopUp")->Find("ManaCost")->IsSwitchedOn());
    ExpectRowsWithin();
}

}  // namespace
}  // namespace duskar
