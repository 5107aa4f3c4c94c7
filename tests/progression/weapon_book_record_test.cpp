/*
 * Checks when changes to the weapon book become lasting and when a full book unlocks its
 * achievement. Knowing or equipping a weapon only gathers a change; saving or
 * SetCurrentBookWeapons commits it, and ResetCurrentBookWeapons drops it.
 */
#include "entities/weapons/weapon_base_so.h"
#include "entities/weapons/weapon_list.h"
#include "progression/records_test.h"

namespace duskar {
namespace {

using enum BookWeaponType;

using WeaponBookRecordTest = RecordsTest;

TEST_F(WeaponBookRecordTest, ChangesCountOnceCommittedAndNeverGoBack) {
    WaitUntilLoaded();
    Keeper().KnowBookWeapon("_LIGHTSWORD");
    Keeper().ResetCurrentBookWeapons();
    Keeper().SavePlayerData(true);
    EXPECT_EQ(Keeper().GetBookWeaponType("_LIGHTSWORD"), Unknown) << "seen in an abandoned run";

    Keeper().KnowBookWeapon("_LIGHTSWORD");
    Keeper().KnowBookWeapon("_SWORD");
    Keeper().EquipBookWeapon("_SWORD");
    Keeper().KnowBookWeapon("_SWORD");
    Keeper().EquipBookWeapon("_NOT_IN_THE_BOOK");
    // Equipped but not committed yet, so the book still answers Unknown.
    EXPECT_EQ(Keeper().GetBookWeaponType("_SWORD"), Unknown);
    Keeper().SavePlayerData(true);

    Relaunch();
    // _SWORD was saved as Equipped. Committing a mere Known over it must not lower it.
    Keeper().KnowBookWeapon("_SWORD");
    Keeper().SetCurrentBookWeapons();
    EXPECT_EQ(Keeper().GetBookWeaponType("_SWORD"), Equipped);
    EXPECT_EQ(Keeper().GetBookWeaponType("_LIGHTSWORD"), Known);
    EXPECT_EQ(Keeper().GetBookWeaponType("_NOT_IN_THE_BOOK"), Unknown);
}

TEST_F(WeaponBookRecordTest, ABookCompletedOutsideTheLobbyUnlocksAtTheNextLaunch) {
    // The weapons have to be equipped while the sync still runs, so nothing may wait before the
    // loop.
    ASSERT_TRUE(Keeper().IsSyncingPlayerBook());
    for (const WeaponBaseSO* weapon : Assets::Load<WeaponList>("records/weapons/lists/all").GetItemList()) {
        Keeper().EquipBookWeapon(weapon->weaponNameKey);
    }
    WaitUntilLoaded();
    RunFrames();
    EXPECT_TRUE(Keeper().BookIsComplete()) << "weapons equipped during the sync are not lost";
    // Completing the book is not enough by itself; the achievement follows at the launch after the
    // save.
    EXPECT_FALSE(IsUnlocked("COMPLETE_BOOK"));

    Keeper().SavePlayerData(true);
    Relaunch();
    EXPECT_TRUE(IsUnlocked("COMPLETE_BOOK"));
}

}  // namespace
}  // namespace duskar
