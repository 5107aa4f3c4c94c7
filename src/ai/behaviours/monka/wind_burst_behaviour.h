#pragma once

#include "ai/behaviours/bases/burst_behaviour.h"
#include "platform/render/sprite.h"

namespace duskar {

class AudioClip;

/// Monka leaps and lands with a gust that blows a ring of wind all round her: once, then twice when hurt, three times
/// below half health. Each landing raises dust and shakes the ground.
class WindBurstBehaviour : public BurstBehaviour {
public:
    void OnCreate() override;

protected:
    int MaxAttacks() const override { return ByHealth(1, {{1, 2}, {0.5f, 3}}); }
    float TimeBtwnAttacks() const override { return 0.5f; }

    void OnTriggerBehaviour() override;
    void OnBeforeBurst() override;
    void OnDoingBurst() override;

private:
    SpriteSetPtr _dustAsset;
    const AudioClip* _dustClip = nullptr;
    const AudioClip* _startClip = nullptr;
};

}  // namespace duskar
