#pragma once

#include <string_view>

/// The names that level graphs give to their special rooms.
namespace duskar::RoomNames {

constexpr std::string_view SPAWN = "Spawn";
constexpr std::string_view CHEST = "Chest";
constexpr std::string_view BOSS = "Boss";
constexpr std::string_view END = "End";

}  // namespace duskar::RoomNames
