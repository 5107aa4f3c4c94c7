#pragma once

#include "entities/health/health_system.h"

namespace duskar {

class AudioClip;
class HealthBarVisual;

/// The pet's health. A pet that dies is gone for the rest of the scene, and the player is told.
class PetHealthSystem : public HealthSystem {
public:
    static void Describe(Fields<PetHealthSystem>& fields);

    const Ref<HealthBarVisual>& GetHealthBarVisual() const { return _healthBarVisual; }
    void SetDeathClip(const AudioClip* clip) { _deathClip = clip; }

protected:
    void Dead() override;

private:
    Ref<HealthBarVisual> _healthBarVisual;
    const AudioClip* _deathClip = nullptr;
};

}  // namespace duskar
