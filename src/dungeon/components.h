#pragma once

namespace duskar {

class Registry;

/// Adds this folder's components and records.
void RegisterDungeon(Registry& registry);

}  // namespace duskar
