/*
 * Drives one window that sells and equips character looks, custom skins and pets. An
 * UpdateCharacterItemShop call fills a row of reusable picture cells, and clicking a cell shows
 * that entry's picture, stats and price. Showing an entry also records what it is, in
 * _playerItemShop, _allyItemShopSO and _isCustomSkin, and PurchaseCharacter picks its branch from
 * those three. The keeper must be set before the row is filled, because the title and the first
 * selection depend on it. HideUIElement clears this state, so the window has to be filled again
 * for its next use.
 */
#include "screens/lobby/individual_shop_ui.h"

#include "dungeon/flow/game_manager.h"
#include "dungeon/lobby/interactable_npc.h"
#include "entities/pet/player_pet.h"
#include "entities/player/player.h"
#include "entities/player/player_entity_profile.h"
#include "entities/profile/entity_profile_so.h"
#include "entities/profile/entity_skin.h"
#include "framework/display/game_platform.h"
#include "framework/localization/localization_system.h"
#include "framework/ui_toolkit/tweeners/button_press.h"
#include "platform/assets/assets.h"
#include "platform/assets/fields.h"
#include "platform/storage/settings.h"
#include "platform/ui/image.h"
#include "platform/ui/text/text.h"
#include "platform/ui/text/text_format.h"
#include "platform/ui/ui.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/scroll_view.h"
#include "progression/shops/item_shop_so.h"
#include "progression/shops/purchase.h"
#include "progression/skins/entity_skin_data.h"
#include "progression/skins/player_skin_handler.h"
#include "progression/statistics/statistics_manager.h"
#include "screens/lobby/iap_shop_ui.h"
#include "screens/widgets/cloud_transition_manager.h"

