#pragma once

#include "platform/scene/object.h"

namespace duskar {

/// The jolt of something that was just hit: it stretches tall and springs back to `restScale`.
void Squash(Object& object, Vec3 restScale);

}  // namespace duskar
