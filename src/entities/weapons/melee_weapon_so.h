#pragma once

#include "entities/weapons/weapon_base_so.h"

namespace duskar {

class AudioClip;

/// The attack animations, each named as its state in the weapon's animator.
enum class AnimWeapon {
    None,
    ANIM_MeleeIzq,            ///< a swing while facing left
    ANIM_MeleeDer,            ///< a swing while facing right
    ANIM_WeaponMeleeTrigger,  ///< a swing that plays the weapon's own frames
    ANIM_WeaponTrigger,       ///< a shot that plays the weapon's own frames
    ANIM_MeleeStraight,       ///< a thrust
};

/// A weapon that is swung.
class MeleeWeaponSO : public WeaponBaseSO {
public:
    static constexpr Vec2 DEFAULT_COLLIDER_OFFSET{0.64f, 0};
    static constexpr Vec2 DEFAULT_COLLIDER_SIZE{0.52f, 1};

    static void Describe(Fields<MeleeWeaponSO>& fields);

    /// The reach of the swing.
    float GetColliderDistance() const { return colliderOffset.x + colliderSize.x / 2; }
    /// The reach with the lunge.
    float GetAttackDistance() const { return GetDashArgsLevel() + GetColliderDistance(); }

    /// `None` swings to the side that the holder aims at.
    AnimWeapon animWeapon = AnimWeapon::None;
    Vec2 colliderOffset = DEFAULT_COLLIDER_OFFSET;
    Vec2 colliderSize = DEFAULT_COLLIDER_SIZE;

    bool showSlashEffect = false;
    /// The frames of the slash.
    SpriteSetPtr slashSprites;
    bool invertSlashEffect = false;
    Vec2 slashEffectOffSet{0};
    Vec2 slashEffectScale{1};
    /// One is picked for each slash. With none it makes the common sound.
    std::vector<const AudioClip*> slashSfx;
};

}  // namespace duskar
