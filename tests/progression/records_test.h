/*
 * Gives progression tests short access to the keeper singletons and a game scene that holds only
 * the services. After a launch, a test waits until the statistics have loaded and the book sync is
 * over before it relies on loaded values. Relaunch does both, so what a test reads afterwards has
 * come from the files on disk. LaunchOnSampleFiles swaps in the sample files and leaves the wait
 * to the caller, so that a test can also act while loading is under way.
 */
#pragma once

#include "progression/achievements/achievement_manager.h"
#include "progression/record/player_loaded_manager.h"
#include "progression/statistics/statistics_manager.h"
#include "support/files.h"
#include "support/game/game_test.h"

namespace duskar {

/// Short ways to the three record keepers, for any fixture to inherit.
class RecordsAccess {
protected:
    static PlayerLoadedManager& Keeper() { return *PlayerLoadedManager::Instance; }
    static PlayerData& Record() { return Keeper().GetPlayerData(); }
    static AchievementManager& Achievements() { return *AchievementManager::Instance; }

    static bool IsUnlocked(const std::string& id) { return Achievements().GetAchievement(id)->IsUnlocked(); }
    static int Progress(const std::string& id) { return Achievements().GetAchievement(id)->Data().currentValue; }

    // Adds in separate steps of 1: times = 3 makes three calls, and zero or less makes none.
    static void Count(const std::string& name, int times = 1, StatisticGroupType group = StatisticGroupType::General) {
        for (int i = 0; i < times; ++i) StatisticsManager::Instance->IncreaseStatisticValue(group, name, 1);
    }
    static int CountOf(const std::string& name, StatisticGroupType group = StatisticGroupType::General) {
        return StatisticsManager::Instance->GetStatistics(group, name)->statistic->StatisticCount();
    }
};

/// A scene with only the services.
class RecordsTest : public GameTest, protected RecordsAccess {
protected:
    /// Leaves the keepers created, and yet to start.
    void Launch() override {
        GameTest::Launch();
        LoadSceneText("objects: [{use: templates/scenes/services}]");
    }

    void WaitUntilLoaded() {
        // A timeout fails the test but returns from this helper only, so the caller's next lines
        // still run.
        ASSERT_TRUE(RunUntil(
            [] { return StatisticsManager::Instance->IsStatisticsLoaded() && !Keeper().IsSyncingPlayerBook(); }));
    }

    void Relaunch() {
        Launch();
        WaitUntilLoaded();
    }

    /// Starts the game anew on the files that another serializer wrote.
    void LaunchOnSampleFiles() {
        for (const std::string name : {"player.dat", "achievements.dat", "statistics.dat"}) {
            // Without the overwrite option copy_file throws when an earlier launch has already
            // left a file of that name.
            std::filesystem::copy_file(Fixture("records/" + name), DataDir() / name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        Launch();
    }
};

}  // namespace duskar
