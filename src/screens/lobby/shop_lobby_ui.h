#pragma once

#include "platform/core/event.h"
#include "screens/widgets/modal_window.h"

namespace duskar {

class Button;
class Image;
class InteractableNPC;
class ItemShopListSO;
class ItemShopSO;
class ScrollView;
class ShopLobbyUI;
class Template;
class Text;

/// One offer of the lobby shop: its picture, name and price, and the button that buys it.
class ItemShopUI : public Component {
public:
    static void Describe(Fields<ItemShopUI>& fields);

    void Start() override;

    ItemShopUI& SetItemShopSO(ItemShopSO* item);
    ItemShopSO* GetItemShopSO() const { return _itemShopSO; }
    ItemShopUI& UpdateItem();

    void OnClick();
    void PurchasePopup();
    bool CoinValidation();
    void NotEnoughCoins();
    void PurchaseWeapon(ItemShopSO& item);
    void PurchaseBuff(ItemShopSO& item);
    void PurchaseTotem(ItemShopSO& item);
    void OnSuccessfulPurchase();

private:
    ShopLobbyUI& Shop() const;

    Ref<Image> _itemImage;
    Ref<Text> _itemCostText;
    Ref<Text> _itemNameText;
    /// Above the rarity of a weapon, the weapon's own name; hidden for other items.
    Ref<Text> _weaponNameText;
    Ref<Button> _itemButton;
    ItemShopSO* _itemShopSO = nullptr;
};

/// The window of a lobby keeper, which sells weapons, buffs and the totem. A weapon is offered only once the player
/// has met it, at a rarity rolled from a seed that lasts the lobby visit, so that every opening shows the same offers.
class ShopLobbyUI : public ModalWindow {
public:
    static inline Ref<ShopLobbyUI> Instance;

    /// A weapon's price at each rarity, times its phase's number.
    static constexpr int RARITY_PRICES[] = {115, 185, 265, 300};
    static constexpr int MAX_SEED = 998;

    static void Describe(Fields<ShopLobbyUI>& fields);

    void OnCreate() override { Instance = this; }
    void Start() override;

    ShopLobbyUI& UpdateShopView(const ItemShopListSO* list);
    ShopLobbyUI& SetNPC(const Ref<InteractableNPC>& keeper);
    const Ref<InteractableNPC>& GetNPC() const { return npc; }
    void Show();

    Ref<Object> GetSelectedButtonJoystick() override { return _lastItemSelected; }
    void HideUIElement() override;
    void OnClosePressed();
    void HideItems();
    void BuffPurchased();
    /// Closes the shop at once and opens the coins shop, which then holds the player.
    void GoToCoinsShop();

    void SetLastItemSelected(const Ref<Object>& item) { _lastItemSelected = item; }

    /// Raised with the keeper after a buff is bought.
    Event<const Ref<InteractableNPC>&> OnBuffPurchased;

private:
    std::vector<Ref<ItemShopUI>> Cells() const;

    const Template* _itemShopUIPrefab = nullptr;
    Ref<Object> _content;
    Ref<Button> _closeButton;
    Ref<Text> _shopTitleText;
    Ref<ScrollView> _scrollRect;
    /// Says how weapons come to be offered, while there are none; may be empty.
    Ref<Object> _emptyNotice;

    Ref<InteractableNPC> npc;
    Ref<Object> _lastItemSelected;
    Ref<Object> _defaultItemSelected;
    int seedShop = 1;
};

}  // namespace duskar
