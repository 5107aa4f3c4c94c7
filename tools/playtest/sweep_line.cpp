#include "sweep_line.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace duskar {

std::string DeathCauses(const nlohmann::json& run) {
    if (run.value("completed", false)) return "completed";
    if (!run.contains("deaths")) return run.value("scene", "") == "SC_Lobby" ? "-" : "stopped";
    std::vector<std::string> causes;
    for (const nlohmann::json& death : run["deaths"]) {
        const std::string boss = death.value("boss", "");
        const auto near = death.value("near", std::vector<std::string>{});
        std::string cause = death.value("where", "");
        if (!boss.empty()) {
            cause += " by " + boss;
        } else if (!near.empty()) {
            // A fall into a hazard, or a death with no enemy in sight, has no one to name.
            cause += fmt::format(" near {}", fmt::join(near, "+"));
        }
        causes.push_back(std::move(cause));
    }
    return fmt::format("{}", fmt::join(causes, "; "));
}

}  // namespace duskar
