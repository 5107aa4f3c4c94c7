#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/sprite.h"

/// The baked sprites, by name. The frames `name/0`, `name/1`... are the set `name`. A set asked for as a sprite gives
/// its first frame, and a sprite asked for as a set gives a set of one.
namespace duskar::Atlas {

/// Null for an unknown name.
SpritePtr FindSprite(std::string_view name);
SpriteSetPtr FindSet(std::string_view name);
/// Throws for an unknown name.
SpritePtr GetSprite(std::string_view name);
SpriteSetPtr GetSet(std::string_view name);

/// The names of all baked sprites, sorted.
std::vector<std::string> SpriteNames();

/// Gives a name to sprites made at run time, until the engine ends. It hides a baked one of that name.
void Define(std::string name, std::vector<SpritePtr> frames);

}  // namespace duskar::Atlas
