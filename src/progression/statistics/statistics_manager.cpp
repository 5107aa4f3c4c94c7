/*
 * Loads the counters on creation, prepares them over several frames and routes every count to its
 * group. `Start` runs the preparation in a fixed order: index the saved counters, attach the
 * achievements, attach the tallies of the current run, then raise `_isStatisticsLoaded`. Counts
 * that arrive sooner are held in routines of their own until that flag is up.
 */
#include "progression/statistics/statistics_manager.h"

#include "entities/buffs/buff_so.h"
#include "entities/profile/entity_profile_so.h"
#include "framework/long_lived.h"
#include "framework/storage/save_system.h"
#include "platform/assets/fields.h"
#include "platform/device/device.h"
#include "progression/shops/item_shop_so.h"
#include "progression/statistics/statistics_achievements.h"

namespace duskar {

void StatisticsManager::Describe(Fields<StatisticsManager>& fields) {
    fields.Required("saveStatisticStatePath", &StatisticsManager::_saveStatisticStatePath);
    fields.Required("playerShopList", &StatisticsManager::_playerShopList);
    fields.Required("petsShopList", &StatisticsManager::_petsShopList);
    fields.Required("allowedBuffs", &StatisticsManager::_allowedBuffs);
}

void StatisticsManager::OnCreate() {
    if (!KeepFirstInstance(Instance, this)) return;
    // Not left to `Start`: a save made before then would wipe the file.
    LoadData();
}

void StatisticsManager::Start() { StartRoutine(CreateStatisticsDictionaries()); }

std::filesystem::path StatisticsManager::SavePath() const { return Device::DataDir() / _saveStatisticStatePath; }

void StatisticsManager::LoadData() {
    // When nothing can be loaded the record starts empty, and groups and counters appear as they
    // are asked for.
    _statisticsSaveState = SaveSystem::LoadData<StatisticsSaveState>(SavePath()).value_or(StatisticsSaveState());
}

void StatisticsManager::SaveData() const { SaveSystem::SaveData(_statisticsSaveState, SavePath()); }

Routine StatisticsManager::CreateStatisticsDictionaries() {
    // `auto` makes a copy of the list here. The loop pauses between frames, and a group added
    // meanwhile could reallocate the original under it.
    const auto savedGroups = _statisticsSaveState.GetStatisticsGroups();
    for (const auto& group : savedGroups) co_await group->InitialiseDictionary();
    co_await StatisticsAchievements::InitialiseStatisticsAch(this);
    co_await SubscribeToStatisticsRoutine();
    // Raised last, so that the held counts reach the achievements and the run's tallies too.
    _isStatisticsLoaded = true;
}

Routine StatisticsManager::SubscribeToStatisticsRoutine() {
    // Adds one to the run's tally for each change, whatever the amount: raising a counter by 3 in
    // one call still adds 1.
    const auto countInRun = [this](const char* name, void (InGameStatistics::*count)()) {
        GetStatistics(StatisticGroupType::General, name)->OnStatisticCountChanged.Subscribe(this, [this, count] {
            (_inGameStatistics.*count)();
        });
    };
    countInRun("Enemies_Killed", &InGameStatistics::OnEnemyKilled);
    // Bosses go into the same tally as other enemies.
    countInRun("Bosses_Killed", &InGameStatistics::OnEnemyKilled);
    co_await NextFrame();
    countInRun("Rooms_Completed_Total", &InGameStatistics::OnRoomCompleted);
    countInRun("Objects_Destroyed", &InGameStatistics::OnObjectDestroyed);
}

void StatisticsManager::IncreaseStatisticValue(StatisticGroupType group, const std::string& statisticName, int count) {
    if (statisticName.empty()) return;
    if (_isStatisticsLoaded) {
        // Not null, since the empty name has been turned away above.
        GetStatistics(group, statisticName)->IncreaseValue(count);
    } else {
        StartRoutine(WaitDictionaryCreatedRoutine(group, statisticName, count));
    }
}

void StatisticsManager::IncreaseStatisticValue(StatisticGroupType group, EntityGroupType entityGroupType, int count) {
    if (entityGroupType == EntityGroupType::None) return;
    IncreaseStatisticValue(group, std::string(EnumName(entityGroupType)), count);
}

// Takes the name by value, because the routine outlives the call and a reference to the caller's
// string could dangle.
Routine StatisticsManager::WaitDictionaryCreatedRoutine(StatisticGroupType group, std::string statisticName,
                                                        int count) {
    co_await Until([this] { return _isStatisticsLoaded; });
    IncreaseStatisticValue(group, statisticName, count);
}

StatisticsContainer* StatisticsManager::GetStatistics(StatisticGroupType group, const std::string& name) {
    return GetStatisticGroup(group).GetStatistics(name);
}

StatisticsGroup& StatisticsManager::GetStatisticGroup(StatisticGroupType group) {
    return _statisticsSaveState.GetStatisticGroup(group);
}

}  // namespace duskar
