#pragma once

#include "ai/behaviours/bases/burst_behaviour.h"

namespace duskar {

/// The golem stamps, and a ring of stone spikes bursts from under it; more rings the more it is hurt. Unlike other
/// bursts it walks between them.
class SpikesBurstBehaviour : public BurstBehaviour {
public:
    void OnCreate() override;

protected:
    float TimeBtwnAttacks() const override { return 1; }
    int MaxAttacks() const override;

    void OnBeforeBurst() override;
    void OnDoingBurst() override;
    void OnAfterBurst() override;

private:
    void ShakeGround();
};

}  // namespace duskar
