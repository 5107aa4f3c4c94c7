#pragma once

#include "platform/scene/component.h"

namespace duskar {

/// Marks the object that draws an entity's shadow.
class Shadow : public Component {};

}  // namespace duskar
