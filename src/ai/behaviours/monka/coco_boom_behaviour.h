#pragma once

#include <vector>

#include "ai/entity_behaviour.h"

namespace duskar {

class BaseProyectile;
class FollowWeaponSO;

/// Monka shakes her rattles and lobs a coconut that hunts the player and blows up wherever its flight ends, on a hit,
/// a wall or in mid-air. She sits still throughout, and winds up faster once she is hurt.
class CocoBoomBehaviour : public EntityBehaviour {
public:
    void OnCreate() override;
    void TriggerBehaviour() override;

protected:
    void GameManager_OnGameLogicRestart() override;

private:
    Routine ICocoBoom();
    Routine IRattle();
    void Fire();
    /// Any watched coconut that has just come down explodes, once.
    void OnCoconutReleased();

    const FollowWeaponSO* _followWeaponSO = nullptr;
    /// Coconuts still in flight.
    std::vector<Ref<BaseProyectile>> _coconuts;
};

}  // namespace duskar
