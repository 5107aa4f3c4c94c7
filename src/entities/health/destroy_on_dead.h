#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace duskar {

class AudioClip;
class EnemyAI;
class Entity;
class LootTableSO;

/// Gives an enemy its cries of pain, and ends it when it dies: it drops its loot and goes back to its pool.
class DestroyOnDead : public Component {
public:
    static void Describe(Fields<DestroyOnDead>& fields);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetLootTable(const LootTableSO* table) { _lootTableSO = table; }
    void SetDeathClip(const AudioClip* clip) { _deathClip = clip; }

protected:
    virtual void OnEnemyDead(EnemyAI& enemyAI);
    void DropLootAndRelease();
    Entity& GetEntity() const { return *_entity; }

private:
    void HealthSystem_OnDamage();
    void HealthSystem_OnDead();

    const LootTableSO* _lootTableSO = nullptr;
    const AudioClip* _deathClip = nullptr;
    /// Plays where the body was.
    SpriteSetPtr _deathEffect;
    Ref<Entity> _entity;
};

}  // namespace duskar
