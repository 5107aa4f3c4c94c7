#pragma once

#include "progression/record/coin_type.h"
#include "screens/widgets/modal_window.h"

namespace duskar {

class Button;
class Image;
class ItemCoinsShopListSO;
class ItemCoinsShopSO;
class ScrollView;
class Template;
class Text;

/// One offer of the coins shop: an exchange of one currency for another, or coins for watching an ad.
class ItemCoinsShopUI : public Component {
public:
    static void Describe(Fields<ItemCoinsShopUI>& fields);

    void Start() override;

    ItemCoinsShopUI& SetItemShopSO(const ItemCoinsShopSO* entry);
    const ItemCoinsShopSO* ItemShopSO() const { return _itemShopSO; }
    ItemCoinsShopUI& UpdateItem();

    void OnClick();
    void PurchasePopup();
    bool CoinValidation();
    void PurchaseCoins();
    void NotEnoughCoins();
    void OnSuccessfulPurchase();
    void GiveAndSaveOutputCoins();

private:
    Ref<Image> _itemImage;
    Ref<Text> _itemCostText;
    Ref<Text> _itemNameText;
    Ref<Button> _itemButton;
    const ItemCoinsShopSO* _itemShopSO = nullptr;
};

/// The coins shop, which the coins keeper and the other shops' "not enough coins" lead to.
class IAPShopUI : public ModalWindow {
public:
    static inline Ref<IAPShopUI> Instance;

    static void Describe(Fields<IAPShopUI>& fields);

    void OnCreate() override { Instance = this; }
    void Start() override;

    /// Opens it and holds the player until it closes.
    void Show();
    void Exit();
    void HideUIElement() override;
    Ref<Object> GetSelectedButtonJoystick() override { return _lastItemSelected; }
    void SetLastItemSelected(const Ref<Object>& item) { _lastItemSelected = item; }
    void UpdateShopView(const ItemCoinsShopListSO* list);

private:
    Ref<Button> _exitButton;
    Ref<Object> _content;
    Ref<Text> _shopTitleText;
    const Template* _prefabItemShop = nullptr;
    const ItemCoinsShopListSO* _itemCoinsShopListSO = nullptr;
    Ref<Object> _lastItemSelected;
    Ref<Object> _defaultItemSelected;
    Ref<ScrollView> _scrollRect;
};

}  // namespace duskar
