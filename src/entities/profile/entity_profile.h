#pragma once

#include "entities/profile/entity_profile_so.h"
#include "platform/scene/component.h"

namespace duskar {

class Collider;
class Entity;
class EntitySkin;

/// Makes its entity one of a kind: its look, size, weapon, stats and attacks. An enemy or a boss draws its kind from
/// those of the current phase, so one template serves for all.
class EntityProfile : public Component {
public:
    static void Describe(Fields<EntityProfile>& fields);

    void OnCreate() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Null until a kind is applied, unless the template names one.
    const EntityProfileSO* GetEntityProfileSO() const { return _entityProfileSO; }
    void SetEntityProfileSO(const EntityProfileSO* record);
    EntityType GetEntityType() const { return _entityType; }
    /// Off, `Start` leaves the kind to whoever spawned the entity.
    void SetEntityAtStart(bool atStart) { _setEntityAtStart = atStart; }
    const Ref<EntitySkin>& GetEntitySkin() const { return _entitySkin; }

    /// Adds the attack components that the flags name, and hands them to the AI.
    void AddBehaviours(Behaviours flags);
    /// Once in a long while, gives the entity its kind's rare colouring.
    void SetRandomShinyEntitySkin();
    void SetHardModeEntity();
    /// The collider that it walks with, not its hit box.
    void EnableEntityCollider(bool enabled);
    void ChangeLootTable(const LootTableSO* table);

protected:
    Entity& GetEntity() const { return *_entity; }
    /// Takes the record as the kind, and applies nothing of it.
    void RememberProfile(const EntityProfileSO* record) { _entityProfileSO = record; }

private:
    void DungeonPhaseManager_OnPhaseChanged();
    void TakeKindOfPhase();
    void ApplyRig();
    void ApplyBody();
    void ApplyWeapon();
    void ApplyHealth();
    void ApplyMind();

    const EntityProfileSO* _entityProfileSO = nullptr;
    EntityType _entityType = EntityType::Enemy;
    Ref<Collider> _entityCollider;
    bool _setEntityAtStart = true;

    Ref<Entity> _entity;
    Ref<EntitySkin> _entitySkin;
};

}  // namespace duskar
