#include "entities/weapons/weapon_base_so.h"
#include "entities/weapons/weapon_list.h"
#include "platform/assets/assets.h"
#include "platform/ui/text/text.h"
#include "platform/ui/widgets/button.h"
#include "progression/book/book_manager.h"
#include "progression/book/book_stat.h"
#include "progression/record/player_loaded_manager.h"
#include "screens/widgets/new_button_base.h"
#include "support/game/run_test.h"

namespace duskar {
namespace {

class WeaponBookTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        EnterLobby();
        ASSERT_TRUE(RunUntil([] { return BookManager::Instance->IsBookCreated(); }));
    }

    static const WeaponBaseSO& Weapon(std::string_view path) { return Assets::Load<WeaponBaseSO>(path); }
    static BookWeaponBtn& Entry(std::string_view path) {
        return *BookManager::Instance->FindBookByWeaponBaseSO(&Weapon(path));
    }
    static BookManager& Book() { return *BookManager::Instance; }
};

TEST_F(WeaponBookTest, EveryWeaponThatCanBeCarriedIsInTheBook) {
    for (const char* list :
         {"records/weapons/lists/early", "records/weapons/lists/middle", "records/weapons/lists/late"}) {
        for (const WeaponBaseWeight& entry : Assets::Load<WeaponWeightsList>(list).weaponBaseWeightList) {
            EXPECT_TRUE(Book().FindBookByWeaponBaseSO(entry.weaponBaseSO)) << entry.weaponBaseSO->weaponNameKey;
        }
    }
}

TEST_F(WeaponBookTest, FollowsWhatARunSawAndHeld) {
    const char* seen = "records/weapons/ranged/bow";
    const char* held = "records/weapons/melee/dagger";
    EXPECT_EQ(Entry(seen).GetBookWeaponType(), BookWeaponType::Unknown);

    StartRun();
    PlayerLoadedManager::Instance->KnowBookWeapon(Weapon(seen).weaponNameKey);
    PlayerLoadedManager::Instance->EquipBookWeapon(Weapon(held).weaponNameKey);
    // As the end of a run does, once its gains are counted.
    PlayerLoadedManager::Instance->SavePlayerData(true);
    Game().Lobby();
    ASSERT_TRUE(RunUntil([] { return BookManager::Instance && BookManager::Instance->IsBookCreated(); }));
    WaitForLevel();
    EXPECT_EQ(Entry(seen).GetBookWeaponType(), BookWeaponType::Known);
    EXPECT_FALSE(Entry(seen).GetButton().IsInteractable());
    EXPECT_EQ(Entry(held).GetBookWeaponType(), BookWeaponType::Equipped);

    // What happens in the lobby shows on the open book at once, and only a weapon held can be looked into.
    Book().Show();
    PlayerLoadedManager::Instance->EquipBookWeapon(Weapon(seen).weaponNameKey);
    RunSeconds(1);
    EXPECT_EQ(Entry(seen).GetBookWeaponType(), BookWeaponType::Equipped);
    Click(&Entry(seen).GetObject());
    RunSeconds(0.5f);
    EXPECT_EQ(FindObject("WeaponName")->GetComponent<Text>()->GetText(), Weapon(seen).ToString());
}

TEST_F(WeaponBookTest, BrowsesTheRaritiesBetweenTheirLimits) {
    Book().Show();
    RunSeconds(1);
    const Ref<Button> previous = FindObject("RarityRow/Previous")->GetComponent<Button>();
    const Ref<Button> next = FindObject("RarityRow/Next")->GetComponent<Button>();
    EXPECT_FALSE(previous->IsInteractable());
    for (int i = 0; i < 3; ++i) {
        Click(&next->GetObject());
        RunSeconds(0.5f);
    }
    EXPECT_EQ(Book().CurrentRarity(), WeaponRarityType::Legendary);
    EXPECT_FALSE(next->IsInteractable());
    Click(&previous->GetObject());
    RunSeconds(0.5f);
    EXPECT_TRUE(next->IsInteractable() && previous->IsInteractable());
}

TEST_F(WeaponBookTest, AMeleeWeaponShowsNoRangedLines) {
    Book().Show();
    RunSeconds(1);
    EXPECT_FALSE(Book().Stat(BookManager::EBookStat::ManaCost).GetObject().IsSwitchedOn());
    EXPECT_FALSE(Book().Stat(BookManager::EBookStat::BulletSpeed).GetObject().IsSwitchedOn());
    EXPECT_EQ(Book().Stat(BookManager::EBookStat::Damage).GetText(),
              std::to_string(Weapon("records/weapons/melee/sword").baseDamage));
}

TEST(BookStatTest, DecimalsAreRoundedToTwoPlacesAndHalvesToEven) {
    for (auto [value, text] : {std::pair{0.5f, "0.5"}, {2.0f, "2"}, {1.456f, "1.46"}, {0.125f, "0.12"}, {0.0f, "0"}}) {
        EXPECT_EQ(BookStat::DecimalText(value), text) << value;
    }
    EXPECT_EQ(BookStat::GetComparisonResult(7, 5, false), "Higher");
    EXPECT_EQ(BookStat::GetComparisonResult(7, 5, true), "IHigher");
    EXPECT_EQ(BookStat::GetComparisonResult(3, 5, true), "ILower");
    EXPECT_EQ(BookStat::GetComparisonResult(5, 5, false), "Mid");
}

}  // namespace
}  // namespace duskar
