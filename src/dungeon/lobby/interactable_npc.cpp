/*
 * Runs the lobby's stands: labels them, hides a pet or character stand while its own pet or
 * character is in use, and opens the matching window on selection. The kind of stand and the
 * individual shop flag together decide which window opens and which events Start subscribes to.
 * OnSelected stops the player before opening anything, and this class releases them itself only
 * after the message popup, which it tracks with _holdsPlayer.
 */
#include "dungeon/lobby/interactable_npc.h"

#include "dungeon/flow/game_manager.h"
#include "entities/pet/player_pet.h"
#include "entities/player/player.h"
#include "entities/profile/entity_profile.h"
#include "framework/localization/localization_system.h"
#include "framework/ui_toolkit/focus/mediator.h"
#include "framework/ui_toolkit/popup/message_popup_ui_base.h"
#include "platform/assets/fields.h"
#include "platform/ui/text/text.h"
#include "progression/book/book_manager.h"
#include "progression/record/coins_manager.h"
#include "progression/shops/item_shop_so.h"
#include "progression/skins/custom_skin_loader.h"
#include "progression/skins/player_skin_handler.h"
#include "screens/lobby/individual_shop_ui.h"
#include "screens/lobby/shop_lobby_ui.h"
#include "screens/widgets/cloud_transition_manager.h"

