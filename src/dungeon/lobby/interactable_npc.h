#pragma once

#include <string>

#include "dungeon/pickups/interactable_object.h"

namespace duskar {

class ItemShopListSO;

/// What a lobby stand stands for.
enum class ShopNpcType { None, Character, Pet, Closet, Book, CustomSkins };

/// A keeper or a stand of the lobby. Walked up to, it shows its name; used, it stops the player and opens its shop or
/// window, which lets the player go again when it closes. The stand of the character that the player wears, and that of
/// the pet that follows, step aside, since the player and the pet show them already.
class InteractableNPC : public InteractableObject {
public:
    static void Describe(Fields<InteractableNPC>& fields);

    void Start() override;
    void OnDestroy() override;

    void OnHighlighted() override;
    void OnStopHiglighted() override;
    void OnSelected(Entity& player) override;

    void ToggleVisibility(bool isActive);
    /// The name becomes that text's, in the current language.
    void UpdateText(const std::string& key);

    ShopNpcType GetShopNpcType() const { return _npcType; }
    const ItemShopListSO* GetItemShopListSO() const { return _itemShopListSO; }
    const Ref<Object>& Parent() const { return _parent; }

private:
    void PlayerSkinHandler_OnPlayerSkinChanged(const std::string& id);
    void Mediator_OnUIActive(bool active);
    void OpenCustomSkins();
    /// The list of characters that holds the look worn, as the skin handler found it; null before that.
    const ItemShopListSO* WornList() const;

    Ref<Object> _parent;
    std::string _floatingTextInfo;
    const ItemShopListSO* _itemShopListSO = nullptr;
    bool _isIndividualShop = false;
    ShopNpcType _npcType = ShopNpcType::None;
    /// The no-skins notice holds the player until the focus stack is empty again.
    bool _holdsPlayer = false;
};

}  // namespace duskar
