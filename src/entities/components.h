#pragma once

namespace duskar {

class Registry;

/// Adds this folder's components and records.
void RegisterEntities(Registry& registry);

}  // namespace duskar
