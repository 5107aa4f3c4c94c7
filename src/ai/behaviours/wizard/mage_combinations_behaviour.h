#pragma once

#include <array>
#include <vector>

#include "ai/entity_behaviour.h"
#include "entities/health/damageable.h"

namespace duskar {

class CounterBehaviour;
class DistanceWeaponSO;
class FireballFloorFollower;
class SpriteRenderer;

/// A cross of shots along the axes, one along the diagonals, a ring of them, and fire from the floor.
enum class MageCombination { horizontal, vertical, round, fireball };

/// Three hand signs, whose order tells which of four spells comes next. The worse the boss is hurt, the more volleys
/// follow the spell. It also arms the boss's `CounterBehaviour`, which rests during a spell.
///
/// The boss fires the first weapon of its list, dressed as the second, third or fourth.
class MageCombinationsBehaviour : public EntityBehaviour {
public:
    void OnCreate() override;
    void Start() override;
    /// Casts any of the four.
    void TriggerBehaviour() override;
    void Cast(MageCombination combination);

protected:
    void GameManager_OnGameLogicRestart() override;

private:
    struct MageHandCombination {
        MageCombination combination;
        std::array<int, 3> handOrder;
        int baseDamage;
        StatsDebuffs debuff;
    };
    static const std::array<MageHandCombination, 4> COMBINATIONS;

    Routine ISpell(MageHandCombination spell);
    Routine IExtraVolleys(MageCombination after);
    Routine ICrossVolley(bool diagonal);
    void RingVolley();
    Routine IFloorFireball();
    void DressWeapon(const MageHandCombination& spell);
    void EndSpell();

    void ShowSign(int hand);
    void EnableGlow(bool enable);
    void SetGlowColor(int hand);

    DistanceWeaponSO* _distanceWeaponSO = nullptr;
    Ref<SpriteRenderer> _rightHandRenderer;
    Ref<SpriteRenderer> _glowRenderer;
    Ref<CounterBehaviour> _counterBehaviour;
    /// Those that have not gone off yet.
    std::vector<Ref<FireballFloorFollower>> _fireFollowers;
};

}  // namespace duskar
