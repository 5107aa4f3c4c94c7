/*
 * Plays through the lobby's shops as a player would: walk to a stand, use it, pick an offer,
 * answer the popup, and then look at the coins, the saved record, the hero and the stands.
 * UseStand opens a window, and most purchases end with the window closed and the player free to
 * move, which the tests check again and again. The popup, the shop windows and the coins are
 * shared instances, so each step needs the one before it to have finished; the seconds run between
 * them are for that. Relaunch shows what was really written to the files.
 */
#include "dungeon/lobby/interactable_npc.h"
#include "entities/buffs/buff_so.h"
#include "entities/buffs/buffable_entity.h"
#include "entities/pet/player_pet.h"
#include "entities/player/player.h"
#include "entities/player/player_input.h"
#include "entities/profile/entity_profile.h"
#include "entities/profile/entity_profile_so.h"
#include "entities/weapons/player_gun_behaviour.h"
#include "entities/weapons/weapon_base_so.h"
#include "framework/audio/audio_manager.h"
#include "framework/display/game_platform.h"
#include "framework/localization/localization_system.h"
#include "framework/ui_toolkit/focus/mediator.h"
#include "framework/ui_toolkit/popup/message_popup_ui_base.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/text/text.h"
#include "platform/ui/widgets/button.h"
#include "progression/book/book_manager.h"
#include "progression/record/coins_manager.h"
#include "progression/record/player_loaded_manager.h"
#include "progression/shops/item_shop_so.h"
#include "screens/lobby/iap_shop_ui.h"
#include "screens/lobby/individual_shop_ui.h"
#include "screens/lobby/shop_lobby_ui.h"
#include "support/game/run_test.h"

namespace duskar {
namespace {

using Varnis::Mediator;
using Varnis::MessagePopupUIBase;

class LobbyShopsTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        EnterLobby();
    }

    static PlayerData& Record() { return PlayerLoadedManager::Instance->GetPlayerData(); }
    // The player's input is blocked while a window is open, so this tells whether a window has let
    // go of the player.
    static bool PlayerCanMove() { return !Game().GetPlayer()->GetComponent<PlayerInput>()->StopActions(); }
    static void Give(CoinType coinType, int amount) {
        CoinsManager& coins = *CoinsManager::Instance;
        if (coinType == CoinType::Silver) coins.AddSilverCoins(amount, false);
        if (coinType == CoinType::Gold) coins.AddGoldCoins(amount);
        if (coinType == CoinType::Premium) coins.AddPremiumCoins(amount);
        // Saved at once, so that the coins are also there after a Relaunch.
        PlayerLoadedManager::Instance->SavePlayerData(true);
    }

    /// Starts the game again on the files that this one saved, and goes back into the lobby.
    void Relaunch() {
        Launch();
        EnterLobby();
    }

    static MessagePopupUIBase& Popup() { return *MessagePopupUIBase::Instance; }
    static std::string PopupTitle() { return Popup().verticalContent.titleText->GetText(); }
    static std::string PopupDescription() { return Popup().verticalContent.descriptionText->GetText(); }
    // The popup must already be up. The second afterwards lets it fade and lets the window behind
    // it react, so a test that needs the very next frames clicks the button itself.
    void Answer(bool positive) {
        Click(&(positive ? Popup().positive : Popup().negative).button->GetObject());
        RunSeconds(1);
    }

    /// The shown cell of the lobby shop whose item is that one.
    Ref<Object> CellOf(const ItemShopSO* item) {
        for (const Ref<Object>& cell : FindObject("Shop/Layout/Frame/Content/Offers/Viewport/Items")->Children()) {
            // Inactive cells are passed over, even one that still holds the item. The result is
            // empty when the item is not on offer, which the tests use as a false value, so a test
            // that goes on to click must be sure of the offer.
            const Ref<ItemShopUI> offer = cell->GetComponent<ItemShopUI>();
            if (cell->IsActive() && offer->GetItemShopSO() == item) return cell;
        }
        return {};
    }
    using RunTest::Click;

    /// Whether the keeper of that stand stands on it.
    bool Standing(std::string_view stand) { return FindObject(stand)->Find("Person")->IsActive(); }
    // The cells of the looks, one level below the individual shop's scrolling view. The lobby shop
    // and the coins shop have lists of their own.
    static constexpr std::string_view LOOKS = "IndividualShop/Layout/Frame/Content/Looks/Viewport/Items";

