/*
 * Spawns one pet beside the player and translates between its profile and the index in the saved
 * record. OnCreate gathers the pets from the shop list, and both directions of the translation
 * count by that order, so it must run first. Start brings in the saved pet once the navigation
 * mesh is ready, while AddPet serves later choices and saves them. Once spawned, the same object
 * is reused for other kinds.
 */
#include "entities/pet/player_pet.h"

#include "ai/bodies/bot_pet.h"
#include "dungeon/flow/game_manager.h"
#include "dungeon/generation/navmesh_manager.h"
#include "entities/profile/entity_profile.h"
#include "platform/assets/fields.h"
#include "platform/navigation/nav_surface.h"
#include "progression/record/player_loaded_manager.h"
#include "progression/shops/item_shop_so.h"

namespace duskar {
namespace {

/// From the player, so that the pet does not appear hidden behind them.
constexpr Vec2 SPAWN_OFFSET{-1, -0.25f};

PlayerData& Saved() { return PlayerLoadedManager::Instance->GetPlayerData(); }

Vec2 SpawnPoint() {
    const Vec2 player = GameManager::Instance->PlayerTransform()->Position();
    // The search reaches half the offset's length, about 0.52, around the point beside the player.
    // If it finds nothing, the pet appears at the player's own position.
    return NavSurface::SamplePosition(player + SPAWN_OFFSET, Length(SPAWN_OFFSET) / 2).value_or(player);
}

}  // namespace

void PlayerPet::Describe(Fields<PlayerPet>& fields) {
    fields.Required("itemShopListSO", &PlayerPet::_itemShopListSO);
    fields.Required("petTemplate", &PlayerPet::_petTemplate);
}

void PlayerPet::OnCreate() {
    Instance = this;
    for (const ItemShopSO* item : _itemShopListSO->itemShopList) {
        const auto* ally = dynamic_cast<const AllyItemShopSO*>(item);
        // Other items are skipped, so an index counts pets alone: in a list of character, pet,
        // pet, the second pet has index 1.
        if (ally) _allyProfileSOList.push_back(ally->allyProfileSO);
    }
}

void PlayerPet::Start() { StartRoutine(ISpawnSavedPet()); }

bool PlayerPet::HasPetSaved() const { return SavedProfile() != nullptr; }

// Without the null check, a null profile would match a record that names no pet.
bool PlayerPet::IsPetEquipped(const EntityProfileSO* profile) const { return profile && profile == SavedProfile(); }

bool PlayerPet::CanEquipPet(const EntityProfileSO* profile) const { return Saved().HasPetPurchased(IndexOf(profile)); }

void PlayerPet::RestartPet() { Saved().SetPet(PlayerData::NO_PET); }

void PlayerPet::AddPet(const Pet& pet) {
    // The kind already in the scene needs neither a change nor a save. Of the argument only the
    // profile is read, so its other parts may be empty.
    if (SamePet(pet)) return;
    if (_pet) {
        ReplacePet(pet.entityProfileSO);
    } else {
        SpawnPet(pet.entityProfileSO);
    }
    Saved().SetPet(IndexOf(pet.entityProfileSO));
    PlayerLoadedManager::Instance->SavePlayerData(true);
}

Ref<BotPet> PlayerPet::GetBotPet() const { return _pet ? _pet->botPet : nullptr; }

void PlayerPet::SetPetsSpeed(float value) {
    if (const Ref<BotPet> pet = GetBotPet()) pet->SetSpeedMovement(value);
}

Routine PlayerPet::ISpawnSavedPet() {
    co_await Until([] { return NavmeshManager::Instance && NavmeshManager::Instance->FinishGenerate(); });
    // Asked after the wait, because AddPet may have spawned a pet in the meantime, and a second
    // one would take its place in _pet.
    if (_pet || !HasPetSaved()) co_return;
    SpawnPet(SavedProfile());
    Saved().SetPet(IndexOf(_pet->entityProfileSO));
}

void PlayerPet::SpawnPet(const EntityProfileSO* profile) {
    const Ref<Object> object = _petTemplate->Instantiate({.position = SpawnPoint()});
    _pet = Pet{profile, object->GetComponent<BotPet>(), object->GetComponent<EntityProfile>()};
    _pet->entityProfile->SetEntityProfileSO(profile);
}

void PlayerPet::ReplacePet(const EntityProfileSO* profile) {
    // Both the remembered kind and the object's profile must change, as SamePet compares the
    // former.
    _pet->entityProfileSO = profile;
    _pet->entityProfile->SetEntityProfileSO(profile);
}

int PlayerPet::IndexOf(const EntityProfileSO* profile) const {
    const auto found = std::ranges::find(_allyProfileSOList, profile);
    if (found == _allyProfileSOList.end()) return PlayerData::NO_PET;
    return static_cast<int>(found - _allyProfileSOList.begin());
}

const EntityProfileSO* PlayerPet::SavedProfile() const {
    const int index = Saved().GetPetIndex();
    // An index outside the list gives null: with 3 pets, 0 to 2 are valid, while -1 and 3 are not.
    return index >= 0 && index < std::ssize(_allyProfileSOList) ? _allyProfileSOList[index] : nullptr;
}

}  // namespace duskar
