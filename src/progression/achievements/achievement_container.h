#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/core/event.h"
#include "progression/achievements/achievement_save.h"
#include "progression/achievements/achievements_so.h"

namespace duskar {

/// An achievement's definition together with the player's progress in it.
class AchievementContainer {
public:
    AchievementContainer(AchievementDefinition definition, std::shared_ptr<PlayerAchievementData> data)
        : _definition(std::move(definition)), _data(std::move(data)) {}

    const AchievementDefinition& Definition() const { return _definition; }
    const PlayerAchievementData& Data() const { return *_data; }
    const std::string& AchievementId() const { return _definition.steamId; }
    bool IsUnlocked() const { return _data->isUnlocked; }

    /// Progress stays between 0 and the needed value, and reaching that unlocks for good.
    void AddProgress(int progress);

    /// Binds the row of the achievements screen, whose `PrepareUpdate` is then called on every progress.
    template <class Row>
    void SetAchievementSingleUI(Row* row) {
        _achievementSingleUI.Clear();
        _achievementSingleUI.Subscribe(row, &Row::PrepareUpdate);
    }
    void PrepareUpdateAchievementSingleUI() const { _achievementSingleUI.Raise(); }

private:
    AchievementDefinition _definition;
    std::shared_ptr<PlayerAchievementData> _data;  // the saved record's own entry
    Event<> _achievementSingleUI;
};

}  // namespace duskar
