#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/routine.h"

namespace duskar {

template <class T>
class SavedMembers;

enum class StatisticGroupType { General, Enemies, Bosses, Buffs };

/// A named counter.
class Statistics {
public:
    static void DescribeSaved(SavedMembers<Statistics>& members);

    Statistics() = default;
    explicit Statistics(std::string name) : _statisticName(std::move(name)) {}

    const std::string& StatisticName() const { return _statisticName; }
    int StatisticCount() const { return _statisticCount; }
    void IncreaseValue(int count);

private:
    std::string _statisticName;
    int _statisticCount = 0;
};

/// A counter that tells of its changes.
struct StatisticsContainer {
    void IncreaseValue(int count);

    std::shared_ptr<Statistics> statistic;
    /// With the new count.
    Event<int> OnStatisticCountChanged;
};

/// The counters of one group, in the order of their creation.
class StatisticsGroup {
public:
    static void DescribeSaved(SavedMembers<StatisticsGroup>& members);

    StatisticsGroup() = default;
    explicit StatisticsGroup(StatisticGroupType type) : _statisticsGroupType(type) {}

    StatisticGroupType StatisticsGroupType() const { return _statisticsGroupType; }
    const std::vector<std::shared_ptr<Statistics>>& StatisticsList() const { return _statisticsList; }

    /// The counter of that name, created at 0 when it is new. Null for an empty name.
    StatisticsContainer* GetStatistics(const std::string& name);
    /// Indexes the loaded counters, one a frame.
    Routine InitialiseDictionary();

private:
    StatisticGroupType _statisticsGroupType = StatisticGroupType::General;
    std::vector<std::shared_ptr<Statistics>> _statisticsList;
    std::map<std::string, StatisticsContainer> _statisticsDict;  // not saved
};

/// The saved record of all counters.
class StatisticsSaveState {
public:
    static void DescribeSaved(SavedMembers<StatisticsSaveState>& members);

    /// Created empty when it is new.
    StatisticsGroup& GetStatisticGroup(StatisticGroupType type);
    const std::vector<std::shared_ptr<StatisticsGroup>>& GetStatisticsGroups() const { return _statisticsGroupList; }

private:
    std::vector<std::shared_ptr<StatisticsGroup>> _statisticsGroupList;
};

}  // namespace duskar
