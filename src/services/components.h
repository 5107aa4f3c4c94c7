#pragma once

namespace duskar {

class Registry;

/// Adds this folder's components and records.
void RegisterServices(Registry& registry);

}  // namespace duskar
