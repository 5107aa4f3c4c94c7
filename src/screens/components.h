#pragma once

namespace duskar {

class Registry;

/// Adds this folder's components and records.
void RegisterScreens(Registry& registry);

}  // namespace duskar
