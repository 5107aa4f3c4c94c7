/*
 * Holds the counters as a list of groups, each with a list of named counts that is saved and a map
 * over it that is not. The map's containers share their `Statistics` with the list, so a count
 * raised through a container is already in the record to be saved.
 */
#include "progression/statistics/statistics_save_state.h"

#include <algorithm>

#include "platform/storage/saved_record.h"
#include "progression/saturating.h"

namespace duskar {

void Statistics::DescribeSaved(SavedMembers<Statistics>& members) {
    members.OfClass("Statistics");
    // The quoted names are the keys of the saved record. They are independent of the C++ names and
    // have to stay as they are for existing saves to load.
    members.Add("<StatisticName>k__BackingField", &Statistics::_statisticName);
    members.Add("_statisticCount", &Statistics::_statisticCount);
}

void Statistics::IncreaseValue(int count) { _statisticCount = SaturatingAdd(_statisticCount, count); }

void StatisticsContainer::IncreaseValue(int count) {
    statistic->IncreaseValue(count);
    // Raised after the change, so that listeners which read the counter itself, as the group
    // condition does, see the new count.
    OnStatisticCountChanged.Raise(statistic->StatisticCount());
}

void StatisticsGroup::DescribeSaved(SavedMembers<StatisticsGroup>& members) {
    members.OfClass("StatisticsGroup");
    members.AddEnum("<StatisticsGroupType>k__BackingField", &StatisticsGroup::_statisticsGroupType,
                    "StatisticGroupType");
    members.AlsoReadAs("<StatisticGroupType>k__BackingField");
    members.Add("<StatisticsList>k__BackingField", &StatisticsGroup::_statisticsList);
}

StatisticsContainer* StatisticsGroup::GetStatistics(const std::string& name) {
    if (name.empty()) return nullptr;

    // Callers keep pointers to these containers. A `std::map` leaves its elements in place when
    // others are added, so the pointers stay valid.
    StatisticsContainer& container = _statisticsDict[name];
    if (!container.statistic) {
        // Takes over the loaded counter of that name if there is one; otherwise the new one joins
        // the list too, and so gets saved.
        const auto saved = std::ranges::find(_statisticsList, name, &Statistics::StatisticName);
        container.statistic =
            saved != _statisticsList.end() ? *saved : _statisticsList.emplace_back(std::make_shared<Statistics>(name));
    }
    return &container;
}

Routine StatisticsGroup::InitialiseDictionary() {
    // By index, since the list may grow meanwhile.
    for (size_t i = 0; i < _statisticsList.size(); ++i) {
        GetStatistics(_statisticsList[i]->StatisticName());
        co_await NextFrame();
    }
}

void StatisticsSaveState::DescribeSaved(SavedMembers<StatisticsSaveState>& members) {
    members.OfClass("StatisticsSaveState");
    members.Add("_statisticsGroupList", &StatisticsSaveState::_statisticsGroupList);
}

StatisticsGroup& StatisticsSaveState::GetStatisticGroup(StatisticGroupType type) {
    const auto found = std::ranges::find(_statisticsGroupList, type, &StatisticsGroup::StatisticsGroupType);
    if (found != _statisticsGroupList.end()) return **found;
    // The reference is to the group and not to its slot in the vector, so it survives later growth
    // of the list.
    return *_statisticsGroupList.emplace_back(std::make_shared<StatisticsGroup>(type));
}

}  // namespace duskar
