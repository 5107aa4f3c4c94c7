#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace duskar {

/// How a run of the sweep ended, from its summary: "completed", "-" for one that gave up in the lobby, "stopped", or
/// each death with where it was and the boss or the enemies near it.
std::string DeathCauses(const nlohmann::json& run);

}  // namespace duskar
