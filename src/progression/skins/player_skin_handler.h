#pragma once

#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace duskar {

class EntitySkin;
class InteractableNPC;
class ItemShopListSO;
class PlayerItemShopSO;

/// Knows, in the lobby, which stand's list of characters holds the look that the player wears, and tells the stands
/// whenever that changes, so that the character the player shows already steps off its podium.
class PlayerSkinHandler : public Component {
public:
    static inline Ref<PlayerSkinHandler> Instance;

    /// With the id of the list that holds the look now worn.
    Event<const std::string&> OnPlayerSkinChanged;

    void OnCreate() override { Instance = this; }
    void Start() override { FindItemShopList(); }
    void OnDestroy() override;

    /// Null until the search has found it.
    const ItemShopListSO* GetItemShopListSO() const { return _currentItemShopList; }
    /// The item of that list whose look is worn, or null.
    const PlayerItemShopSO* GetItemShopSO() const;
    /// Searches the stands, after a moment in which the player dresses. Outside the lobby it does nothing.
    void FindItemShopList();

    /// The character stands that the search went through.
    const std::vector<Ref<InteractableNPC>>& NpcSkinList() const { return _npcSkinList; }

private:
    Routine IFindItemShopList();
    void SetItemShopList(const ItemShopListSO* list);

    std::vector<Ref<InteractableNPC>> _npcSkinList;
    Ref<EntitySkin> _playerSkin;
    const ItemShopListSO* _currentItemShopList = nullptr;
};

}  // namespace duskar
