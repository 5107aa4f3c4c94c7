#pragma once

#include <memory>
#include <string>
#include <vector>

namespace duskar {

template <class T>
class SavedMembers;

/// The player's progress in one achievement.
struct PlayerAchievementData {
    static void DescribeSaved(SavedMembers<PlayerAchievementData>& members);

    std::string achievementId;
    bool isUnlocked = false;
    int currentValue = 0;
};

/// The saved record of all progress. It keeps ids that are no longer defined.
class AchievementSave {
public:
    static void DescribeSaved(SavedMembers<AchievementSave>& members);

    /// Appended at 0 when the id is new.
    std::shared_ptr<PlayerAchievementData> GetAchievementData(const std::string& achievementId);

private:
    std::vector<std::shared_ptr<PlayerAchievementData>> _playerAchievementDatas;
};

}  // namespace duskar