namespace duskar {
namespace {

using LocalizationSystem::GetLocalizedText;
using Varnis::Mediator;

}  // namespace

void InteractableNPC::Describe(Fields<InteractableNPC>& fields) {
    InteractableObject::Describe(fields);
    fields.Required("parent", &InteractableNPC::_parent);
    fields.Optional("floatingTextInfo", &InteractableNPC::_floatingTextInfo);
    fields.Optional("itemShopListSO", &InteractableNPC::_itemShopListSO);
    fields.Optional("isIndividualShop", &InteractableNPC::_isIndividualShop);
    fields.Required("npcType", &InteractableNPC::_npcType);
}

void InteractableNPC::Start() {
    InteractableObject::Start();
    // Both sources hold a localization key. An individual stand takes the key of its shop list; a
    // closet, a shared shop or a stand without a list uses its own text field.
    const bool titled = _itemShopListSO && _isIndividualShop && _npcType != ShopNpcType::Closet;
    UpdateText(titled ? _itemShopListSO->shopLocalizedKey : _floatingTextInfo);

    if (_npcType == ShopNpcType::Pet && PlayerPet::Instance) {
        const Ref<EntityProfile> profile = _parent->GetComponent<EntityProfile>();
        // A pet stand without a profile stays visible, as there is nothing to compare with the
        // equipped pet.
        ToggleVisibility(!profile || !PlayerPet::Instance->IsPetEquipped(profile->GetEntityProfileSO()));
    }
    if (_npcType == ShopNpcType::CustomSkins && Mediator::Instance) {
        Mediator::Instance->OnUIActive.Subscribe(this, &InteractableNPC::Mediator_OnUIActive);
    }
    if (_npcType == ShopNpcType::Character && _isIndividualShop && PlayerSkinHandler::Instance) {
        PlayerSkinHandler::Instance->OnPlayerSkinChanged.Subscribe(
            this, &InteractableNPC::PlayerSkinHandler_OnPlayerSkinChanged);
    }
}

void InteractableNPC::OnDestroy() {
    // Done for every kind of stand, whichever event Start subscribed to, so that neither calls a
    // destroyed stand. Either instance may already be gone when the scene closes.
    if (Mediator::Instance) Mediator::Instance->OnUIActive.UnsubscribeAll(this);
    if (PlayerSkinHandler::Instance) PlayerSkinHandler::Instance->OnPlayerSkinChanged.UnsubscribeAll(this);
}

void InteractableNPC::PlayerSkinHandler_OnPlayerSkinChanged(const std::string& id) {
    // The id names the skin now worn. If it is "a", the stand whose list has id "a" hides and one
    // with id "b" comes back; a stand without a list is shown whatever the id.
    if (!_itemShopListSO || id != _itemShopListSO->id) {
        _parent->SetActive(true);
    } else {
        ToggleVisibility(false);
    }
}

void InteractableNPC::Mediator_OnUIActive(bool active) {
    // The signal also comes for windows that this stand did not open, so only a closing that
    // follows its own popup frees the player. The exchange clears the flag in the same step, and a
    // second closing does nothing. While a window is opening, the test stops at `active` and the
    // flag survives.
    if (active || !std::exchange(_holdsPlayer, false)) return;
    GameManager::Instance->GetPlayer()->StopActions(false);
}

void InteractableNPC::OnHighlighted() {
    InteractableObject::OnHighlighted();
    if (!_isIndividualShop && _npcType != ShopNpcType::Book && CoinsManager::Instance) {
        CoinsManager::Instance->OnHighlighted();
    }
}

void InteractableNPC::OnStopHiglighted() {
    InteractableObject::OnStopHiglighted();
    if (!_isIndividualShop && CoinsManager::Instance) CoinsManager::Instance->OnStopHighlighted();
}

void InteractableNPC::ToggleVisibility(bool isActive) {
    _parent->SetActive(isActive);
    // Only hiding goes further: the shop window is given the hidden pet or character stand, so it
    // can still reach it.
    if (isActive || !IndividualShopUI::Instance) return;
    if (_npcType == ShopNpcType::Pet) IndividualShopUI::Instance->SetTmpPetNPC(this);
    if (_npcType == ShopNpcType::Character) IndividualShopUI::Instance->SetTmpPlayerNPC(this);
}

void InteractableNPC::UpdateText(const std::string& key) { SetLabel(GetLocalizedText(key)); }

void InteractableNPC::OnSelected(Entity& player) {
    // A stand of no kind opens nothing, and must not hold the player.
    if (_isIndividualShop && _npcType == ShopNpcType::None) return;
    // The cast is unchecked, so whoever selects a stand has to be a Player.
    static_cast<Player&>(player).StopActions(true);

    // The order of the tests matters. A book stand opens the book even if it is marked as an
    // individual shop, any other shared stand opens the lobby shop, and only individual stands
    // reach the tests by kind below.
    if (_npcType == ShopNpcType::Book) {
        BookManager::Instance->Show();
    } else if (!_isIndividualShop) {
        ShopLobbyUI::Instance->UpdateShopView(_itemShopListSO).SetNPC(this).Show();
    } else if (_npcType == ShopNpcType::Character || _npcType == ShopNpcType::Pet) {
        IndividualShopUI::Instance->SetNPC(this).UpdateCharacterItemShop(_itemShopListSO).Show();
    } else if (_npcType == ShopNpcType::Closet) {
        // The closet ignores the stand's own list and shows the one that the skin handler gives,
        // which is null when there is no handler.
        IndividualShopUI::Instance->UpdateCharacterItemShop(WornList()).Show();
    } else if (_npcType == ShopNpcType::CustomSkins) {
        OpenCustomSkins();
    }
}

const ItemShopListSO* InteractableNPC::WornList() const {
    return PlayerSkinHandler::Instance ? PlayerSkinHandler::Instance->GetItemShopListSO() : nullptr;
}

void InteractableNPC::OpenCustomSkins() {
    // A missing loader and an empty collection are treated alike: both lead to the popup that
    // offers the skin editor.
    if (CustomSkinLoader::Instance && !CustomSkinLoader::Instance->CustomSkins().empty()) {
        IndividualShopUI::Instance->SetNPC(this)
            .UpdateCharacterItemShop(CustomSkinLoader::Instance->CustomSkins(), WornList())
            .Show();
        return;
    }
    // Set before the popup opens, because the mediator's closing signal frees the player only if
    // it finds this flag.
    _holdsPlayer = true;
    Varnis::MessagePopupUIBase::Instance->ShowMessage({
        .header = GetLocalizedText("_ATTENTION"),
        .title = GetLocalizedText("_NOCUSTOMSKINS"),
        .description = GetLocalizedText("_GOSKINEDITORCREATE"),
        .negative = GetLocalizedText("_CANCEL"),
        .positive = GetLocalizedText("_ACCEPT"),
        .onPositive =
            [] {
                // The scene change is left to the transition's callback, while the popup is told
                // to hide as soon as the clouds have been started.
                CloudTransitionManager::Instance->ShowClouds(true, false,
                                                             [] { GameManager::Instance->GoSkinEditor(); });
                Varnis::MessagePopupUIBase::Instance->HideUIElement();
            },
    });
}

}  // namespace duskar
