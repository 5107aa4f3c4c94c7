#pragma once

#include <deque>
#include <filesystem>
#include <string>

#include "platform/scene/component.h"
#include "progression/achievements/achievement_container.h"

namespace duskar {

class AchievementPopUp;
class PlayerItemShopSO;

/// Keeps the achievements and the player's progress in them. An unlock saves, shows the pop-up and gives the reward.
///
///     AchievementManager::Instance->UnlockAchievement("SHINY_FOUND", 1);
class AchievementManager : public Component {
public:
    static inline Ref<AchievementManager> Instance;

    static void Describe(Fields<AchievementManager>& fields);
    void OnCreate() override;
    void Start() override;

    /// The table is complete. Progress made by id before that waits for it.
    bool IsDictionaryCreated() const { return _isDictionaryCreated; }

    /// Adds progress. True only when this very call unlocked the achievement.
    bool UnlockAchievement(const std::string& achievementId, int progressValue);
    bool UnlockAchievement(AchievementContainer& achievement, int progressValue);

    /// Null, with an error in the log, for an unknown id. Containers last as long as the keeper.
    AchievementContainer* GetAchievement(const std::string& id);
    bool TryGetAchievement(const std::string& id, AchievementContainer*& achievement);
    bool IsAchivementUnlocked(const AchievementContainer& achievement) const { return achievement.IsUnlocked(); }
    /// In the order of the definitions.
    std::deque<AchievementContainer>& GetAchievementDictionary() { return _achievementsDict; }
    /// How many achievements there are.
    int AchievementCounter() const;

    /// The rules for phones apply: the run flow's flag, and true in a scene without a run flow.
    static bool IsMobileOrTest();

    /// No pop-up is showing or waiting.
    bool HasNotPopUps() const;

    std::filesystem::path SavePath() const;
    /// Writes the achievements, then the statistics.
    void SaveData() const;

private:
    void LoadData();
    Routine CreateDictionaryRoutine();
    Routine WaitForDictionaryRoutine(std::string achievementId, int progressValue);
    void GiveRewardAchievement(const AchievementDefinition& definition) const;
    void GiveSkinPlayer(const PlayerItemShopSO& character) const;

    const AchievementsSO* _achievementsSO = nullptr;
    std::string _saveAchievementPath;
    Ref<AchievementPopUp> _achievementPopUp;

    AchievementSave _achievementSave;
    std::deque<AchievementContainer> _achievementsDict;
    bool _isDictionaryCreated = false;
};

}  // namespace duskar
