#pragma once

#include <vector>

#include "perception.h"

namespace duskar {

/// Enemies further off than this are left for later, unless they keep the gates of the player's room shut.
constexpr float SIGHT = 14;

/// An enemy that the room the player stands in waits for, with its gates shut until it falls.
bool HoldsThePlayersRoom(const Entity& enemy);

/// Which of `enemies` a player at `here` goes for: the nearest within sight that is not left alone, and one that
/// nothing gets through, such as a boss in a bubble that holds while her creatures live, only when no other is. One
/// that holds the player's room shut is gone for however far off it stands, as a player who finds the gates shut
/// looks for what is left of the fight. None when none is.
const Perception::Enemy* ChooseQuarry(const std::vector<Perception::Enemy>& enemies, Vec2 here,
                                      const std::vector<Ref<const Entity>>& leftAlone);

}  // namespace duskar
