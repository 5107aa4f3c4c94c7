/*
 * Feeds one achievement with the ground the player covers. `Start` launches a routine that waits
 * for the achievement table, looks the achievement up and hands this component to the player;
 * `CheckRunningDistance` then measures straight lines from the last reference point.
 */
#include "progression/statistics/running_distance_counter.h"

#include "entities/player/player.h"
#include "platform/assets/fields.h"
#include "progression/achievements/achievement_manager.h"

namespace duskar {

void RunningDistanceCounter::Describe(Fields<RunningDistanceCounter>& fields) {
    fields.Optional("distanceRequiredForOneMeter", &RunningDistanceCounter::_distanceRequiredForOneMeter);
}

void RunningDistanceCounter::Start() { StartRoutine(WaitForAchivementsCreated()); }

Routine RunningDistanceCounter::WaitForAchivementsCreated() {
    co_await Until([] { return AchievementManager::Instance->IsDictionaryCreated(); });

    _runnningAchievement = AchievementManager::Instance->GetAchievement("RUN_19000_METERS");
    if (!_runnningAchievement || _runnningAchievement->IsUnlocked()) {
        DestroyComponent();
        co_return;
    }
    // The reference point comes first: it starts as zero, and a check before this would count the
    // way from the origin.
    RefreshPreviousPosition();
    GetComponent<Player>()->SetRunningDistanceCounter(this);
}

void RunningDistanceCounter::CheckRunningDistance() {
    const float distance = Distance(_previousPosition, Position());
    if (!_runnningAchievement || distance < _distanceRequiredForOneMeter) return;

    RefreshPreviousPosition();
    // The cast drops the fraction: a stretch of 2.7 counts as 2.
    const int meters = static_cast<int>(distance);
    if (AchievementManager::Instance->UnlockAchievement(*_runnningAchievement, meters)) DestroyComponent();
}

void RunningDistanceCounter::RefreshPreviousPosition() { _previousPosition = Position(); }

}  // namespace duskar
