/*
 * Searches the lobby's character stands for the list that holds the worn look, and announces its
 * id. The search runs as a routine: it notes the player's skin and the stands, waits, and then
 * compares. From then on the shop's purchase event feeds SetItemShopList directly, without a new
 * search.
 */
#include "progression/skins/player_skin_handler.h"

#include "dungeon/flow/dungeon_phase_manager.h"
#include "dungeon/flow/game_manager.h"
#include "dungeon/lobby/interactable_npc.h"
#include "entities/player/player.h"
#include "entities/player/player_entity_profile.h"
#include "entities/profile/entity_skin.h"
#include "platform/scene/scenes.h"
#include "progression/shops/item_shop_so.h"
#include "screens/lobby/individual_shop_ui.h"

namespace duskar {
namespace {

/// How long the player takes to put on the look of the record.
constexpr float DRESSING_SECONDS = 0.1f;

}  // namespace

void PlayerSkinHandler::OnDestroy() {
    // The shop may be destroyed before this component, so its instance is tested first.
    if (IndividualShopUI::Instance) IndividualShopUI::Instance->OnPurchasedItem.UnsubscribeAll(this);
}

const PlayerItemShopSO* PlayerSkinHandler::GetItemShopSO() const {
    if (!_currentItemShopList || !_playerSkin) return nullptr;
    for (const ItemShopSO* item : _currentItemShopList->itemShopList) {
        const auto* character = dynamic_cast<const PlayerItemShopSO*>(item);
        if (character && _playerSkin->SameSkin(character->playerSkinSO)) return character;
    }
    return nullptr;
}

void PlayerSkinHandler::FindItemShopList() {
    // Drops a search still waiting, so that two of them do not fill _npcSkinList and raise events
    // side by side.
    StopAllRoutines();
    StartRoutine(IFindItemShopList());
}

Routine PlayerSkinHandler::IFindItemShopList() {
    if (!DungeonPhaseManager::IsLobby() || !GameManager::Instance || !GameManager::Instance->GetPlayer()) co_return;
    _playerSkin = GameManager::Instance->GetPlayer()->GetComponent<PlayerEntityProfile>()->GetEntitySkin();
    _npcSkinList.clear();
    for (Ref<InteractableNPC>& stand : Scenes::FindComponents<InteractableNPC>(Object::Search::All)) {
        if (stand->GetShopNpcType() == ShopNpcType::Character) _npcSkinList.push_back(std::move(stand));
    }

    co_await Seconds(DRESSING_SECONDS);

    for (const Ref<InteractableNPC>& stand : _npcSkinList) {
        // A stand may have gone during the wait, hence the test of the reference before its use.
        const ItemShopListSO* list = stand ? stand->GetItemShopListSO() : nullptr;
        if (!list || !_playerSkin) continue;
        for (const ItemShopSO* item : list->itemShopList) {
            const auto* character = dynamic_cast<const PlayerItemShopSO*>(item);
            // The loops do not stop at a match: if several lists hold the look, each raises the
            // event and the last one stays current.
            if (character && _playerSkin->SameSkin(character->playerSkinSO)) SetItemShopList(list);
        }
    }
    if (IndividualShopUI::Instance) {
        IndividualShopUI::Instance->OnPurchasedItem.Subscribe(this, &PlayerSkinHandler::SetItemShopList);
    }
}

void PlayerSkinHandler::SetItemShopList(const ItemShopListSO* list) {
    if (!list) return;
    // Stored before the event is raised, so that a listener asking GetItemShopListSO already gets
    // the new list.
    _currentItemShopList = list;
    OnPlayerSkinChanged.Raise(list->id);
}

}  // namespace duskar
