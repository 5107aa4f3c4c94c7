/*
 * Checks the short text that DeathCauses makes from a run's JSON summary.
 */
#include "sweep_line.h"

#include <gtest/gtest.h>

namespace duskar {
namespace {

TEST(SweepLineTest, SaysHowEachRunEnded) {
    // Without deaths, an unfinished run gives "-" in the lobby and "stopped" elsewhere. A death
    // names its boss, or else the enemies near, joined by a plus. A missing "near" counts as an
    // empty one.
    for (const auto& [summary, said] : std::initializer_list<std::pair<const char*, const char*>>{
             {R"({"completed": true, "scene": "SC_Lobby"})", "completed"},
             {R"({"completed": false, "scene": "SC_Lobby"})", "-"},
             {R"({"completed": false, "scene": "SC_DungeonTesting"})", "stopped"},
             {R"({"deaths": [{"where": "Plains 2", "boss": "Goblin", "near": []}]})", "Plains 2 by Goblin"},
             {R"({"deaths": [{"where": "Castle 1", "near": ["Archer", "Slime"]}]})", "Castle 1 near Archer+Slime"},
             {R"({"deaths": [{"where": "Jungle 3", "near": []}, {"where": "Jungle 1"}]})", "Jungle 3; Jungle 1"},
         }) {
        EXPECT_EQ(DeathCauses(nlohmann::json::parse(summary)), said) << summary;
    }
}

}  // namespace
}  // namespace duskar
