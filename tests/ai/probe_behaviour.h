#pragma once

#include "ai/entity_ai.h"
#include "ai/entity_behaviour.h"

namespace duskar {

/// A special attack that only counts its starts, and runs until the test ends it.
class ProbeBehaviour : public EntityBehaviour {
public:
    static Ref<ProbeBehaviour> AddTo(EntityAI& ai, float triggerDistance) {
        const Ref<ProbeBehaviour> probe = ai.GetObject().AddComponent<ProbeBehaviour>();
        probe->SetTriggerDistance(triggerDistance);
        ai.AddBehaviours(probe);
        return probe;
    }

    void TriggerBehaviour() override {
        OnEndBehaviour = false;
        ++starts;
    }

    int starts = 0;
};

}  // namespace duskar