namespace duskar {
namespace {

using LocalizationSystem::GetLocalizedText;
using Varnis::MessagePopupUIBase;

// Both helpers dereference what they find, so they need a GameManager that already has its player.
Player& ThePlayer() { return *GameManager::Instance->GetPlayer(); }
PlayerEntityProfile& TheProfile() { return *ThePlayer().GetComponent<PlayerEntityProfile>(); }

// Counting is optional: with no StatisticsManager the purchase goes on uncounted.
void CountPurchase(const char* statistic) {
    if (StatisticsManager::Instance) {
        StatisticsManager::Instance->IncreaseStatisticValue(StatisticGroupType::General, statistic, 1);
    }
}

}  // namespace

// A picture of the row

void SkinVisualUI::Describe(Fields<SkinVisualUI>& fields) {
    fields.Required("skinImage", &SkinVisualUI::_skinImage);
    fields.Required("skinButton", &SkinVisualUI::_skinButton);
}

void SkinVisualUI::OnCreate() { _skinButton->OnClick.Subscribe(this, &SkinVisualUI::OnClick); }

// Replaces both the picture and the callback, which is what lets one cell serve a different list
// later.
void SkinVisualUI::Setup(SpritePtr sprite, std::function<void()> onClick) {
    _skinImage->SetSprite(std::move(sprite));
    _onClick = std::move(onClick);
}

void SkinVisualUI::OnClick() {
    // The entry is changed before the press is played, so the details are already updated when the
    // selection moves on to the buy button.
    if (_onClick) _onClick();
    Varnis::PressButton(*_skinButton, [] {
        // The window is looked up again here, since this runs from the press callback and the
        // window may no longer exist.
        if (IndividualShopUI::Instance) IndividualShopUI::Instance->SetSelectedButton();
    });
}

// The window

void IndividualShopUI::Describe(Fields<IndividualShopUI>& fields) {
    ModalWindow::Describe(fields);
    fields.Required("skinVisualPrefab", &IndividualShopUI::_skinVisualPrefab);
    fields.Required("skinsContent", &IndividualShopUI::_skinsContent);
    // The title is the one optional field, so it is tested for null wherever it is written.
    fields.Optional("titleText", &IndividualShopUI::_titleText);
    fields.Required("characterNameText", &IndividualShopUI::_characterNameText);
    fields.Required("characterPriceText", &IndividualShopUI::_characterPriceText);
    fields.Required("healthStatText", &IndividualShopUI::_healthStatText);
    fields.Required("shieldStatText", &IndividualShopUI::_shieldStatText);
    fields.Required("powerOrbStatText", &IndividualShopUI::_powerOrbStatText);
    fields.Required("strengthStatText", &IndividualShopUI::_strengthStatText);
    fields.Required("speedStatText", &IndividualShopUI::_speedStatText);
    fields.Required("characterImage", &IndividualShopUI::_characterImage);
    fields.Required("exitButton", &IndividualShopUI::_exitButton);
    fields.Required("skinEditorButton", &IndividualShopUI::_skinEditorButton);
    fields.Required("buyButton", &IndividualShopUI::_buyButton);
    fields.Required("buyText", &IndividualShopUI::_buyText);
    fields.Required("backgroundImage", &IndividualShopUI::_backgroundImage);
    fields.Required("scrollRect", &IndividualShopUI::_scrollRect);
    fields.Action("ExitShop", &IndividualShopUI::ExitShop);
}

void IndividualShopUI::Start() {
    _exitButton->OnClick.Subscribe(this, &IndividualShopUI::ExitShop);
    _buyButton->OnClick.Subscribe(this, &IndividualShopUI::PurchaseCharacter);
    _skinEditorButton->OnClick.Subscribe(this, &IndividualShopUI::GoSkinEditor);
    CloseAtOnce();
}

void IndividualShopUI::OnDestroy() {
    // The buttons are separate objects and their references may be empty by the time this window
    // is destroyed.
    if (_exitButton) _exitButton->OnClick.UnsubscribeAll(this);
    if (_buyButton) _buyButton->OnClick.UnsubscribeAll(this);
    if (_skinEditorButton) _skinEditorButton->OnClick.UnsubscribeAll(this);
}

// Leaving the keeper unset has a meaning: the window then acts as the wardrobe, with its own title
// and the worn look selected.
IndividualShopUI& IndividualShopUI::SetNPC(const Ref<InteractableNPC>& keeper) {
    _interactableNPC = keeper;
    return *this;
}

// This keeper is made visible once a pet has been taken, when the one from SetNPC is hidden.
IndividualShopUI& IndividualShopUI::SetTmpPetNPC(const Ref<InteractableNPC>& keeper) {
    _tmpPetInteractableNPC = keeper;
    return *this;
}

IndividualShopUI& IndividualShopUI::SetTmpPlayerNPC(const Ref<InteractableNPC>& keeper) {
    _tmpPlayerInteractableNPC = keeper;
    return *this;
}

// Filling

std::vector<Ref<SkinVisualUI>> IndividualShopUI::Cells(size_t count) {
    // The row grows but never shrinks. With 3 cells and a count of 5, two are created; with a
    // count of 2, the first two are returned and the third is left alone. New cells stay inactive
    // until the caller has set them up.
    while (_skinsContent->Children().size() < count) {
        _skinVisualPrefab->Instantiate({.parent = _skinsContent, .active = false});
    }
    std::vector<Ref<SkinVisualUI>> cells;
    for (size_t i = 0; i < count; ++i) cells.push_back(_skinsContent->Children()[i]->GetComponent<SkinVisualUI>());
    return cells;
}

// Fills the row from a list of characters or pets. A null list changes nothing, and the calls can
// be chained either way.
IndividualShopUI& IndividualShopUI::UpdateCharacterItemShop(const ItemShopListSO* list) {
    if (!list) return *this;
    _itemShopListSO = list;
    if (_titleText) _titleText->SetText(GetLocalizedText(_interactableNPC ? list->shopLocalizedKey : "_WARDROBE"));
    // The row now indexes the shop list, so custom skins from an earlier fill must not remain.
    _customSkins.clear();
    const std::vector<Ref<SkinVisualUI>> cells = Cells(list->itemShopList.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        // The index is captured by value, so each cell keeps its own position after the loop has
        // moved on.
        cells[i]->Setup(list->itemShopList[i]->ItemSprite(), [this, i] { ChangeSkinIndex(static_cast<int>(i)); });
        cells[i]->GetObject().SetActive(true);
    }
    _firstSelected = cells.empty() ? Ref<Object>() : Ref<Object>(&cells.front()->GetObject());

    // Only the wardrobe opens on the look being worn; with a keeper the current index stands,
    // which HideUIElement puts back to 0.
    if (dynamic_cast<const PlayerSkinListSO*>(list) && !_interactableNPC && PlayerSkinHandler::Instance) {
        if (const PlayerItemShopSO* worn = PlayerSkinHandler::Instance->GetItemShopSO()) {
            // A worn look that is not in the list gives a negative index, which becomes the first
            // entry.
            _currentCharacterIndex = std::max(0, list->IndexOf(*worn));
        }
    }
    ChangeSkinIndex(_currentCharacterIndex);
    return *this;
}

// Fills the row with custom skins. The character list is needed as well, because a custom skin
// supplies the picture and name while the stats come from a character.
IndividualShopUI& IndividualShopUI::UpdateCharacterItemShop(const std::vector<std::shared_ptr<EntitySkinData>>& skins,
                                                            const ItemShopListSO* characters) {
    if (skins.empty() || !characters) return *this;
    _itemShopListSO = characters;
    if (_titleText) _titleText->SetText(GetLocalizedText("_CUSTOMSKINS"));
    _customSkins = skins;
    const std::vector<Ref<SkinVisualUI>> cells = Cells(skins.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        cells[i]->Setup(skins[i]->entityBodySprite, [this, i] { ChangeSkinIndexEntity(static_cast<int>(i)); });
        cells[i]->GetObject().SetActive(true);
    }
    _firstSelected = &cells.front()->GetObject();

    const auto* character = characters->ItemAt<PlayerItemShopSO>(_currentCharacterIndex);
    // The one index is used for both lists, so it is limited to the last skin: index 4 with 3
    // skins selects skin 2. The skins are known not to be empty here, which keeps the result from
    // being -1.
    const int skin = std::min(_currentCharacterIndex, static_cast<int>(skins.size()) - 1);
    if (character) {
        _customSkinIndex = skin;
        UpdateCharacterInformation(*character, *skins[skin]);
    }
    return *this;
}

// Finds the list entry whose skin the player is wearing. Entries that are not characters fail the
// cast and are passed over; null means that there is no list or no match.
const PlayerItemShopSO* IndividualShopUI::WornCharacter() const {
    if (!_itemShopListSO) return nullptr;
    const EntitySkin& skin = *TheProfile().GetEntitySkin();
    for (const ItemShopSO* item : _itemShopListSO->itemShopList) {
        const auto* character = dynamic_cast<const PlayerItemShopSO*>(item);
        if (character && skin.SameSkin(character->playerSkinSO)) return character;
    }
    return nullptr;
}

void IndividualShopUI::ChangeSkinIndex(int index) {
    if (!_itemShopListSO) return;
    _currentCharacterIndex = index;
    // The type of the entry decides how it is shown: characters are tried first, then pets, and
    // for anything else the previous details remain.
    if (const auto* character = _itemShopListSO->ItemAt<PlayerItemShopSO>(index)) {
        UpdateCharacterInformation(*character);
    } else if (const auto* pet = _itemShopListSO->ItemAt<AllyItemShopSO>(index)) {
        UpdateAllyInformation(*pet);
    }
}

void IndividualShopUI::ChangeSkinIndexEntity(int index) {
    // The index must fit _customSkins, which is read below without a further test and again when
    // the skin is equipped.
    if (index < 0 || index >= std::ssize(_customSkins)) return;
    _currentCharacterIndex = _customSkinIndex = index;
    const PlayerItemShopSO* character = WornCharacter();
    // A custom skin needs some character for its stats, so the first of the list stands in when
    // the worn one is not found.
    if (!character && _itemShopListSO) character = _itemShopListSO->ItemAt<PlayerItemShopSO>(0);
    if (character) UpdateCharacterInformation(*character, *_customSkins[index]);
}

// Showing one

void IndividualShopUI::ShowStats(const PlayerItemShopSO& item) {
    const EntityProfileSO& profile = *item.playerEntityProfileSO;
    const EntityStats& stats = *profile.entityStats;
    _healthStatText->SetText(std::to_string(stats.maxHealth));
    _shieldStatText->SetText(std::to_string(stats.maxShield));
    _powerOrbStatText->SetText(std::to_string(stats.maxMana));
    _strengthStatText->SetText(std::to_string(stats.maxMeleeBoost));
    // The speed keeps one decimal, so 5 is shown as 5.0; the other stats are written as they are.
    _speedStatText->SetText(FormatNumber(profile.Speed(), "0.0"));
}

void IndividualShopUI::UpdateCharacterInformation(const PlayerItemShopSO& item) {
    _skinEditorButton->GetObject().SetActive(true);
    _isCustomSkin = false;
    // Both pointers refer to the same entry, and the pet pointer is emptied next. At most one of
    // the two typed pointers may be set, or PurchaseCharacter would take the wrong branch.
    _itemShopSO = _playerItemShop = &item;
    _allyItemShopSO = nullptr;
    _characterImage->SetSprite(item.ItemSprite());
    _characterNameText->SetText(item.ItemName());
    _characterPriceText->SetText(FormatText("{0} <sprite={1}>", item.cost, static_cast<int>(item.coinType)));
    ShowStats(item);
    // The look worn is the player's, even the first one, which nobody buys.
    const bool owned =
        TheProfile().CanEquipPlayerSkin(item) || TheProfile().GetEntitySkin()->SameSkin(item.playerSkinSO);
    // The price and the button text follow the same flag, so an owned look shows no price and
    // offers to equip.
    _characterPriceText->GetObject().SetActive(!owned);
    _buyText->SetText(GetLocalizedText(owned ? "_EQUIP" : "_BUY"));
}

// Custom skins carry no price in this window, so the price is hidden and the button offers to
// equip. Whether the character may be equipped is checked only on the press.
void IndividualShopUI::UpdateCharacterInformation(const PlayerItemShopSO& item, const EntitySkinData& skin) {
    _skinEditorButton->GetObject().SetActive(true);
    _isCustomSkin = true;
    _itemShopSO = _playerItemShop = &item;
    _allyItemShopSO = nullptr;
    _characterImage->SetSprite(skin.entityBodySprite);
    _characterNameText->SetText(skin.itemName);
    ShowStats(item);
    _characterPriceText->GetObject().SetActive(false);
    _buyText->SetText(GetLocalizedText("_EQUIP"));
}

void IndividualShopUI::UpdateAllyInformation(const AllyItemShopSO& item) {
    // The skin editor is offered for characters only; both character versions switch the button on
    // again.
    _skinEditorButton->GetObject().SetActive(false);
    _isCustomSkin = false;
    _itemShopSO = _allyItemShopSO = &item;
    _playerItemShop = nullptr;
    _characterImage->SetSprite(item.ItemSprite());
    _characterNameText->SetText(item.ItemName());
    // Pets pad their numbers to two digits, so a cost of 5 is shown as 05.
    _characterPriceText->SetText(FormatText("{0:00} <sprite={1}>", item.cost, static_cast<int>(item.coinType)));
    const EntityProfileSO& profile = *item.allyProfileSO;
    const EntityStats& stats = *profile.entityStats;
    _healthStatText->SetText(FormatNumber(stats.maxHealth, "00"));
    _shieldStatText->SetText(FormatNumber(stats.maxShield, "00"));
    _powerOrbStatText->SetText(FormatNumber(stats.maxMana, "00"));
    _strengthStatText->SetText(FormatNumber(stats.maxMeleeBoost, "00"));
    _speedStatText->SetText(FormatNumber(profile.Speed(), "0.0"));
    // Ownership of a pet is asked of PlayerPet by its profile, not of the player's profile as for
    // characters.
    const bool owned = PlayerPet::Instance->CanEquipPet(item.allyProfileSO);
    _characterPriceText->GetObject().SetActive(!owned);
    _buyText->SetText(GetLocalizedText(owned ? "_EQUIP" : "_BUY"));
}

// Buying and equipping

void IndividualShopUI::PurchaseCharacter() {
    // A press that arrives while the window is closing is ignored, since closing clears the entry
    // to be bought.
    if (!IsOpen() || IsClosing()) return;
    // Usable again once its press has played, whatever the purchase comes to.
    Varnis::PressButton(*_buyButton);
    if (!_itemShopSO) return;
    // Tested before the plain character branch, because _playerItemShop is set in both cases and
    // only the flag tells them apart.
    if (_playerItemShop && _isCustomSkin) {
        Settings::SetInt(CUSTOM_SKIN_INDEX, _customSkinIndex);
        EquipCharacterEntitySkinData();
    } else if (_playerItemShop) {
        Settings::SetInt(IS_CUSTOM_SKIN, 0);
        EquipCharacter();
    } else if (_allyItemShopSO) {
        EquipPet();
    }
}

void IndividualShopUI::Equipped() {
    // Raised before closing, because HideUIElement sets the list to null and the listeners are
    // handed that list.
    OnPurchasedItem.Raise(_itemShopListSO);
    Close({});
}

void IndividualShopUI::EquipCharacterEntitySkinData() {
    const PlayerItemShopSO& item = *_playerItemShop;
    // A custom skin can be worn only if its character can be equipped; otherwise the window stays
    // open with nothing changed.
    if (!TheProfile().CanEquipPlayerSkin(item)) return;
    TheProfile().SetPlayerEntityProfileSO(item, *_customSkins[_customSkinIndex], true);
    // Written only after the skin has been put on, so a refused skin does not set the flag.
    Settings::SetInt(IS_CUSTOM_SKIN, 1);
    Equipped();
}

void IndividualShopUI::EquipCharacter() {
    const PlayerItemShopSO& item = *_playerItemShop;
    // Wearing the look counts as owning it, so neither case reaches the price check or the
    // confirmation.
    if (TheProfile().GetEntitySkin()->SameSkin(item.playerSkinSO) || TheProfile().CanEquipPlayerSkin(item)) {
        TheProfile().SetPlayerEntityProfileSO(item, true);
        Equipped();
        return;
    }
    if (!CoinValidation()) return;
    Purchase::Confirm({
        .header = GetLocalizedText("_BUY"),
        .title = GetLocalizedText("_WANTTOBUY") + " " + item.ItemName(),
        .description = item.Description(),
        .negative = GetLocalizedText("_CANCEL"),
        .positive = GetLocalizedText("_BUY"),
        .onPositive =
            [this, &item] {
                MessagePopupUIBase::Instance->HideUIElement();
                CountPurchase("Purchased_Skins");
                TheProfile().SetPlayerEntityProfileSO(item, true);
                OnPurchasedItem.Raise(_itemShopListSO);
                // OnSuccessfulPurchase charges for whatever _itemShopSO points to, so it is set
                // again to the confirmed item after the listeners have run.
                _itemShopSO = &item;
                OnSuccessfulPurchase();
                Close({});
            },
    });
}

// Asks one of three questions, depending on whether a pet is already equipped and whether this one
// is owned. The same two callbacks serve them all, so the buying itself is left to AddPet.
void IndividualShopUI::EquipPet() {
    const AllyItemShopSO& item = *_allyItemShopSO;
    const bool owned = PlayerPet::Instance->CanEquipPet(item.allyProfileSO);
    const auto take = [this, &item] {
        AddPet(item);
        if (!PlayerPet::Instance->IsPetEquipped(item.allyProfileSO)) return;  // it could not be paid
        if (_tmpPetInteractableNPC) _tmpPetInteractableNPC->ToggleVisibility(true);
        // The keeper of the pet just taken is hidden, but only after the check above has shown
        // that the pet is really equipped.
        if (_interactableNPC) _interactableNPC->ToggleVisibility(false);
        Close({});
    };
    // Cancelling closes the question and puts the selection back on the buy button.
    const auto back = [this] {
        MessagePopupUIBase::Instance->HideUIElement();
        SetSelectedButton();
    };

    // Comes first, so a player with a pet is asked about replacing it even when the new one is not
    // owned. The price is then checked in AddPet, after the answer.
    if (PlayerPet::Instance->HasAlreadyAPet()) {
        Purchase::Confirm({.header = GetLocalizedText("_ATTENTION"),
                           .title = GetLocalizedText("_YOUHAVEPET"),
                           .description = GetLocalizedText("_REPLACEPET"),
                           .negative = GetLocalizedText("_CANCEL"),
                           .positive = GetLocalizedText(owned ? "_EQUIP" : "_BUY"),
                           .onNegative = back,
                           .onPositive = take});
    } else if (owned) {
        Purchase::Confirm({.header = GetLocalizedText("_ATTENTION"),
                           .title = GetLocalizedText("_EQUIPPET"),
                           .description = item.ItemName(),
                           .negative = GetLocalizedText("_CANCEL"),
                           .positive = GetLocalizedText("_EQUIP"),
                           .onNegative = back,
                           .onPositive = take});
    } else if (CoinValidation()) {
        Purchase::Confirm({.header = GetLocalizedText("_BUY"),
                           .title = item.ItemName(),
                           .description = item.Description(),
                           .negative = GetLocalizedText("_CANCEL"),
                           .positive = GetLocalizedText("_BUY"),
                           .onNegative = back,
                           .onPositive = take});
    }
}

// Charges only for a pet not yet owned, then equips it. When the price cannot be paid it returns
// early, and the caller notices because the pet is not equipped.
void IndividualShopUI::AddPet(const AllyItemShopSO& item) {
    if (!PlayerPet::Instance->CanEquipPet(item.allyProfileSO)) {
        // CoinValidation and OnSuccessfulPurchase read the price from this member, so it must
        // point to the pet being bought.
        _itemShopSO = &item;
        if (!CoinValidation()) return;
        CountPurchase("Purchased_Pets");
        OnSuccessfulPurchase();
    }
    PlayerPet::Instance->AddPet({.entityProfileSO = item.allyProfileSO});
    MessagePopupUIBase::Instance->HideUIElement();
}

// On failure this also opens the message about missing coins, so callers only need to stop.
bool IndividualShopUI::CoinValidation() {
    if (Purchase::CanPay(_itemShopSO->coinType, _itemShopSO->cost)) return true;
    NotEnoughCoins();
    return false;
}

void IndividualShopUI::NotEnoughCoins() {
    // The window is given up for the coins shop only from this callback, so until it runs the
    // chosen entry stays as it was.
    Purchase::CoinValidation(_itemShopSO->coinType, _itemShopSO->cost, [this] {
        // In this order, so that the player is let go by one window and held again by the next.
        HideUIElement();
        IAPShopUI::Instance->Show();
    });
}

void IndividualShopUI::OnSuccessfulPurchase() {
    Purchase::Pay(_itemShopSO->coinType, _itemShopSO->cost);
    // With both typed pointers empty, another press on the buy button finds no branch to take, so
    // the same entry is not charged twice.
    _playerItemShop = nullptr;
    _allyItemShopSO = nullptr;
}

void IndividualShopUI::GoSkinEditor() {
    Varnis::PressButton(*_skinEditorButton);
    MessagePopupUIBase::Instance->ShowMessage({
        .header = GetLocalizedText("_SKINEDITOR"),
        .description = GetLocalizedText("_GOSKINEDITOR"),
        .positive = GetLocalizedText("_ACCEPT"),
        .onPositive =
            [] {
                // The change to the skin editor waits for the callback of the cloud transition,
                // while the message is hidden straight away.
                CloudTransitionManager::Instance->ShowClouds(true, false,
                                                             [] { GameManager::Instance->GoSkinEditor(); });
                MessagePopupUIBase::Instance->HideUIElement();
            },
        .hasCloseButton = true,
    });
}

void IndividualShopUI::SetSelectedButton() {
    // Mobile has no selection to move, and elsewhere the button must be active in an open window.
    if (!GamePlatform::IsMobile() && IsOpen() && _buyButton->GetObject().IsActive()) _buyButton->Select();
}

// Opening and closing

Ref<Object> IndividualShopUI::GetSelectedButtonJoystick() { return &_buyButton->GetObject(); }

void IndividualShopUI::Show() {
    // Scrolling is held back until the opening has finished, when the callback turns it on again.
    _scrollRect->SetEnabled(false);
    Open([this] { _scrollRect->SetEnabled(true); });
    _backgroundImage->SetBlocksPointer(true);
}

void IndividualShopUI::ExitShop() { Close(_exitButton); }

void IndividualShopUI::ResetItems() {
    // Goes through the whole row and not just the cells last used, because Cells keeps extra ones
    // from longer lists.
    for (const Ref<Object>& child : _skinsContent->Children()) {
        child->GetComponent<SkinVisualUI>()->Reset();
        child->SetActive(false);
    }
}

void IndividualShopUI::HideUIElement() {
    _backgroundImage->SetBlocksPointer(false);
    ResetItems();
    _itemShopListSO = nullptr;
    _customSkins.clear();
    _itemShopSO = _playerItemShop = nullptr;
    _allyItemShopSO = nullptr;
    _currentCharacterIndex = 0;
    // Forgotten on closing, so that the next fill is the wardrobe unless SetNPC is called again.
    _interactableNPC = nullptr;
    _scrollRect->SetEnabled(false);
    // The player is let go only if CloseAtOnce returns true, so the call in Start, which ignores
    // the result, releases nobody.
    if (CloseAtOnce()) ThePlayer().StopActions(false);
}

}  // namespace duskar
