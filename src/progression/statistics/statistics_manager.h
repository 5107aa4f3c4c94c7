#pragma once

#include <filesystem>
#include <string>

#include "platform/scene/component.h"
#include "progression/statistics/statistics_save_state.h"

namespace duskar {

class AllowedBuffsSO;
class ItemShopListSO;
enum class EntityGroupType;

/// What the current run has counted, for its summary.
class InGameStatistics {
public:
    int EnemiesKilled() const { return _enemiesKilled; }
    int RoomsCompleted() const { return _roomsCompleted; }
    int ObjectsDestroyed() const { return _objectsDestroyed; }

    void OnEnemyKilled() { ++_enemiesKilled; }
    void OnRoomCompleted() { ++_roomsCompleted; }
    void OnObjectDestroyed() { ++_objectsDestroyed; }

private:
    int _enemiesKilled = 0;
    int _roomsCompleted = 0;
    int _objectsDestroyed = 0;
};

/// Keeps the named counters that last across runs and launches. They reach their file with the next save of the
/// player's record or the next achievement.
///
///     StatisticsManager::Instance->IncreaseStatisticValue(StatisticGroupType::General, "Chest_Opened", 1);
class StatisticsManager : public Component {
public:
    static inline Ref<StatisticsManager> Instance;

    static void Describe(Fields<StatisticsManager>& fields);
    void OnCreate() override;
    void Start() override;

    /// The counters are indexed and their achievements watch them. A count made earlier waits for this.
    bool IsStatisticsLoaded() const { return _isStatisticsLoaded; }

    void IncreaseStatisticValue(StatisticGroupType group, const std::string& statisticName, int count);
    /// Counts under the family's name; `None` is ignored.
    void IncreaseStatisticValue(StatisticGroupType group, EntityGroupType entityGroupType, int count);
    /// The counter, created at 0 when it is new. Null for an empty name.
    StatisticsContainer* GetStatistics(StatisticGroupType group, const std::string& name);
    StatisticsGroup& GetStatisticGroup(StatisticGroupType group);

    int InGameEnemiesKilled() const { return _inGameStatistics.EnemiesKilled(); }
    int InGameRoomsCompleted() const { return _inGameStatistics.RoomsCompleted(); }
    int InGameObjectsDestroyed() const { return _inGameStatistics.ObjectsDestroyed(); }
    void ResetInGameStats() { _inGameStatistics = {}; }

    const ItemShopListSO* SkinShopList() const { return _playerShopList; }
    const ItemShopListSO* PetsShopList() const { return _petsShopList; }
    const AllowedBuffsSO* AllowedBuffs() const { return _allowedBuffs; }

    std::filesystem::path SavePath() const;
    void SaveData() const;

private:
    void LoadData();
    Routine CreateStatisticsDictionaries();
    Routine SubscribeToStatisticsRoutine();
    Routine WaitDictionaryCreatedRoutine(StatisticGroupType group, std::string statisticName, int count);

    std::string _saveStatisticStatePath;
    const ItemShopListSO* _playerShopList = nullptr;
    const ItemShopListSO* _petsShopList = nullptr;
    const AllowedBuffsSO* _allowedBuffs = nullptr;

    StatisticsSaveState _statisticsSaveState;
    InGameStatistics _inGameStatistics;
    bool _isStatisticsLoaded = false;
};

}  // namespace duskar
