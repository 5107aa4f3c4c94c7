/*
 * Names the saved members of the progress record and finds a player's entry by achievement id,
 * creating it on first use. Entries are shared pointers, so a caller changes the very object that
 * the list holds.
 */
#include "progression/achievements/achievement_save.h"

#include <algorithm>

#include "platform/storage/saved_record.h"

namespace duskar {

void PlayerAchievementData::DescribeSaved(SavedMembers<PlayerAchievementData>& members) {
    members.OfClass("PlayerAchievementData");
    members.Add("achievementId", &PlayerAchievementData::achievementId);
    members.Add("isUnlocked", &PlayerAchievementData::isUnlocked);
    members.Add("currentValue", &PlayerAchievementData::currentValue);
}

void AchievementSave::DescribeSaved(SavedMembers<AchievementSave>& members) {
    members.OfClass("AchievementSave");
    members.Add("_playerAchievementDatas", &AchievementSave::_playerAchievementDatas);
}

// A linear search by id, so asking twice gives the same entry and no duplicate. The list may grow
// later without moving an entry that a caller still holds, since only the pointers are relocated.
std::shared_ptr<PlayerAchievementData> AchievementSave::GetAchievementData(const std::string& achievementId) {
    const auto found = std::ranges::find(_playerAchievementDatas, achievementId, &PlayerAchievementData::achievementId);
    if (found != _playerAchievementDatas.end()) return *found;
    return _playerAchievementDatas.emplace_back(
        std::make_shared<PlayerAchievementData>(PlayerAchievementData{.achievementId = achievementId}));
}

}  // namespace duskar
