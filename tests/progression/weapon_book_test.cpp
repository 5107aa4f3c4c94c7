/*
 * Drives the weapon book in the lobby, from what a run recorded to the lines drawn on the page.
 * SetUp enters the lobby and waits for the book, since its entries can be looked up only after
 * they are created. Tests then show the book and either click its buttons or call its handlers
 * directly, and let some time pass before they read the screen. The last test needs no game and
 * checks only how numbers and comparisons become text.
 */
#include <set>

#include "entities/weapons/weapon_base_so.h"
#include "entities/weapons/weapon_list.h"
#include "platform/assets/assets.h"
#include "platform/ui/layout/grid_layout.h"
#include "platform/ui/rect_transform.h"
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
    // The base fixture has to be up before the lobby can be entered. A failed assertion here keeps
    // the test body from running on a book that is not there.
    void SetUp() override {
        RunTest::SetUp();
        EnterLobby();
        ASSERT_TRUE(RunUntil([] { return BookManager::Instance->IsBookCreated(); }));
    }

    static const WeaponBaseSO& Weapon(std::string_view path) { return Assets::Load<WeaponBaseSO>(path); }
    // Dereferences the lookup without a check, so the weapon at this path must have an entry in
    // the book.
    static BookWeaponBtn& Entry(std::string_view path) {
        return *BookManager::Instance->FindBookByWeaponBaseSO(&Weapon(path));
    }
    static BookManager& Book() { return *BookManager::Instance; }
};

