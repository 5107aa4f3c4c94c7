#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/event.h"
#include "platform/render/sprite.h"
#include "screens/widgets/modal_window.h"

namespace duskar {

class AllyItemShopSO;
class Button;
class Image;
class InteractableNPC;
class ItemShopListSO;
class ItemShopSO;
class PlayerItemShopSO;
class ScrollView;
class Template;
class Text;
struct EntitySkinData;

/// A picture in the individual shop's row, which shows its item when pressed.
class SkinVisualUI : public Component {
public:
    static void Describe(Fields<SkinVisualUI>& fields);

    void OnCreate() override;

    void Setup(SpritePtr sprite, std::function<void()> onClick);
    void OnClick();
    /// Forgets the click's action.
    void Reset() { _onClick = {}; }
    const Ref<Button>& SkinButton() const { return _skinButton; }

private:
    Ref<Image> _skinImage;
    Ref<Button> _skinButton;
    std::function<void()> _onClick;
};

/// The window of the character keepers, the pet keeper, the closet and the custom-skin stand: a row of pictures, the
/// one shown with its name, price and stats, and one button that buys or equips it.
class IndividualShopUI : public ModalWindow {
public:
    static inline Ref<IndividualShopUI> Instance;

    static constexpr const char* IS_CUSTOM_SKIN = "IsCustomSkin";
    static constexpr const char* CUSTOM_SKIN_INDEX = "CustomSkinIndex";

    static void Describe(Fields<IndividualShopUI>& fields);

    void OnCreate() override { Instance = this; }
    void Start() override;
    void OnDestroy() override;

    IndividualShopUI& SetNPC(const Ref<InteractableNPC>& keeper);
    IndividualShopUI& SetTmpPetNPC(const Ref<InteractableNPC>& keeper);
    IndividualShopUI& SetTmpPlayerNPC(const Ref<InteractableNPC>& keeper);
    IndividualShopUI& UpdateCharacterItemShop(const ItemShopListSO* list);
    IndividualShopUI& UpdateCharacterItemShop(const std::vector<std::shared_ptr<EntitySkinData>>& skins,
                                              const ItemShopListSO* characters);

    void Show();
    void ExitShop();
    void GoSkinEditor();
    void PurchaseCharacter();
    void SetSelectedButton();
    void HideUIElement() override;
    Ref<Object> GetSelectedButtonJoystick() override;

    /// The item shown, or null.
    const ItemShopSO* ShownItem() const { return _itemShopSO; }
    bool IsCustomSkinShown() const { return _isCustomSkin; }

    /// Raised with the list when a character or a skin was bought or put on.
    Event<const ItemShopListSO*> OnPurchasedItem;

private:
    std::vector<Ref<SkinVisualUI>> Cells(size_t count);
    void ChangeSkinIndex(int index);
    void ChangeSkinIndexEntity(int index);
    void UpdateCharacterInformation(const PlayerItemShopSO& item);
    void UpdateCharacterInformation(const PlayerItemShopSO& item, const EntitySkinData& skin);
    void UpdateAllyInformation(const AllyItemShopSO& item);
    void ShowStats(const PlayerItemShopSO& item);
    void EquipCharacterEntitySkinData();
    void EquipCharacter();
    void EquipPet();
    void AddPet(const AllyItemShopSO& item);
    bool CoinValidation();
    void NotEnoughCoins();
    void OnSuccessfulPurchase();
    void ResetItems();
    void Equipped();
    const PlayerItemShopSO* WornCharacter() const;

    const Template* _skinVisualPrefab = nullptr;
    Ref<Object> _skinsContent;
    /// Shows the list's name; may be empty.
    Ref<Text> _titleText;
    Ref<Text> _characterNameText;
    Ref<Text> _characterPriceText;
    Ref<Text> _healthStatText;
    Ref<Text> _shieldStatText;
    Ref<Text> _powerOrbStatText;
    Ref<Text> _strengthStatText;
    Ref<Text> _speedStatText;
    Ref<Image> _characterImage;
    Ref<Button> _exitButton;
    Ref<Button> _skinEditorButton;
    Ref<Button> _buyButton;
    Ref<Text> _buyText;
    Ref<Image> _backgroundImage;
    Ref<ScrollView> _scrollRect;

    int _currentCharacterIndex = 0;
    const ItemShopListSO* _itemShopListSO = nullptr;
    std::vector<std::shared_ptr<EntitySkinData>> _customSkins;
    const PlayerItemShopSO* _playerItemShop = nullptr;
    const AllyItemShopSO* _allyItemShopSO = nullptr;
    const ItemShopSO* _itemShopSO = nullptr;
    Ref<InteractableNPC> _interactableNPC;
    Ref<InteractableNPC> _tmpPetInteractableNPC;
    Ref<InteractableNPC> _tmpPlayerInteractableNPC;
    bool _isCustomSkin = false;
    int _customSkinIndex = 0;
};

}  // namespace duskar