    /// In the open individual shop: picks the look in that cell and presses Buy.
    void PressBuyOnLook(size_t cell) {
        // The index counts the inactive cells as well and is not checked, so the shop must be open
        // and have that many cells. A second passes before Buy, so that the look picked is the one
        // shown when the button is pressed.
        Click(FindObject(LOOKS)->Children()[cell]);
        RunSeconds(1);
        Click("Buy");
        RunSeconds(1);
    }

    size_t ShownLooks() {
        const auto& cells = FindObject(LOOKS)->Children();
        // Cells without a look stay in the list as inactive objects, so its length alone would
        // count too many.
        return std::ranges::count_if(cells, [](const Ref<Object>& cell) { return cell->IsActive(); });
    }

    std::string BuyLabel() {
        return FindObject("IndividualShop")
            ->Find("Layout/Frame/Content/Shown/Buy/Label")
            ->GetComponent<Text>()
            ->GetText();
    }
    std::string ShownStat(std::string_view stat) {
        // The name goes straight into the path, so it has to be that of a row under Stats, such as
        // "Health" or "Shield".
        return FindObject("IndividualShop")
            ->Find(fmt::format("Layout/Frame/Content/Shown/Stats/{}/Value", stat))
            ->GetComponent<Text>()
            ->GetText();
    }

    // Gives the object and not its text, since for a character already owned the question is
    // whether the price shows at all.
    Ref<Object> ShownPrice() { return FindObject("IndividualShop")->Find("Layout/Frame/Content/Shown/ShownPrice"); }

    /// How many purchase sounds are playing.
    static int PurchaseSounds() {
        // A purchase can have more than one clip, so a source counts if it plays any of them.
        // Other sounds that play at the same time are left out.
        const auto& clips = AudioManager::GetAudioClips(ActionType::BuyItem);
        const auto sources = AudioManager::Instance->GetObject().GetComponentsInChildren<AudioSource>();
        return static_cast<int>(std::ranges::count_if(sources, [&](const Ref<AudioSource>& source) {
            return source->IsPlaying() && std::ranges::find(clips, source->Clip()) != clips.end();
        }));
    }
};

TEST_F(LobbyShopsTest, EveryStandOpensTheWindowItIsNamedAfterAndLetsThePlayerGo) {
    // The first window whose title is active gives the name. The words for no window match no
    // stand's label, so a stand that opens nothing fails the comparison with a readable text.
    const auto shownTitle = [this] {
        for (const char* window : {"Shop", "IndividualShop", "Book"}) {
            const Ref<Object> title = FindObject(window)->Find("Layout/Frame/Title/Label");
            if (title->IsActive()) return title->GetComponent<Text>()->GetText();
        }
        return std::string("no window");
    };
    for (const Language language : {Language::SPANISH, Language::ENGLISH}) {
        // As the options do, before the lobby is entered.
        LocalizationSystem::SetLanguage(language);
        EnterLobby();
        // The stands share three windows, so a title left over from the stand before would show up
        // here as a wrong name.
        for (const char* stand : {"Smith", "Merchant", "Alchemist", "Scholar", "Rowan Podium", "Pup Bed", "Closet"}) {
            UseStand(stand);
            EXPECT_TRUE(Mediator::Instance->UIActive()) << stand;
            EXPECT_FALSE(PlayerCanMove()) << stand;
            const std::string label =
                FindObject(stand)->Find("Prompt/Sign/Plate/Name")->GetComponent<Text>()->GetText();
            // The sign over the stand and the title of its window must agree in both languages.
            EXPECT_EQ(label, shownTitle()) << stand;
            Press(Key::Escape);
            RunSeconds(1);
            EXPECT_FALSE(Mediator::Instance->UIActive()) << stand;
            EXPECT_TRUE(PlayerCanMove()) << stand;
        }
    }
}

