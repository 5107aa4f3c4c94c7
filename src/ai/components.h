#pragma once

namespace duskar {

class Registry;

/// Adds this folder's components and records.
void RegisterAi(Registry& registry);

}  // namespace duskar
