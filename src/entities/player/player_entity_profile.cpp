/*
 * Turns the player into a character of the skin list and brings the record, HUD, look, stats,
 * speed and pet into line with it. Start, both setters and ChangeBetweenSkins all end in Become,
 * which updates the record first and then applies the character. A custom skin is laid over the
 * result afterwards. Start reads the saved character, so the player's record must be available by
 * then.
 */
#include "entities/player/player_entity_profile.h"

#include "entities/entity.h"
#include "entities/pet/player_pet.h"
#include "entities/player/player_health_system.h"
#include "entities/player/player_mana_system.h"
#include "entities/profile/entity_skin.h"
#include "framework/utils/lists.h"
#include "platform/assets/fields.h"
#include "platform/storage/settings.h"
#include "progression/record/player_loaded_manager.h"
#include "progression/shops/item_shop_so.h"
#include "progression/skins/custom_skin_loader.h"
#include "progression/skins/entity_skin_data.h"
#include "screens/hud/display_manager.h"

namespace duskar {
namespace {

PlayerData& SavedPlayer() { return PlayerLoadedManager::Instance->GetPlayerData(); }

/// Null when the player wears the character's own look.
const EntitySkinData* WornCustomSkin() {
    if (Settings::GetInt(PlayerEntityProfile::IS_CUSTOM_SKIN) != 1 || !CustomSkinLoader::Instance) return nullptr;
    const auto& skins = CustomSkinLoader::Instance->CustomSkins();
    // The clamp below needs at least one skin, or its upper bound would be -1, under its lower
    // bound of 0.
    if (skins.empty()) return nullptr;
    const int index = Settings::GetInt(PlayerEntityProfile::CUSTOM_SKIN_INDEX);
    // The stored index may not fit the skins now loaded: with 3 of them, 5 gives the last, index
    // 2, and -1 gives the first.
    return skins[std::clamp(index, 0, static_cast<int>(skins.size()) - 1)].get();
}

}  // namespace

void PlayerEntityProfile::Describe(Fields<PlayerEntityProfile>& fields) {
    EntityProfile::Describe(fields);
    fields.Required("playerSkinListSO", &PlayerEntityProfile::_playerSkinListSO);
}

void PlayerEntityProfile::Start() {
    // An index that fits no character falls back on the first one, and Become then puts that one's
    // index into the record.
    const PlayerItemShopSO& character = CharacterAt(SavedPlayer().GetCharacterIndex());
    if (const EntitySkinData* skin = WornCustomSkin()) {
        SetPlayerEntityProfileSO(character, *skin, false);
    } else {
        SetPlayerEntityProfileSO(character, false);
    }
}

void PlayerEntityProfile::SetPlayerEntityProfileSO(const PlayerItemShopSO& item, bool saveData) {
    Become(item, item.playerSkinSO->entityBodySprite, saveData);
}

void PlayerEntityProfile::SetPlayerEntityProfileSO(const PlayerItemShopSO& item, const EntitySkinData& skinData,
                                                   bool saveData) {
    Become(item, skinData.entityBodySprite, saveData);
    // Must follow Become, which dresses the player in the character's own skin and would cover
    // this one.
    GetEntitySkin()->SetSkin(skinData);
}

bool PlayerEntityProfile::CanEquipPlayerSkin(const PlayerItemShopSO& item) const {
    return SavedPlayer().HasCharacterPurchased(_playerSkinListSO->IndexOf(item));
}

void PlayerEntityProfile::SavePlayerSkin(const PlayerItemShopSO& item, bool saveData) {
    // Marks the character as owned without putting it on. Unless saveData is set, the change stays
    // in memory.
    SavedPlayer().AddCharacterWithoutSet(_playerSkinListSO->IndexOf(item));
    if (saveData) PlayerLoadedManager::Instance->SavePlayerData(true);
}

void PlayerEntityProfile::ChangeBetweenSkins() {
    // Counts on from the index that Become stored last, so repeated calls move through the list.
    const int next = UtilsClass::NextIndex(_playerSkinListSO->itemShopList, _entityProfileIndex);
    SetPlayerEntityProfileSO(CharacterAt(next), false);
}

const PlayerItemShopSO& PlayerEntityProfile::CharacterAt(int index) const {
    const auto* character = _playerSkinListSO->ItemAt<PlayerItemShopSO>(index);
    // The first entry must exist and be a player character, because both `at` and the cast to a
    // reference throw otherwise.
    return character ? *character : dynamic_cast<PlayerItemShopSO&>(*_playerSkinListSO->itemShopList.at(0));
}

void PlayerEntityProfile::Become(const PlayerItemShopSO& item, const SpritePtr& portrait, bool saveData) {
    const EntityProfileSO& kind = *item.playerEntityProfileSO;
    RememberProfile(&kind);
    _entityProfileIndex = _playerSkinListSO->IndexOf(item);
    // The record in memory changes on every call; saveData decides only whether it is also written
    // out.
    SavedPlayer().SetCharacter(_entityProfileIndex);
    if (saveData) PlayerLoadedManager::Instance->SavePlayerData(true);

    if (DisplayManager::Instance) DisplayManager::Instance->SetCharacterImage(portrait);
    GetEntitySkin()->SetEntitySkinSO(kind.entitySkinSO);

    const auto health = GetComponent<PlayerHealthSystem>();
    // Fills health and shield to the new maxima without raising an event, which is why UpdateBars
    // follows once the mana is set too.
    health->SetEntityStats(kind.entityStats);
    GetComponent<PlayerManaSystem>()->SetMaxMana(kind.entityStats->maxMana);
    health->UpdateBars();

    GetEntity().SetSpeedMovement(kind.Speed());
    // The pet is given the character's speed so that it can keep up; without a pet in the scene
    // the call does nothing.
    if (PlayerPet::Instance) PlayerPet::Instance->SetPetsSpeed(kind.Speed());
}

}  // namespace duskar
