/*
 * Fills the lobby shop with offers and carries a purchase from the press of a cell to the payment.
 * UpdateShopView matches cell i to list entry i, rolls rarity and cost into weapon items, and
 * leaves switched off the cells of items that may not be offered. A pressed cell goes through
 * OnClick and PurchasePopup to the purchase method for its item's type, which asks for
 * confirmation and hands over the goods before paying. Cells and window share the item objects, so
 * the price shown, checked and paid is the same cost field. The window must have been created
 * before a cell is used, because cells reach it through its Instance.
 */
#include "screens/lobby/shop_lobby_ui.h"

#include "dungeon/flow/game_manager.h"
#include "dungeon/lobby/interactable_npc.h"
#include "entities/buffs/buff_so.h"
#include "entities/buffs/buffable_entity.h"
#include "entities/pet/player_pet.h"
#include "entities/player/player.h"
#include "entities/weapons/player_gun_behaviour.h"
#include "entities/weapons/weapon_object.h"
#include "framework/audio/audio_manager.h"
#include "framework/display/game_platform.h"
#include "framework/localization/localization_system.h"
#include "framework/ui_toolkit/tweeners/button_press.h"
#include "framework/utils/colors.h"
#include "framework/utils/display_names.h"
#include "platform/assets/assets.h"
#include "platform/assets/fields.h"
#include "platform/core/random.h"
#include "platform/ui/image.h"
#include "platform/ui/text/text.h"
#include "platform/ui/text/text_format.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/scroll_view.h"
#include "progression/book/book_manager.h"
#include "progression/record/player_loaded_manager.h"
#include "progression/shops/item_shop_so.h"
#include "progression/shops/purchase.h"
#include "screens/hud/display_manager.h"
#include "screens/lobby/iap_shop_ui.h"