TEST_F(LobbyShopsTest, ABuffIsPaidOnceAndGoesIntoTheNextRunUntilItEnds) {
    const auto& buffs = Assets::Load<ItemShopListSO>("records/shops/buffs");
    ItemShopSO* speed = buffs.itemShopList[4];  // the cheapest ordinary buff, for 120 silver
    // 100 of the 120 needed leaves 20 missing, which is the number the notice has to name.
    Give(CoinType::Silver, 100);

    UseStand("Alchemist");
    Click(CellOf(speed));
    RunSeconds(1);
    EXPECT_EQ(PopupTitle(), LocalizationSystem::GetLocalizedText("_NOTENOUGHCOINS"));
    EXPECT_EQ(PopupDescription(), LocalizationSystem::GetLocalizedText("_YOUNEED", 20));
    Answer(false);
    EXPECT_TRUE(CellOf(speed)->GetComponent<Button>()->IsInteractable()) << "the cell stayed dead";

    // This makes 150, and one payment of 120 leaves 30. A second payment could not be covered, so
    // the buff list further down matters as well as the coins.
    Give(CoinType::Silver, 50);
    Click(CellOf(speed));
    RunSeconds(1);
    // The question says what the buff does, which it is and what it costs.
    EXPECT_EQ(PopupTitle(), LocalizationSystem::GetLocalizedText("_BUFF_MOVE_SPEED_DESC"));
    EXPECT_EQ(PopupDescription(), "Light Feet for <sprite=0> 120");
    // Both answers at once, and the confirmation once more while the popup fades: one payment, one buff.
    Click(&Popup().positive.button->GetObject());
    Click(&Popup().positive.button->GetObject());
    RunSeconds(2);
    EXPECT_EQ(CoinsManager::Instance->GetSilverCoins(), 30);
    EXPECT_FALSE(Mediator::Instance->UIActive());
    EXPECT_TRUE(PlayerCanMove());

    Relaunch();
    EXPECT_EQ(CoinsManager::Instance->GetSilverCoins(), 30);
    // The record keeps the buff by its place in the shop's list, the same 4 that picked it above.
    EXPECT_EQ(Record().FirstBuffIndex(), 4);
    StartRun();
    // The list is loaded anew after the relaunch, because the hero's buffs are compared by address
    // with the records now in use.
    const auto& bought = *Assets::Load<ItemShopListSO>("records/shops/buffs").ItemAt<BuffsItemShopSO>(4);
    EXPECT_EQ(Hero().GetComponent<BuffableEntity>()->GetBuffSOList(), std::vector<const BuffSO*>{bought.buffSO});
    Game().Lobby();
    // The way back takes some frames. The lobby's shop window existing again is the sign that the
    // scene is there, and the level is waited for after that.
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(ShopLobbyUI::Instance); }));
    WaitForLevel();
    EXPECT_TRUE(Hero().GetComponent<BuffableEntity>()->GetBuffSOList().empty());
}

TEST_F(LobbyShopsTest, AWeaponIsOfferedOnceMetAndIsCarriedIntoTheRun) {
    const auto& blades = Assets::Load<ItemShopListSO>("records/shops/weapons/blades");
    // The cast is not checked and relies on this list holding weapons.
    auto* dagger = static_cast<WeaponItemShopSO*>(blades.itemShopList[1]);
    UseStand("Smith");
    EXPECT_FALSE(CellOf(dagger)) << "a weapon never met is on offer";
    Press(Key::Escape);
    RunSeconds(1);

    // The book knows a weapon by its name key, and a weapon in the book is what the smith may
    // offer.
    PlayerLoadedManager::Instance->KnowBookWeapon(dagger->weaponBaseSO->weaponNameKey);
    PlayerLoadedManager::Instance->SavePlayerData(true);
    RunSeconds(0.5f);
    UseStand("Smith");
    ASSERT_TRUE(CellOf(dagger));
    EXPECT_THAT(ShownTexts(), testing::Contains(LocalizationSystem::GetLocalizedText("_DAGGER")))
        << "a cell names its weapon over its rarity";
    // Read while the shop is open, and compared again after closing and reopening it.
    const int price = dagger->cost;
    // The base price of its rarity (common, rare, epic, legendary), times the phase that the weapon belongs to.
    constexpr int BASE_PRICES[] = {115, 185, 265, 300};
    // The enums serve as numbers from 0: a common weapon of the first phase costs 115 * 1, and a
    // rare one of the second 185 * 2 = 370. A change in the order of either enum changes the
    // prices.
    EXPECT_EQ(price,
              BASE_PRICES[static_cast<int>(dagger->weaponRarity)] * (static_cast<int>(dagger->dungeonPhaseWeapon) + 1));
    Press(Key::Escape);
    RunSeconds(1);
    UseStand("Smith");
    EXPECT_EQ(dagger->cost, price) << "the offers changed within one visit";

    // Exactly the price, so that the purse must end at 0.
    Give(CoinType::Silver, price);
    Click(CellOf(dagger));
    RunSeconds(1);
    Answer(true);
    RunSeconds(1);
    const WeaponObjectPtr& held = Hero().GetComponent<PlayerGunBehaviour>()->GetWeaponObject();
    EXPECT_EQ(held->Stats(), dagger->weaponBaseSO);
    EXPECT_EQ(held->GetWeaponRarityType(), dagger->weaponRarity);
    EXPECT_EQ(CoinsManager::Instance->GetSilverCoins(), 0);
    EXPECT_TRUE(PlayerCanMove());

    StartRun();
    EXPECT_EQ(Hero().GetComponent<PlayerGunBehaviour>()->GetWeaponObject()->Stats(), dagger->weaponBaseSO);
    Game().Lobby();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(ShopLobbyUI::Instance); }));
    WaitForLevel();
    // A bought weapon lasts for one run: back in the lobby the hero holds another.
    EXPECT_NE(Hero().GetComponent<PlayerGunBehaviour>()->GetWeaponObject()->Stats(), dagger->weaponBaseSO);
}

