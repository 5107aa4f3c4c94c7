#pragma once

#include "entities/weapons/weapon_base_so.h"

namespace duskar {

class AudioClip;

/// A weapon that is itself thrown, and comes back.
class ThrowingWeaponSO : public WeaponBaseSO {
public:
    static void Describe(Fields<ThrowingWeaponSO>& fields);

    std::unique_ptr<WeaponData> NewWeaponData() const override;

    float throwSpeed = 0;
    /// Speed lost each second on the way out, and gained on the way back.
    float acceleration = 0;
    /// It is a stack of `startAccumulations` throws, and leaves the hand only with the last.
    bool canAccumulate = false;
    int startAccumulations = 0;
    SpriteSetPtr spriteProjectileLibraryAsset;
    const AudioClip* throwAudio = nullptr;
};

}  // namespace duskar