namespace duskar {
namespace {

using LocalizationSystem::GetLocalizedText;

/// The sword that every run starts with is never offered at its plainest.
constexpr std::string_view BASIC_SWORD = "BasicSword";

std::string RarityName(WeaponRarityType rarity) {
    return UtilsClass::GetCategoryDisplayName(rarity, LocalizationSystem::GetCurrentLang());
}

Player& ThePlayer() { return *GameManager::Instance->GetPlayer(); }

/// Under a question that tells what an item does: which item it is, and what it costs.
std::string NameAndPrice(const ItemShopSO& item) {
    // The localized text receives two values in this order, the short name and then the amount
    // formatted for its coin type, so a translation has to place both.
    return GetLocalizedText("_BUY_ITEM_FOR", item.ItemShortName(), Purchase::Amount(item.coinType, item.cost));
}

}  // namespace

// The cell

void ItemShopUI::Describe(Fields<ItemShopUI>& fields) {
    fields.Required("itemImage", &ItemShopUI::_itemImage);
    fields.Required("itemCostText", &ItemShopUI::_itemCostText);
    fields.Required("itemNameText", &ItemShopUI::_itemNameText);
    fields.Optional("weaponNameText", &ItemShopUI::_weaponNameText);
    fields.Required("itemButton", &ItemShopUI::_itemButton);
}

void ItemShopUI::Start() { _itemButton->OnClick.Subscribe(this, &ItemShopUI::OnClick); }

ShopLobbyUI& ItemShopUI::Shop() const { return *ShopLobbyUI::Instance; }

ItemShopUI& ItemShopUI::SetItemShopSO(ItemShopSO* item) {
    _itemShopSO = item;
    return *this;
}

// Needs an item set by SetItemShopSO first, as the pointer is read without a check. For weapons
// the rarity and cost must already be rolled, since both are turned into text here and later
// changes need another call.
ItemShopUI& ItemShopUI::UpdateItem() {
    const ItemShopSO& item = *_itemShopSO;
    _itemImage->SetSprite(item.ItemSprite());

    const auto* pet = dynamic_cast<const AllyItemShopSO*>(&item);
    // Counts as owned just when the item is a pet, a PlayerPet exists and that pet can be
    // equipped. Without a PlayerPet the price stays visible.
    const bool owned = pet && PlayerPet::Instance && PlayerPet::Instance->CanEquipPet(pet->allyProfileSO);
    _itemCostText->GetObject().SetActive(!owned);
    // The coin type's number picks the sprite in the text: a cost of 115 with coin type 0 gives
    // "115 <sprite=0>". Reordering the coin types would therefore change the icons.
    _itemCostText->SetText(FormatText("{0} <sprite={1}>", item.cost, static_cast<int>(item.coinType)));

    const auto* weapon = dynamic_cast<const WeaponItemShopSO*>(&item);
    // Cells are reused for other items, so both the visibility and the text are set each time;
    // otherwise a former weapon's name could stay behind. A prefab without this text skips the
    // step.
    if (_weaponNameText) {
        _weaponNameText->GetObject().SetActive(weapon != nullptr);
        _weaponNameText->SetText(weapon ? item.ItemName() : "");
    }
    if (weapon) {
        // For a weapon this text holds the coloured rarity instead of a name, which goes to the
        // optional text above.
        _itemNameText->SetText("<color=" + UtilsClass::RarityColorHex(weapon->weaponRarity) + ">" +
                               RarityName(weapon->weaponRarity) + "</color>");
    } else if (dynamic_cast<const BuffsItemShopSO*>(&item) || dynamic_cast<const TotemItemShopSO*>(&item)) {
        _itemNameText->SetText(item.ItemShortName());
    } else {
        _itemNameText->SetText(item.ItemName());
    }
    return *this;
}

void ItemShopUI::OnClick() {
    // Remembered before the press plays, so that GetSelectedButtonJoystick returns this cell as
    // the selection.
    Shop().SetLastItemSelected(&GetObject());
    // Usable again as soon as its press has played, whatever the purchase comes to.
    Varnis::PressButton(*_itemButton, [this] { PurchasePopup(); });
}

void ItemShopUI::PurchasePopup() {
    // The press plays between the click and this call, and the shop may have begun to close
    // meanwhile, so its state is checked here rather than in OnClick. A cell that was never given
    // an item also stops here.
    if (!_itemShopSO || !Shop().IsOpen() || Shop().IsClosing()) return;
    ItemShopSO& item = *_itemShopSO;
    // Weapons and totems check the coins before their own method runs. Buffs check them inside
    // PurchaseBuff, after the test for a buff already applied, so that notice comes before the one
    // about coins. An item of another type, such as a pet, does nothing.
    if (dynamic_cast<WeaponItemShopSO*>(&item)) {
        if (CoinValidation()) PurchaseWeapon(item);
    } else if (dynamic_cast<BuffsItemShopSO*>(&item)) {
        PurchaseBuff(item);
    } else if (dynamic_cast<TotemItemShopSO*>(&item)) {
        if (CoinValidation()) PurchaseTotem(item);
    }
}

bool ItemShopUI::CoinValidation() {
    // The silent check comes first, and the notice with its way to the coins shop is raised only
    // on failure. Nothing is deducted here.
    if (Purchase::CanPay(_itemShopSO->coinType, _itemShopSO->cost)) return true;
    NotEnoughCoins();
    return false;
}

void ItemShopUI::NotEnoughCoins() {
    Purchase::CoinValidation(_itemShopSO->coinType, _itemShopSO->cost, [] { ShopLobbyUI::Instance->GoToCoinsShop(); });
}

void ItemShopUI::PurchaseWeapon(ItemShopSO& item) {
    auto& weaponItem = static_cast<WeaponItemShopSO&>(item);
    Purchase::Confirm({
        .header = GetLocalizedText("_BUY"),
        .title = weaponItem.ItemName() + " " + RarityName(weaponItem.weaponRarity),
        .negative = GetLocalizedText("_CANCEL"),
        .positive = GetLocalizedText("_BUY"),
        .onPositive =
            [this, &weaponItem] {
                // Runs when the player accepts, after PurchaseWeapon has returned. The item is
                // captured by reference, so it has to outlive the question, and its rarity is read
                // now: it must still be the one named in the title.
                const WeaponObjectPtr weapon = WeaponObject::Create(weaponItem.weaponBaseSO, weaponItem.weaponRarity);
                ThePlayer().GetComponent<PlayerGunBehaviour>()->EquipWeapon(weapon, true);
                OnSuccessfulPurchase();
                // The question is hidden before the shop starts to close.
                Varnis::MessagePopupUIBase::Instance->HideUIElement();
                Shop().OnClosePressed();
            },
    });
}

void ItemShopUI::PurchaseBuff(ItemShopSO& item) {
    auto& buffItem = static_cast<BuffsItemShopSO&>(item);
    const Ref<BuffableEntity> buffs = ThePlayer().GetComponent<BuffableEntity>();
    // A true result ends the purchase with the notice, before any coins are checked or taken.
    if (buffs->TryAddBuff(buffItem.buffSO)) {
        Varnis::MessagePopupUIBase::Instance->ShowMessage({.header = GetLocalizedText("_ATTENTION"),
                                                           .title = GetLocalizedText("_BUFFALREADYAPPLIED"),
                                                           .positive = GetLocalizedText("_CLOSE")});
        return;
    }
    if (!CoinValidation()) return;

    // Shared by the plain purchase and the replacement. It is copied into the callbacks together
    // with the buffs reference, because they run after this method has returned.
    const auto buy = [this, buffs, &buffItem](bool replace) {
        if (replace) {
            buffs->ReplaceBuff(buffItem.buffSO);
        } else {
            buffs->AddBuff(buffItem.buffSO);
        }
        // The buff is in place and saved before the payment. The keeper's event follows the
        // payment, so its listeners find the purchase complete, and the window closes last.
        buffs->SaveBuffPurchased(buffItem);
        OnSuccessfulPurchase();
        Shop().BuffPurchased();
        Shop().HideUIElement();
    };
    Purchase::Confirm({
        .header = GetLocalizedText("_BUY"),
        .title = buffItem.Description(),
        .description = NameAndPrice(buffItem),
        .negative = GetLocalizedText("_CANCEL"),
        .positive = GetLocalizedText("_BUY"),
        .onPositive =
            [buffs, buy] {
                // Whether a buff is active is asked at the moment of acceptance. If one is, a
                // second question must also be accepted before anything is replaced or paid;
                // declining it leaves both buff and coins as they were.
                if (!buffs->HasBuffActive()) return buy(false);
                Purchase::Confirm({.header = GetLocalizedText("_ATTENTION"),
                                   .title = GetLocalizedText("_REPLACEACTIVEBUFF"),
                                   .negative = GetLocalizedText("_CANCEL"),
                                   .positive = GetLocalizedText("_REPLACE"),
                                   .onPositive = [buy] { buy(true); }});
            },
    });
}

// One totem at a time: a record that already has one gets a notice and no purchase question.
// PurchasePopup has checked the coins by then, so a player short of coins sees that notice
// instead.
void ItemShopUI::PurchaseTotem(ItemShopSO& item) {
    PlayerData& record = PlayerLoadedManager::Instance->GetPlayerData();
    if (record.HasTotem()) {
        Varnis::MessagePopupUIBase::Instance->ShowMessage({.header = GetLocalizedText("_ATTENTION"),
                                                           .title = GetLocalizedText("_NOMORETOTEMS"),
                                                           .positive = GetLocalizedText("_ACCEPT")});
        return;
    }
    Purchase::Confirm({
        .header = GetLocalizedText("_BUY"),
        .title = item.Description(),
        .description = NameAndPrice(item),
        .negative = GetLocalizedText("_CANCEL"),
        .positive = GetLocalizedText("_BUY"),
        .onPositive =
            [this] {
                // The record is fetched anew when the player accepts, rather than kept from the
                // outer call. The display is told separately, and may be absent.
                PlayerLoadedManager::Instance->GetPlayerData().SetHasTotem(true);
                if (DisplayManager::Instance) DisplayManager::Instance->ToggleTotem(true);
                AudioManager::PlaySound(ActionType::EquipTotem);
                OnSuccessfulPurchase();
                Varnis::MessagePopupUIBase::Instance->HideUIElement();
                Shop().OnClosePressed();
            },
    });
}

// Charges the cost held by the item at this moment, without checking the balance; callers do that
// before they ask the player.
void ItemShopUI::OnSuccessfulPurchase() { Purchase::Pay(_itemShopSO->coinType, _itemShopSO->cost); }

// The window

void ShopLobbyUI::Describe(Fields<ShopLobbyUI>& fields) {
    ModalWindow::Describe(fields);
    fields.Required("itemShopUIPrefab", &ShopLobbyUI::_itemShopUIPrefab);
    fields.Required("content", &ShopLobbyUI::_content);
    fields.Required("closeButton", &ShopLobbyUI::_closeButton);
    fields.Required("shopTitleText", &ShopLobbyUI::_shopTitleText);
    fields.Required("scrollRect", &ShopLobbyUI::_scrollRect);
    fields.Optional("emptyNotice", &ShopLobbyUI::_emptyNotice);
    fields.Action("OnClosePressed", &ShopLobbyUI::OnClosePressed);
}

void ShopLobbyUI::Start() {
    _closeButton->OnClick.Subscribe(this, &ShopLobbyUI::OnClosePressed);
    // Rolled once here and not on opening, which keeps the offers steady from one opening to the
    // next.
    seedShop = Random::Range(1, MAX_SEED + 1);
    CloseAtOnce();
}

// Keeps the order of the children, on which UpdateShopView relies to match cells with list entries
// by index.
std::vector<Ref<ItemShopUI>> ShopLobbyUI::Cells() const {
    std::vector<Ref<ItemShopUI>> cells;
    for (const Ref<Object>& child : _content->Children()) cells.push_back(child->GetComponent<ItemShopUI>());
    return cells;
}

ShopLobbyUI& ShopLobbyUI::UpdateShopView(const ItemShopListSO* list) {
    if (!list) return *this;
    _shopTitleText->SetText(GetLocalizedText(list->shopLocalizedKey));
    // The row grows when the list is longer than before and does not shrink: after six items, a
    // list of four reuses the first four cells and does not touch the other two, which HideItems
    // switches off. New cells start inactive so that none appears before it is filled.
    while (std::ssize(_content->Children()) < std::ssize(list->itemShopList)) {
        _itemShopUIPrefab->Instantiate({.parent = _content, .active = false});
    }

    RandomGenerator shopGenerator(static_cast<uint64_t>(seedShop));
    // Must be taken after the row has grown, or the new cells would be missing and the index below
    // would run past the end.
    const std::vector<Ref<ItemShopUI>> cells = Cells();
    for (size_t i = 0; i < list->itemShopList.size(); ++i) {
        ItemShopSO* item = list->itemShopList[i];
        ItemShopUI& cell = *cells[i];
        // Switched off first, so that each "continue" below leaves the cell hidden. The index
        // still advances, which leaves a hidden gap instead of shifting later items.
        cell.GetObject().SetActive(false);
        if (auto* weapon = dynamic_cast<WeaponItemShopSO*>(item)) {
            const Ref<BookWeaponBtn> entry = BookManager::Instance->FindBookByWeaponBaseSO(weapon->weaponBaseSO);
            // A weapon without a book entry, or with one still marked Unknown, is not offered.
            if (!entry || entry->GetBookWeaponType() == BookWeaponType::Unknown) continue;
            // The generator restarts from seedShop on each call, and each offered weapon takes its
            // next number. The same seed, list and set of known weapons therefore give the same
            // rarities.
            RandomGenerator itemGenerator(shopGenerator.Next());
            const int lowest = static_cast<const Record*>(weapon)->AssetName() == BASIC_SWORD ? 1 : 0;
            // The rarity indexes RARITY_PRICES, which has four entries, so it has to stay within 0
            // to 3. Starting at 1 for the basic sword makes its base price at least 185 instead of
            // 115.
            weapon->weaponRarity = static_cast<WeaponRarityType>(itemGenerator.Range(lowest, 4));
            // The phase counts from zero, hence the added one: rarity 2 costs 265 in phase 0 and
            // 265 * 3 = 795 in phase 2. Rarity and cost are written into the item itself, so they
            // must be set before UpdateItem shows them.
            weapon->cost = RARITY_PRICES[static_cast<int>(weapon->weaponRarity)] *
                           (static_cast<int>(weapon->dungeonPhaseWeapon) + 1);
        } else if (dynamic_cast<TotemItemShopSO*>(item) && GamePlatform::IsMobile()) {
            continue;
        }
        cell.SetItemShopSO(item).UpdateItem();
        cell.GetObject().SetActive(true);
    }

    // Cleared first, because the cells picked by an earlier call may now be hidden. The first cell
    // switched on becomes the selection.
    _defaultItemSelected = _lastItemSelected = nullptr;
    for (const Ref<Object>& child : _content->Children()) {
        if (child->IsSwitchedOn()) {
            _defaultItemSelected = _lastItemSelected = child;
            break;
        }
    }
    if (_emptyNotice) _emptyNotice->SetActive(!_lastItemSelected);
    // Comes after the notice, which depends on the selection still being empty. The close button
    // then gives the joystick something to select in an empty shop.
    if (!_lastItemSelected) _lastItemSelected = &_closeButton->GetObject();
    return *this;
}

ShopLobbyUI& ShopLobbyUI::SetNPC(const Ref<InteractableNPC>& keeper) {
    npc = keeper;
    return *this;
}

void ShopLobbyUI::Show() {
    // Scrolling stays off until the callback given to Open runs. A vertical position of 1 is the
    // top of the list.
    _scrollRect->SetEnabled(false);
    Open([this] { _scrollRect->SetEnabled(true); });
    _scrollRect->SetNormalizedPosition({0, 1});
}

void ShopLobbyUI::OnClosePressed() { Close(_closeButton); }

void ShopLobbyUI::HideUIElement() {
    // A window that is already hidden returns here, so repeated calls do not touch the popup or
    // the player.
    if (!_layout->IsActive()) return;
    _scrollRect->SetEnabled(false);
    HideItems();
    // The popup is hidden and the player released only when CloseAtOnce reports success.
    if (CloseAtOnce()) {
        Varnis::MessagePopupUIBase::Instance->HideUIElement();
        GameManager::Instance->GetPlayer()->StopActions(false);
    }
}

void ShopLobbyUI::HideItems() {
    for (const Ref<Object>& child : _content->Children()) child->SetActive(false);
}

void ShopLobbyUI::BuffPurchased() { OnBuffPurchased.Raise(npc); }

void ShopLobbyUI::GoToCoinsShop() {
    // In this order, so that the player is let go by one window and held again by the next.
    HideUIElement();
    IAPShopUI::Instance->Show();
}

}  // namespace duskar