TEST_F(WeaponBookTest, EveryWeaponThatCanBeCarriedIsInTheBook) {
    for (const char* list :
         {"records/weapons/lists/early", "records/weapons/lists/middle", "records/weapons/lists/late"}) {
        for (const WeaponBaseWeight& entry : Assets::Load<WeaponWeightsList>(list).weaponBaseWeightList) {
            // The lookup gives null for a weapon without an entry, and the message then names that
            // weapon.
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
    // Changing the scene can leave no BookManager for a while, so the instance is tested before it
    // is used.
    ASSERT_TRUE(RunUntil([] { return BookManager::Instance && BookManager::Instance->IsBookCreated(); }));
    WaitForLevel();
    EXPECT_EQ(Entry(seen).GetBookWeaponType(), BookWeaponType::Known);
    // A weapon that was only seen is listed, but its button stays off until the weapon has been
    // held.
    EXPECT_FALSE(Entry(seen).GetButton().IsInteractable());
    EXPECT_EQ(Entry(held).GetBookWeaponType(), BookWeaponType::Equipped);

    // What happens in the lobby shows on the open book at once, and only a weapon held can be looked into.
    Book().Show();
    // No save follows here: in the lobby the entry has to change without one, unlike in the run
    // above.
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
    // The book opens on the lowest rarity, so there is nothing before it.
    EXPECT_FALSE(previous->IsInteractable());
    // Three steps lead from Common through the four rarities to Legendary, where the next button
    // switches off.
    for (int i = 0; i < 3; ++i) {
        Click(&next->GetObject());
        RunSeconds(0.5f);
    }
    EXPECT_EQ(Book().CurrentRarity(), WeaponRarityType::Legendary);
    EXPECT_FALSE(next->IsInteractable());
    Click(&previous->GetObject());
    RunSeconds(0.5f);
    // One step back from the end leaves a rarity on either side, so both buttons work.
    EXPECT_TRUE(next->IsInteractable() && previous->IsInteractable());
}

TEST_F(WeaponBookTest, AMeleeWeaponShowsNoRangedLines) {
    Book().Show();
    RunSeconds(1);
    EXPECT_FALSE(Book().Stat(BookManager::EBookStat::ManaCost).GetObject().IsSwitchedOn());
    EXPECT_FALSE(Book().Stat(BookManager::EBookStat::BulletSpeed).GetObject().IsSwitchedOn());
    // No weapon was selected, so this also relies on the book opening on the sword.
    EXPECT_EQ(Book().Stat(BookManager::EBookStat::Damage).GetText(),
              std::to_string(Weapon("records/weapons/melee/sword").baseDamage));
}

TEST_F(WeaponBookTest, EveryWeaponsStatLinesStayOnThePageAtEverySpacing) {
    Book().Show();
    RunSeconds(1);
    const Rect page = RectTransform::Of(*FindObject("Book/Layout/Frame/Content/Detail")).ScreenRect();
    const Rect rarities = RectTransform::Of(*FindObject("Book/Layout/Frame/Content/Detail/RarityRow")).ScreenRect();
    const auto& grid = *FindObject("Book/Layout/Frame/Content/Detail/Stats")->GetComponent<GridLayout>();
    // Fewer than 7 lines keep the scene's two columns; from 7 on a row takes what fits, and from 10 on the rows close
    // up. Returns how many lines there are.
    const auto checkLines = [&] {
        // The layout needs a frame to place the lines after a change of weapon or rarity; without
        // it the rectangles would be those of the last check.
        RunFrames();
        std::vector<Rect> lines;
        // Goes through the 13 stats by number. Lines that are switched off do not count and may
        // lie anywhere.
        for (int stat = 0; stat < 13; ++stat) {
            Object& line = Book().Stat(static_cast<BookManager::EBookStat>(stat)).GetObject();
            if (line.IsSwitchedOn()) lines.push_back(RectTransform::Of(line).ScreenRect());
        }
        const int count = static_cast<int>(lines.size());
        // Zero columns means that no number is fixed and a row takes as many lines as fit.
        EXPECT_EQ(grid.Columns(), count < 7 ? 2 : 0) << count << " lines";
        EXPECT_EQ(grid.Spacing(), Vec2(31.15f, count < 10 ? 83.85f : 58.19f)) << count << " lines";
        for (const Rect& line : lines) {
            // Each corner is drawn in by half a unit, so that a line exactly on the page's edge
            // does not fail through rounding.
            EXPECT_TRUE(page.Contains(line.min + 0.5f) && page.Contains(line.max - 0.5f)) << count << " lines";
            EXPECT_FALSE(line.Overlaps(rarities)) << count << " lines";
        }
        return count;
    };

    std::set<int> counts;
    for (const WeaponBaseSO* weapon : Assets::Load<WeaponList>("records/weapons/lists/all").GetItemList()) {
        SCOPED_TRACE(weapon->weaponNameKey);
        Book().OnBookWeaponSelect(*Book().FindBookByWeaponBaseSO(weapon));
        while (Book().CurrentRarity() != WeaponRarityType::Common) Book().OnClick_PreviousRarity();
        // Starts from Common, which the loop above went back to, and steps three times, so each
        // weapon is laid out in all four rarities.
        for (int rarity = 0; rarity < 4; ++rarity) {
            if (rarity > 0) Book().OnClick_NextRarity();
            counts.insert(checkLines());
        }
    }
    // Makes sure that the game's weapons reach both layouts, below 7 lines and from 7 to 9.
    // Otherwise the checks above could pass without having tried one of them.
    EXPECT_THAT(counts, testing::Contains(testing::Lt(7)));
    EXPECT_THAT(counts, testing::Contains(testing::AllOf(testing::Ge(7), testing::Lt(10))));

    // No weapon of the game has ten lines; one with all twelve that a ranged weapon can show still fits.
    Assets::Define("records/test_every_line", R"(
        use: records/weapons/ranged/bow
        weaponWeight: 0.2
        dashArguments: {startSpeed: 7, duration: 0.03}
        statsAffectsList: [{affectedStats: Damage, statsAffect: [{rarity: Common, extraValue: 1, debuffApply: Fire}]}]
    )");
    BookWeaponBtn& button = *Book().FindBookByWeaponBaseSO(&Weapon("records/weapons/ranged/bow"));
    // Puts the made-up weapon on the bow's entry, so that it can be selected like any other
    // without a place in the weapon lists.
    button.Initialise(&Weapon("records/test_every_line"), BookWeaponType::Equipped);
    while (Book().CurrentRarity() != WeaponRarityType::Common) Book().OnClick_PreviousRarity();
    // The made-up weapon has an effect for Common only, so the rarity had to go back to Common
    // first for its line to show.
    Book().OnBookWeaponSelect(button);
    // Twelve lines also try the closed-up spacing, which starts at 10.
    EXPECT_EQ(checkLines(), 12);
}

TEST(BookStatTest, DecimalsAreRoundedToTwoPlacesAndHalvesToEven) {
    // 0.125 is exact in binary and so a true half: it goes to the even 0.12, not to 0.13. Zeros at
    // the end are dropped, so 2.0 is shown as 2.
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
