/*
 * Runs the coins shop, a window of cells that each hold one offer from a list. The window fills
 * its cells once in Start and then closes itself until Show. A click on a cell goes one of two
 * ways: an ad offer gives its coins from the ad's callback, while a paid offer passes a balance
 * check and a confirmation before coins are taken and given. Both ways end in
 * GiveAndSaveOutputCoins, and the cells reach the window through its static Instance.
 */
#include "screens/lobby/iap_shop_ui.h"

#include "dungeon/flow/game_manager.h"
#include "entities/player/player.h"
#include "framework/localization/localization_system.h"
#include "framework/ui_toolkit/tweeners/button_press.h"
#include "platform/assets/assets.h"
#include "platform/assets/fields.h"
#include "platform/ui/image.h"
#include "platform/ui/text/text.h"
#include "platform/ui/text/text_format.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/scroll_view.h"
#include "progression/shops/item_coins_shop_so.h"
#include "progression/shops/purchase.h"
#include "services/ads/ads_management.h"

namespace duskar {
namespace {

using LocalizationSystem::GetLocalizedText;

}  // namespace

// The cell

void ItemCoinsShopUI::Describe(Fields<ItemCoinsShopUI>& fields) {
    fields.Required("itemImage", &ItemCoinsShopUI::_itemImage);
    fields.Required("itemCostText", &ItemCoinsShopUI::_itemCostText);
    fields.Required("itemNameText", &ItemCoinsShopUI::_itemNameText);
    fields.Required("itemButton", &ItemCoinsShopUI::_itemButton);
}

void ItemCoinsShopUI::Start() { _itemButton->OnClick.Subscribe(this, &ItemCoinsShopUI::OnClick); }

ItemCoinsShopUI& ItemCoinsShopUI::SetItemShopSO(const ItemCoinsShopSO* entry) {
    _itemShopSO = entry;
    return *this;
}

// Needs an entry from SetItemShopSO first, as it is dereferenced without a test; the two calls are
// chained in that order.
ItemCoinsShopUI& ItemCoinsShopUI::UpdateItem() {
    const ItemCoinsShopSO& entry = *_itemShopSO;
    _itemNameText->SetText(
        GetLocalizedText(entry.purchaseKey, Purchase::Amount(entry.outputCoinType, entry.outputCoins)));
    _itemImage->SetSprite(entry.itemSprite);
    // An ad offer has no price, so its own text stands there instead. A cost of 100 in the coin
    // type numbered 1 reads "100 <sprite=1>".
    _itemCostText->SetText(
        entry.isAdsExchange ? GetLocalizedText(entry.itemKey)
                            : FormatText("{0} <sprite={1}>", entry.inGameCost, static_cast<int>(entry.inputCoinType)));
    return *this;
}

void ItemCoinsShopUI::OnClick() {
    if (!_itemShopSO) return;
    // GetSelectedButtonJoystick returns this cell from now on, so the selection can come back to
    // the offer last clicked.
    IAPShopUI::Instance->SetLastItemSelected(&GetObject());
    if (_itemShopSO->isAdsExchange) {
        Varnis::PressButton(*_itemButton);
        // Nothing is taken on this path; the coins are given only when the first callback runs.
        AdsManagement::ShowRewardedAd([this] { GiveAndSaveOutputCoins(); }, {});
        return;
    }
    // Usable again as soon as its press has played, whatever the exchange comes to.
    Varnis::PressButton(*_itemButton, [this] { PurchasePopup(); });
}

void ItemCoinsShopUI::PurchasePopup() {
    // This runs from the callback of the button press, and the window may have been closed since
    // the click.
    if (!IAPShopUI::Instance->IsOpen() || IAPShopUI::Instance->IsClosing()) return;
    if (CoinValidation()) PurchaseCoins();
}

// Not a plain test: when the balance is too small it also opens the message that says so.
bool ItemCoinsShopUI::CoinValidation() {
    if (Purchase::CanPay(_itemShopSO->inputCoinType, _itemShopSO->inGameCost)) return true;
    NotEnoughCoins();
    return false;
}

void ItemCoinsShopUI::NotEnoughCoins() {
    // The message names the missing amount: a cost of 500 against a balance of 320 gives 180.
    Varnis::MessagePopupUIBase::Instance->ShowMessage({
        .header = GetLocalizedText("_NOCOINS"),
        .title = GetLocalizedText("_NOTENOUGHCOINS"),
        .description =
            GetLocalizedText("_YOUNEED", _itemShopSO->inGameCost - Purchase::Balance(_itemShopSO->inputCoinType)),
        .positive = GetLocalizedText("_ACCEPT"),
    });
}

void ItemCoinsShopUI::PurchaseCoins() {
    const ItemCoinsShopSO& entry = *_itemShopSO;
    // Asking changes no balance. The exchange happens in onPositive, before the popup and the shop
    // are closed.
    Purchase::Confirm({
        .header = GetLocalizedText("_BUY"),
        .title = GetLocalizedText(entry.itemKey, Purchase::Amount(entry.outputCoinType, entry.outputCoins),
                                  Purchase::Amount(entry.inputCoinType, entry.inGameCost)),
        .negative = GetLocalizedText("_CANCEL"),
        .positive = GetLocalizedText("_BUY"),
        .onPositive =
            [this] {
                OnSuccessfulPurchase();
                Varnis::MessagePopupUIBase::Instance->HideUIElement();
                IAPShopUI::Instance->Exit();
            },
    });
}

void ItemCoinsShopUI::OnSuccessfulPurchase() {
    // One save and one sound, those of what is given.
    Purchase::Take(_itemShopSO->inputCoinType, _itemShopSO->inGameCost);
    GiveAndSaveOutputCoins();
}

// Shared by the ad and the paid exchange, so it must not take anything itself.
void ItemCoinsShopUI::GiveAndSaveOutputCoins() {
    Purchase::Give(_itemShopSO->outputCoinType, _itemShopSO->outputCoins);
}

// The window

void IAPShopUI::Describe(Fields<IAPShopUI>& fields) {
    ModalWindow::Describe(fields);
    fields.Required("exitButton", &IAPShopUI::_exitButton);
    fields.Required("content", &IAPShopUI::_content);
    fields.Required("shopTitleText", &IAPShopUI::_shopTitleText);
    fields.Required("prefabItemShop", &IAPShopUI::_prefabItemShop);
    fields.Required("itemCoinsShopListSO", &IAPShopUI::_itemCoinsShopListSO);
    fields.Required("scrollRect", &IAPShopUI::_scrollRect);
    fields.Action("Show", &IAPShopUI::Show);
    fields.Action("Exit", &IAPShopUI::Exit);
}

void IAPShopUI::Start() {
    _exitButton->OnClick.Subscribe(this, &IAPShopUI::Exit);
    UpdateShopView(_itemCoinsShopListSO);
    CloseAtOnce();
}

void IAPShopUI::UpdateShopView(const ItemCoinsShopListSO* list) {
    if (!list) return;
    _shopTitleText->SetText(GetLocalizedText(list->shopLocalizedKey));
    // Cells are reused between calls, and only the shortfall is created: 3 cells for a list of 5
    // means 2 new ones.
    while (std::ssize(_content->Children()) < std::ssize(list->itemShopList)) {
        _prefabItemShop->Instantiate({.parent = _content, .active = false});
    }
    for (size_t i = 0; i < list->itemShopList.size(); ++i) {
        const Ref<Object>& child = _content->Children()[i];
        child->SetActive(false);
        // Cell and entry share an index even when an entry is skipped. If the second of three is
        // not sold for in-game cost, cells 0 and 2 show and cell 1 stays inactive.
        if (!list->itemShopList[i]->IsInGameCost()) continue;
        child->GetComponent<ItemCoinsShopUI>()->SetItemShopSO(list->itemShopList[i]).UpdateItem();
        child->SetActive(true);
    }
    _defaultItemSelected = _lastItemSelected =
        _content->Children().empty() ? Ref<Object>(&_exitButton->GetObject()) : _content->Children().front();
}

void IAPShopUI::Show() {
    // Scrolling stays off while the window opens and comes back through the callback given to
    // Open.
    _scrollRect->SetEnabled(false);
    const bool joined = Open([this] { _scrollRect->SetEnabled(true); });
    // The player is stopped only if Open returns true, and HideUIElement lets go only if
    // CloseAtOnce does, so that holds and releases stay paired.
    if (joined) GameManager::Instance->GetPlayer()->StopActions(true);
}

void IAPShopUI::Exit() { Close(_exitButton); }

void IAPShopUI::HideUIElement() {
    _scrollRect->SetEnabled(false);
    if (CloseAtOnce()) GameManager::Instance->GetPlayer()->StopActions(false);
}

}  // namespace duskar
