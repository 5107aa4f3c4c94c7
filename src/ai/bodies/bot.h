#pragma once

#include "entities/entity.h"

namespace duskar {

class EntityAI;

/// The body of whatever an AI drives. It walks where its input says, and fires at its look target when the AI attacks.
class Bot : public Entity {
public:
    /// The animator's switch for the pose that warns of a plain attack.
    static constexpr std::string_view IS_WINDING_UP = "IsWindingUp";

    static void Describe(Fields<Bot>& fields);

    void OnCreate() override;
    void Start() override;
    void FixedUpdate() override;

    TeamEnum EntityTeam() const override { return _teamEnum; }
    const Ref<EntityAI>& GetEntityAI() const { return _entityAI; }

protected:
    Vec2 CalculateVelocity() override;
    void HandleRunning() override;

private:
    void EnemyAI_OnAttackPressed();

    TeamEnum _teamEnum = TeamEnum::Enemy;
    Ref<EntityAI> _entityAI;
};

}  // namespace duskar
