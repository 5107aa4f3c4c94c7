#pragma once

namespace duskar {

class Registry;

/// Adds this folder's components and records.
void RegisterProgression(Registry& registry);

}  // namespace duskar