TEST_F(LobbyShopsTest, TooFewCoinsLeadsToTheCoinsShopWhoseExchangeKeepsAfterARelaunch) {
    // The cat costs 450, so 350 leaves 100 missing.
    Give(CoinType::Silver, 350);
    UseStand("Cat Bed");
    PressBuyOnLook(0);
    EXPECT_EQ(PopupDescription(), LocalizationSystem::GetLocalizedText("_YOUNEED", 100));
    Answer(true);
    EXPECT_TRUE(IAPShopUI::Instance->IsOpen());
    EXPECT_FALSE(IndividualShopUI::Instance->IsOpen());
    // One window has given way to another here, and the player must stay held in between.
    EXPECT_FALSE(PlayerCanMove());

    // 3 gold for 250 silver is the fourth offer; with no gold, it says how much is missing.
    const Ref<Object> offers = FindObject("CoinsShop/Layout/Frame/Content/Offers/Viewport/Items");
    Click(offers->Children()[3]);
    RunSeconds(1);
    EXPECT_EQ(PopupDescription(), LocalizationSystem::GetLocalizedText("_YOUNEED", 3));
    // Accepting this notice leaves the coins shop open, as the next click goes to one of its
    // offers again.
    Answer(true);
    Give(CoinType::Gold, 3);
    Click(offers->Children()[3]);
    RunSeconds(1);
    // Clicked without Answer, whose full second could let the purchase sound start and end
    // unheard.
    Click(&Popup().positive.button->GetObject());
    ASSERT_TRUE(RunUntil([] { return PurchaseSounds() > 0; }));
    EXPECT_EQ(PurchaseSounds(), 1) << "paying and receiving are one purchase, heard once";
    RunSeconds(2);
    EXPECT_FALSE(Mediator::Instance->UIActive());
    EXPECT_TRUE(PlayerCanMove());
    // 350 and the 250 from the exchange make 600, and the 3 gold are gone.
    EXPECT_EQ(CoinsManager::Instance->GetSilverCoins(), 600);
    EXPECT_EQ(CoinsManager::Instance->GetGoldCoins(), 0);

    // Now the cat can be paid, and it leaves its bed to follow the player.
    UseStand("Cat Bed");
    PressBuyOnLook(0);
    Answer(true);
    RunSeconds(1);
    // 600 less the cat's 450.
    EXPECT_EQ(CoinsManager::Instance->GetSilverCoins(), 150);
    EXPECT_FALSE(FindObject("Cat Bed/Person")->IsActive());
    EXPECT_TRUE(PlayerCanMove());

    Relaunch();
    EXPECT_EQ(CoinsManager::Instance->GetSilverCoins(), 150);
    const auto& cat = *Assets::Load<ItemShopListSO>("records/shops/pets/list").ItemAt<AllyItemShopSO>(1);
    EXPECT_TRUE(PlayerPet::Instance->IsPetEquipped(cat.allyProfileSO));
    EXPECT_FALSE(FindObject("Cat Bed/Person")->IsActive());

    // The cat goes along into the run, and stays at home after it.
    StartRun();
    // The pet's body need not be there in the first frame of the run, so it is waited for.
    EXPECT_TRUE(RunUntil([] { return static_cast<bool>(PlayerPet::Instance->GetBotPet()); }));
    Game().Lobby();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(ShopLobbyUI::Instance); }));
    WaitForLevel();
    EXPECT_FALSE(PlayerPet::Instance->HasPetSaved());
    EXPECT_TRUE(FindObject("Cat Bed/Person")->IsActive());
}

