#pragma once

#include "entities/profile/entity_profile.h"

namespace duskar {

class PlayerItemShopSO;
class PlayerSkinListSO;
struct EntitySkinData;

/// Makes the player the chosen character, in its own look or in a skin that the player painted.
class PlayerEntityProfile : public EntityProfile {
public:
    /// Keys of the persistent settings.
    static constexpr const char* IS_CUSTOM_SKIN = "IsCustomSkin";
    static constexpr const char* CUSTOM_SKIN_INDEX = "CustomSkinIndex";

    static void Describe(Fields<PlayerEntityProfile>& fields);

    void Start() override;
    // The player stays who they are when the phase changes.
    void OnEnable() override {}
    void OnDisable() override {}

    void SetPlayerEntityProfileSO(const PlayerItemShopSO& item, bool saveData);
    void SetPlayerEntityProfileSO(const PlayerItemShopSO& item, const EntitySkinData& skinData, bool saveData);
    /// The character has been bought.
    bool CanEquipPlayerSkin(const PlayerItemShopSO& item) const;
    /// Adds the character to those owned, without becoming it.
    void SavePlayerSkin(const PlayerItemShopSO& item, bool saveData);
    /// Becomes the next character of the list, without saving.
    void ChangeBetweenSkins();

private:
    /// The first for an index outside the list.
    const PlayerItemShopSO& CharacterAt(int index) const;
    void Become(const PlayerItemShopSO& item, const SpritePtr& portrait, bool saveData);

    const PlayerSkinListSO* _playerSkinListSO = nullptr;
    int _entityProfileIndex = 0;
};

}  // namespace duskar
