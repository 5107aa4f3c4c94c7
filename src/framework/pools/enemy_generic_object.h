#pragma once

#include "framework/pools/generic_object.h"

namespace duskar {

/// A summoned enemy's `GenericObject`. One that still lives is killed, and its death handling releases it later.
class EnemyGenericObject : public GenericObject {
protected:
    void OnReleased() override;
};

}  // namespace duskar
