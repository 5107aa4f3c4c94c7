#pragma once

#include <string>
#include <vector>

#include "platform/assets/assets.h"
#include "platform/render/sprite.h"

namespace duskar {

class ItemShopSO;

template <class T>
class Fields;

/// An achievement as it is authored.
struct AchievementDefinition {
    static void Describe(Fields<AchievementDefinition>& fields);

    std::string NameKey() const { return "_NAME_" + steamId; }
    std::string DescriptionKey() const { return "_DESC_" + steamId; }

    /// Its id, such as "KILL_ALL_BOSSES".
    std::string steamId;
    int neededValue = 1;
    SpritePtr image;
    /// The achievements screen hides its icon and texts until it is unlocked.
    bool isSecret = false;
    /// On phones it unlocks silently and is not listed.
    bool disableOnMobile = false;
    /// Only a character item is given. `hasReward` and `rewardAmount` are for the achievements screen.
    const ItemShopSO* reward = nullptr;
    bool hasReward = false;
    int rewardAmount = 0;
};

/// All the achievements, in the order in which they are listed.
class AchievementsSO : public Record {
public:
    static void Describe(Fields<AchievementsSO>& fields);

    const std::vector<AchievementDefinition>& Achievements() const { return _achievements; }
    /// For authors: logs the ids, icons and texts as JSON, in the form that a store's page takes.
    void ExportToJson() const;

private:
    void ReadAchievements(const DataNode& list);

    std::vector<AchievementDefinition> _achievements;
};

}  // namespace duskar
