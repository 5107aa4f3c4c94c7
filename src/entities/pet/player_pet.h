#pragma once

#include <optional>
#include <vector>

#include "platform/scene/component.h"

namespace duskar {

class BotPet;
class EntityProfile;
class EntityProfileSO;
class ItemShopListSO;
class Template;

/// Brings the player's one pet into the scene, and keeps the player's record told which it is. A pet's index is its
/// place among the pets of the pet shop's list.
class PlayerPet : public Component {
public:
    /// A kind of pet and, once it is spawned, its object's parts. A shop gives only the kind.
    struct Pet {
        const EntityProfileSO* entityProfileSO = nullptr;
        Ref<BotPet> botPet = {};
        Ref<EntityProfile> entityProfile = {};
    };

    static inline Ref<PlayerPet> Instance;

    static void Describe(Fields<PlayerPet>& fields);

    void OnCreate() override;
    void Start() override;

    // What the record says

    bool HasPetSaved() const;
    bool IsPetEquipped(const EntityProfileSO* profile) const;
    /// That pet was bought.
    bool CanEquipPet(const EntityProfileSO* profile) const;
    /// The record forgets the pet; one that is in the scene stays.
    void RestartPet();

    // The pet in the scene

    /// Spawns the pet, or turns the present one into it, and saves the record.
    void AddPet(const Pet& pet);
    /// True for a dead one too.
    bool HasAlreadyAPet() const { return _pet.has_value(); }
    bool SamePet(const Pet& pet) const { return _pet && _pet->entityProfileSO == pet.entityProfileSO; }
    /// Empty without a pet.
    Ref<BotPet> GetBotPet() const;
    void SetPetsSpeed(float value);

private:
    Routine ISpawnSavedPet();
    void SpawnPet(const EntityProfileSO* profile);
    void ReplacePet(const EntityProfileSO* profile);
    /// -1 for a kind that the shop does not sell.
    int IndexOf(const EntityProfileSO* profile) const;
    /// Null when the record names no pet, or none that exists.
    const EntityProfileSO* SavedProfile() const;

    const ItemShopListSO* _itemShopListSO = nullptr;
    const Template* _petTemplate = nullptr;

    std::vector<const EntityProfileSO*> _allyProfileSOList;
    std::optional<Pet> _pet;
};

}  // namespace duskar
