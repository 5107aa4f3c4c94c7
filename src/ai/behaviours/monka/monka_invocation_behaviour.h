#pragma once

#include "ai/behaviours/bases/invocation_behaviour.h"

namespace duskar {

/// Monka calls up a band of the jungle's creatures and hides in a bubble that nothing gets through until the last of
/// them has fallen. The worse she is hurt, the fewer she calls, and the sooner she calls again.
class MonkaInvocationBehaviour : public InvocationBehaviour {
public:
    void OnCreate() override;
    void OnDestroy() override;

    /// The bubble, while she is inside it.
    const Ref<Object>& Shield() const { return _shield; }

protected:
    int EnemiesToSpawn() const override { return ByHealth(5, {{1, 4}, {0.5f, 2}}); }
    float TimeToSpawnAgain() const override { return IsHurt() ? 3 : 6; }

    Routine IStartInvocation() override;
    Routine IEndInvocation() override;
    void OnDead(HealthSystem& healthSystem) override;

private:
    void ReleaseShield();

    Ref<Object> _shield;
};

}  // namespace duskar
