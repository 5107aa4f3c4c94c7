/*
 * Joins each achievement's definition to its saved progress, and turns added progress into an
 * unlock with its save, pop-up, reward and statistic. The save is loaded on creation, and a
 * routine started in `Start` then builds the list of containers. Progress reported by id before
 * the list is complete waits in a routine of its own. The containers share their data with
 * `_achievementSave`, so `SaveData` writes progress made through them without copying it back.
 */
#include "progression/achievements/achievement_manager.h"

#include <algorithm>

#include "dungeon/flow/game_manager.h"
#include "entities/player/player_entity_profile.h"
#include "entities/profile/entity_skin.h"
#include "framework/long_lived.h"
#include "framework/storage/save_system.h"
#include "platform/assets/fields.h"
#include "platform/device/device.h"
#include "platform/scene/scenes.h"
#include "progression/achievements/achievement_pop_up.h"
#include "progression/shops/item_shop_so.h"
#include "progression/skins/player_skin_handler.h"
#include "progression/statistics/statistics_manager.h"

namespace duskar {

void AchievementManager::Describe(Fields<AchievementManager>& fields) {
    fields.Required("achievementsSO", &AchievementManager::_achievementsSO);
    fields.Required("saveAchievementPath", &AchievementManager::_saveAchievementPath);
    fields.Required("achievementPopUp", &AchievementManager::_achievementPopUp);
}

void AchievementManager::OnCreate() {
    if (!KeepFirstInstance(Instance, this)) return;
    // Not left to `Start`: a save made before then would wipe the file.
    LoadData();
}

void AchievementManager::Start() { StartRoutine(CreateDictionaryRoutine()); }

std::filesystem::path AchievementManager::SavePath() const { return Device::DataDir() / _saveAchievementPath; }

void AchievementManager::LoadData() {
    // When loading yields nothing, progress starts from an empty record.
    _achievementSave = SaveSystem::LoadData<AchievementSave>(SavePath()).value_or(AchievementSave());
}

void AchievementManager::SaveData() const {
    SaveSystem::SaveData(_achievementSave, SavePath());
    if (StatisticsManager::Instance) StatisticsManager::Instance->SaveData();
}

Routine AchievementManager::CreateDictionaryRoutine() {
    // Adds one entry per frame, so 40 definitions take 40 frames. The flag goes up only after the
    // last, since an earlier lookup could miss an entry still to come.
    for (const AchievementDefinition& definition : _achievementsSO->Achievements()) {
        _achievementsDict.emplace_back(definition, _achievementSave.GetAchievementData(definition.steamId));
        co_await NextFrame();
    }
    _isDictionaryCreated = true;
}

AchievementContainer* AchievementManager::GetAchievement(const std::string& id) {
    const auto found = std::ranges::find(_achievementsDict, id, &AchievementContainer::AchievementId);
    if (found != _achievementsDict.end()) return &*found;
    Log::Error("Id: '{}' is not in the current dictionary", id);
    return nullptr;
}

bool AchievementManager::TryGetAchievement(const std::string& id, AchievementContainer*& achievement) {
    achievement = GetAchievement(id);
    return achievement != nullptr;
}

int AchievementManager::AchievementCounter() const { return static_cast<int>(_achievementsSO->Achievements().size()); }

// Without a `GameManager` the answer is true, so achievements with `disableOnMobile` then get no
// pop-up or reward.
bool AchievementManager::IsMobileOrTest() { return !GameManager::Instance || GameManager::Instance->IsMobileOrTest(); }

bool AchievementManager::HasNotPopUps() const {
    return !_achievementPopUp->HasPopUpsInQueue() && !_achievementPopUp->IsShowing();
}

bool AchievementManager::UnlockAchievement(const std::string& achievementId, int progressValue) {
    // False here means only that nothing is unlocked yet. The progress is added later, and that
    // result reaches no caller.
    if (!_isDictionaryCreated) {
        StartRoutine(WaitForDictionaryRoutine(achievementId, progressValue));
        return false;
    }
    AchievementContainer* achievement = GetAchievement(achievementId);
    return achievement && UnlockAchievement(*achievement, progressValue);
}

// Takes the id by value, because the routine outlives the call that started it and a reference
// could dangle after the wait.
Routine AchievementManager::WaitForDictionaryRoutine(std::string achievementId, int progressValue) {
    co_await Until([this] { return _isDictionaryCreated; });
    UnlockAchievement(achievementId, progressValue);
}

// True only for the call that completes the achievement. With 8 of 10 reached, adding 1 returns
// false, adding 5 more stops at 10 and returns true, and later calls return false without adding
// anything.
bool AchievementManager::UnlockAchievement(AchievementContainer& achievement, int progressValue) {
    if (achievement.IsUnlocked()) return false;
    achievement.AddProgress(progressValue);
    achievement.PrepareUpdateAchievementSingleUI();
    // Progress that falls short is kept in memory and not written here; it reaches the file with
    // the next `SaveData`.
    if (!achievement.IsUnlocked()) return false;

    const AchievementDefinition& definition = achievement.Definition();
    // The unlocked flag is already set in the shared data, so a later save still writes it; the
    // steps below are what is left out.
    if (definition.disableOnMobile && IsMobileOrTest()) {
        Log::Info("Achievement unlocked! Id: {}, but it is disabled for mobile", definition.steamId);
        return true;
    }

    // Written before the pop-up and the reward, so the unlock is on file by the time they run.
    SaveData();
    Log::Info("Achievement unlocked! Id: {}", definition.steamId);
    _achievementPopUp->ShowPopUp(definition);
    GiveRewardAchievement(definition);
    StatisticsManager::Instance->IncreaseStatisticValue(StatisticGroupType::General, "Achievement_Unlocked", 1);
    // An unlock happens once, so its count must not wait for a later save that may never come.
    StatisticsManager::Instance->SaveData();
    return true;
}

void AchievementManager::GiveRewardAchievement(const AchievementDefinition& definition) const {
    // A missing reward or one of another type casts to null, and nothing is given.
    if (const auto* character = dynamic_cast<const PlayerItemShopSO*>(definition.reward)) GiveSkinPlayer(*character);
}

void AchievementManager::GiveSkinPlayer(const PlayerItemShopSO& character) const {
    const Ref<PlayerEntityProfile> player = Scenes::FindComponent<PlayerEntityProfile>(Object::Search::All);
    if (player->GetEntitySkin()->SameSkin(character.playerSkinSO)) return;

    // Asked before the skin is saved, as saving may change the answer. A skin that the player
    // could already equip is not counted again.
    if (!player->CanEquipPlayerSkin(character)) {
        StatisticsManager::Instance->IncreaseStatisticValue(StatisticGroupType::General, "Purchased_Skins", 1);
    }
    player->SavePlayerSkin(character, true);
    if (PlayerSkinHandler::Instance) PlayerSkinHandler::Instance->FindItemShopList();
}

}  // namespace duskar