TEST_F(LobbyShopsTest, ACharacterIsBoughtOnceAndThenPutOnForNothing) {
    // Bruna costs 900, which leaves 100, too little to pay for her a second time.
    Give(CoinType::Silver, 1000);
    UseStand("Bruna Podium");
    EXPECT_EQ(ShownPrice()->GetComponent<Text>()->GetText(), "900 <sprite=0>");
    Click("Buy");
    RunSeconds(1);
    Answer(true);
    RunSeconds(1);
    EXPECT_EQ(CoinsManager::Instance->GetSilverCoins(), 100);
    EXPECT_TRUE(PlayerCanMove());
    // The character worn steps off its podium, and the one left steps back on.
    EXPECT_FALSE(Standing("Bruna Podium"));
    EXPECT_TRUE(Standing("Rowan Podium"));

    // Changing back to Rowan and then to Bruna again must both be free; the one check of the coins
    // after the two changes covers them together.
    UseStand("Rowan Podium");
    Click("Buy");
    RunSeconds(1);
    UseStand("Bruna Podium");
    EXPECT_FALSE(ShownPrice()->IsActive());
    Click("Buy");
    RunSeconds(1);
    EXPECT_EQ(CoinsManager::Instance->GetSilverCoins(), 100);
    Relaunch();
    EXPECT_EQ(CoinsManager::Instance->GetSilverCoins(), 100);
    // Bruna's place in the record is 2, and the purchase has to be there after the files are read
    // again.
    EXPECT_TRUE(Record().HasCharacterPurchased(2));
    EXPECT_FALSE(Standing("Bruna Podium")) << "after a relaunch";
    EXPECT_TRUE(Standing("Rowan Podium"));
}

TEST_F(LobbyShopsTest, TheClosetHoldsTheLooksOfTheCharacterWornAndOpensAtTheOneWorn) {
    const auto& rowan = Assets::Load<ItemShopListSO>("records/shops/characters/rowan");
    Give(CoinType::Silver, 600);
    UseStand("Rowan Podium");
    // The cells follow the order of the list, so cell 1 is the list's second look, the one
    // expected in the closet below.
    PressBuyOnLook(1);
    Answer(true);
    EXPECT_FALSE(Standing("Rowan Podium")) << "another look of the same character";

    UseStand("Closet");
    EXPECT_EQ(ShownLooks(), rowan.itemShopList.size());
    EXPECT_EQ(IndividualShopUI::Instance->ShownItem(), rowan.itemShopList[1]);
    // A look that is owned offers to be put on instead of bought, even when it is the one worn
    // already.
    EXPECT_EQ(BuyLabel(), LocalizationSystem::GetLocalizedText("_EQUIP"));
    // Back into the first look, from the closet.
    Click(FindObject(LOOKS)->Children()[0]);
    RunSeconds(1);
    EXPECT_EQ(BuyLabel(), LocalizationSystem::GetLocalizedText("_EQUIP"));
    Click("Buy");
    RunSeconds(1);
    EXPECT_TRUE(PlayerCanMove());
    UseStand("Closet");
    EXPECT_EQ(IndividualShopUI::Instance->ShownItem(), rowan.itemShopList[0]);
    // Changing the look does not change the character, so the two podiums stay as they were.
    EXPECT_FALSE(Standing("Rowan Podium"));
    EXPECT_TRUE(Standing("Bruna Podium"));
}

}  // namespace
}  // namespace duskar

