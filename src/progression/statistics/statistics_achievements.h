#pragma once

#include <functional>
#include <string>
#include <vector>

#include "progression/statistics/statistics_manager.h"

/// Ties counters to the achievements that they drive. One that is already unlocked, or not defined, watches nothing.
namespace duskar::StatisticsAchievements {

/// Waits for the achievements, then subscribes them all over a few frames.
Routine InitialiseStatisticsAch(Ref<StatisticsManager> statistics);

bool CanSubscribeStatistic(const std::string& achievementId);

/// Every change of the counter is one step of progress, until the achievement unlocks.
void SubscribeStatistic(const std::string& achievementId, StatisticGroupType group, const std::string& name);
/// One step of progress, the first time that the new count meets the condition.
void SubscribeStatistic(const std::string& achievementId, StatisticGroupType group, const std::string& name,
                        std::function<bool(int)> condition);
/// One step of progress, the first time that a change leaves all those counters at `maxCountPerStatistic` or more.
void SubscribeGroupStatistic(const std::string& achievementId, StatisticGroupType group,
                             const std::vector<std::string>& names, int maxCountPerStatistic);

bool HasUnlockedAllAchievements(int unlocked);
bool HasPurchasedAllSkins(int purchased);
bool HasPurchasedAllPets(int purchased);

}  // namespace duskar::StatisticsAchievements
