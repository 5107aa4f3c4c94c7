#pragma once

#include <string>

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace duskar {

class ItemShopListSO;
class PlayerItemShopSO;

/// Knows, in the lobby, which stand's list of characters holds the look that the player wears.
class PlayerSkinHandler : public Component {
public:
    static inline Ref<PlayerSkinHandler> Instance;

    /// With the id of the list that holds the look now worn.
    Event<const std::string&> OnPlayerSkinChanged;

    void OnCreate() override { Instance = this; }
    void Start() override { FindItemShopList(); }

    /// Null until the search has found it.
    const ItemShopListSO* GetItemShopListSO() const { return _currentItemShopList; }
    /// The item of that list whose look is worn, or null.
    const PlayerItemShopSO* GetItemShopSO() const;
    /// Searches the stands, after a moment in which the player dresses. Outside the lobby it does nothing.
    void FindItemShopList();

private:
    Routine IFindItemShopList();
    void SetItemShopList(const ItemShopListSO* list);

    const ItemShopListSO* _currentItemShopList = nullptr;
};

}  // namespace duskar