namespace duskar {
namespace {

TEST_F(LobbyShopsTest, HoweverAChainOfWindowsIsLeftThePlayerMovesAgain) {
    // The painter with nothing painted yet: the notice, cancelled.
    UseStand("Painter");
    EXPECT_EQ(PopupTitle(), LocalizationSystem::GetLocalizedText("_NOCUSTOMSKINS"));
    Answer(false);
    EXPECT_TRUE(PlayerCanMove());

    // A shop, its notice of too few coins, the coins shop, and then the window loses focus.
    UseStand("Rowan Podium");
    // No coins were given in this test, so Buy ends in the notice of too few coins, and accepting
    // that leads on to the coins shop.
    PressBuyOnLook(1);
    Answer(true);
    EXPECT_TRUE(IAPShopUI::Instance->IsOpen());
    // Losing the focus must close the whole chain, and getting it back must not open any of it
    // again.
    Send({FocusEvent{false}});
    RunSeconds(1);
    Send({FocusEvent{true}});
    RunSeconds(1);
    EXPECT_FALSE(Mediator::Instance->UIActive());
    EXPECT_FALSE(Popup().IsShown());
    EXPECT_TRUE(PlayerCanMove());

    // The book, left by its close button while a popup of another window waits: neither stays.
    UseStand("Scholar");
    // The whole path is given, because other windows have a close button of the same name.
    Click("Book/Layout/Frame/Close");
    RunSeconds(1);
    EXPECT_FALSE(Mediator::Instance->UIActive());
    EXPECT_TRUE(PlayerCanMove());
}

TEST_F(LobbyShopsTest, EachBedSellsThePetLyingOnItAndOnlyThatBedEmpties) {
    for (const char* bed : {"Pup Bed", "Cat Bed", "Owl Bed", "Whelp Bed"}) {
        // The profile on the bed and the one in the shop are compared by address, so both must
        // come from the same record.
        const EntityProfileSO* lying =
            FindObject(bed)->Find("Person")->GetComponent<EntityProfile>()->GetEntityProfileSO();
        UseStand(bed);
        EXPECT_EQ(ShownLooks(), 1) << bed;
        // The cast gives null for an item that is no pet, and the assertion stops the test before
        // that is used.
        const auto* shown = dynamic_cast<const AllyItemShopSO*>(IndividualShopUI::Instance->ShownItem());
        ASSERT_TRUE(shown) << bed;
        EXPECT_EQ(shown->allyProfileSO, lying) << bed;
        Press(Key::Escape);
        RunSeconds(1);
    }

    // The owl is bought at its own bed, and only that bed empties.
    Give(CoinType::Gold, 8);
    UseStand("Owl Bed");
    PressBuyOnLook(0);
    Answer(true);
    RunSeconds(1);
    // The owl takes all of the 8 gold given above.
    EXPECT_EQ(CoinsManager::Instance->GetGoldCoins(), 0);
    for (const char* bed : {"Pup Bed", "Cat Bed", "Whelp Bed"}) EXPECT_TRUE(Standing(bed)) << bed;
    EXPECT_FALSE(Standing("Owl Bed"));
}

TEST_F(LobbyShopsTest, AGamepadAloneBuysAPetAndItsBedEmpties) {
    Give(CoinType::Silver, 200);
    // The stand is used with the pad too, so no key or mouse has a part in this purchase.
    UseStand("Pup Bed", PadButton::South);
    const EntityStats& pup = *Assets::Load<EntityProfileSO>("records/pets/pup").entityStats;
    // A single digit gets a leading zero: 5 is shown as "05", while 12 stays "12".
    EXPECT_EQ(ShownStat("Health"), fmt::format("{:02}", pup.maxHealth)) << "a pet's stats have two digits";
    EXPECT_EQ(ShownStat("Shield"), fmt::format("{:02}", pup.maxShield));
    // The buy button has the focus; the pup is the first pet.
    Press(PadButton::South);
    RunSeconds(1);
    // The first press brought up the question and this one answers it, which needs the focus to
    // have moved to the confirming button.
    Press(PadButton::South);
    RunSeconds(2);
    EXPECT_EQ(CoinsManager::Instance->GetSilverCoins(), 0);
    EXPECT_FALSE(FindObject("Pup Bed")->Find("Person")->IsActive());
    EXPECT_TRUE(PlayerCanMove());

    // A second pet, already owned, takes the first one's place, which comes back to its bed.
    Record().SetPet(1);
    // The order matters: the first call makes the cat owned, and this one makes the pup the
    // current pet again. The other way round, the cat would already be the one following the
    // player.
    Record().SetPet(0);
    UseStand("Cat Bed");
    PressBuyOnLook(0);
    EXPECT_EQ(PopupTitle(), LocalizationSystem::GetLocalizedText("_YOUHAVEPET"));
    Answer(true);
    RunSeconds(1);
    // The purse was empty before the change, so taking an owned pet costs nothing.
    EXPECT_EQ(CoinsManager::Instance->GetSilverCoins(), 0);
    EXPECT_TRUE(FindObject("Pup Bed")->Find("Person")->IsActive());
    EXPECT_FALSE(FindObject("Cat Bed")->Find("Person")->IsActive());
}

TEST_F(LobbyShopsTest, TheTotemIsBoughtOnceForGoldAndShownOnTheHud) {
    // The totem is found as the last entry of the buffs, so an offer added after it would break
    // this test and the phone's.
    const ItemShopSO* totem = Assets::Load<ItemShopListSO>("records/shops/buffs").itemShopList.back();
    Give(CoinType::Gold, 40);
    // The first round buys the totem and the second is refused with a notice.
    for (int round = 0; round < 2; ++round) {
        UseStand("Alchemist");
        // It is the last offer, down the list, which follows the selection.
        CellOf(totem)->GetComponent<Button>()->Select();
        // Time for the list to scroll, as the click needs the cell in view.
        RunSeconds(1);
        Click(CellOf(totem));
        RunSeconds(1);
        if (round == 1) {
            EXPECT_EQ(PopupTitle(), LocalizationSystem::GetLocalizedText("_NOMORETOTEMS"));
        }
        Answer(true);
        RunSeconds(1);
        // A purchase closes the shop by itself, but after the notice it is still open and has to
        // be left by hand.
        if (round == 1) Press(Key::Escape);
        RunSeconds(1);
    }
    // The price is taken off once, although the offer was clicked and confirmed in both rounds.
    EXPECT_EQ(CoinsManager::Instance->GetGoldCoins(), 40 - totem->cost);
    EXPECT_TRUE(Record().HasTotem());
    EXPECT_TRUE(FindObject("Totem")->IsActive());
    EXPECT_TRUE(PlayerCanMove());
}

// The same fixture on a phone, where the tests tap instead of clicking.
class PhoneLobbyShopsTest : public LobbyShopsTest {
protected:
    void Launch() override {
        // Set before the launch, which starts the game with these options. Relaunch calls Launch
        // as well and so stays on the phone.
        options.platform = PlatformKind::Phone;
        LobbyShopsTest::Launch();
    }
};

TEST_F(PhoneLobbyShopsTest, TouchAloneBuysABuffAndTheTotemIsNotOffered) {
    Give(CoinType::Silver, 120);
    UseStand("Alchemist");
    const auto& buffs = Assets::Load<ItemShopListSO>("records/shops/buffs");
    // An empty result means that no active cell holds the totem; the buffs before it keep their
    // places in the list, so 4 is the same buff as on the desktop.
    EXPECT_FALSE(CellOf(buffs.itemShopList.back())) << "the totem is offered on a phone";
    Tap(CellOf(buffs.itemShopList[4]));
    RunSeconds(1);
    Tap(&Popup().positive.button->GetObject());
    RunSeconds(2);
    // 120 was given and the buff costs 120, so nothing is left.
    EXPECT_EQ(CoinsManager::Instance->GetSilverCoins(), 0);
    EXPECT_EQ(Record().FirstBuffIndex(), 4);
    EXPECT_TRUE(PlayerCanMove());
}

}  // namespace
}  // namespace duskar

namespace duskar {
namespace {

TEST_F(LobbyShopsTest, AShopsScrollbarShowsOnlyWhileItsOffersOverflow) {
    // A new player has met one weapon of the smith's, and the alchemist sells more buffs than the window holds.
    UseStand("Smith");
    const Ref<Object> cells = FindObject("Shop/Layout/Frame/Content/Offers/Viewport/Items");
    // Checked before the bar, since a hidden bar says something only if the offers really fit.
    ASSERT_EQ(std::ranges::count_if(cells->Children(), [](const Ref<Object>& cell) { return cell->IsActive(); }), 1);
    EXPECT_FALSE(FindObject("Shop/Layout/Frame/Content/Offers/Bar")->IsActive()) << "a bar for a single offer";
    Press(Key::Escape);
    RunSeconds(1);
    UseStand("Alchemist");
    // Both stands fill the same window, so the bar hidden for the smith has to come back for the
    // alchemist.
    EXPECT_TRUE(FindObject("Shop/Layout/Frame/Content/Offers/Bar")->IsActive());
}

}  // namespace
}  // namespace duskar
