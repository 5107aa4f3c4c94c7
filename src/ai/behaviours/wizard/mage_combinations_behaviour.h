#pragma once

#include <array>
#include <vector>

#include "ai/entity_behaviour.h"
#include "entities/health/damageable.h"
#include "platform/core/color.h"
#include "platform/render/sprite.h"

namespace duskar {

class AudioClip;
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

    /// One spell: the order of its three signs, and how its shots look, sound and hurt.
    class MageHandCombination {
    public:
        MageHandCombination(MageCombination combination, std::array<int, 3> handOrder, int baseDamage,
                            StatsDebuffs debuff)
            : _combination(combination), _handOrder(handOrder), _debuff(debuff), _baseDamage(baseDamage) {}

        /// The hand shown as the sign `i`.
        int GetHandOrder(int i) const { return _handOrder.at(static_cast<size_t>(i)); }
        int Count() const { return static_cast<int>(_handOrder.size()); }
        /// The look and sound of its shots: the projectile's and the impact's sprites.
        void SetExtra(std::pair<SpriteSetPtr, SpriteSetPtr> projectileSprites, const AudioClip* shootAudio,
                      const AudioClip* hitAudio, Color lightPrimary, Color lightSecondary);

        MageCombination Combination() const { return _combination; }
        const std::pair<SpriteSetPtr, SpriteSetPtr>& ProjectileSprites() const { return _projectileSprites; }
        const AudioClip* ShootAudio() const { return _shootAudio; }
        const AudioClip* HitAudio() const { return _hitAudio; }
        Color LightPrimary() const { return _lightPrimary; }
        Color LightSecondary() const { return _lightSecondary; }
        StatsDebuffs Debuff() const { return _debuff; }
        int BaseDamage() const { return _baseDamage; }

    private:
        MageCombination _combination;
        std::array<int, 3> _handOrder;
        std::pair<SpriteSetPtr, SpriteSetPtr> _projectileSprites;
        const AudioClip* _shootAudio = nullptr;
        const AudioClip* _hitAudio = nullptr;
        Color _lightPrimary = Color::Clear();
        Color _lightSecondary = Color::Clear();
        StatsDebuffs _debuff;
        int _baseDamage;
    };

private:
    Routine ISpell(const MageHandCombination& spell);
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
    /// In the order of `MageCombination`.
    std::vector<MageHandCombination> _combinations;
    std::array<SpritePtr, 3> _handSprites;
    Ref<SpriteRenderer> _rightHandRenderer;
    Ref<SpriteRenderer> _glowRenderer;
    Ref<CounterBehaviour> _counterBehaviour;
    /// Those that have not gone off yet.
    std::vector<Ref<FireballFloorFollower>> _fireFollowers;
};

}  // namespace duskar
