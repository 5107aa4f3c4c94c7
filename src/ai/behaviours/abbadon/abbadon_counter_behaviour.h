#pragma once

#include "ai/behaviours/bases/counter_behaviour.h"

namespace duskar {

/// Whoever strikes Abbadon from close by is blown back at once, with no blow of his own.
class AbbadonCounterBehaviour : public CounterBehaviour {
public:
    void Start() override;

protected:
    void DoMeleeShot() override;
};

}  // namespace duskar
