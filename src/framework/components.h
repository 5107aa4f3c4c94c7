#pragma once

namespace duskar {

class Registry;

/// Adds this folder's components and records.
void RegisterFramework(Registry& registry);

}  // namespace duskar
