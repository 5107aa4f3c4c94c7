#pragma once

#include "platform/scene/component.h"

namespace duskar {

class AchievementContainer;

/// On the player: turns the distance walked into progress of the running achievement, and removes itself once that
/// is unlocked.
class RunningDistanceCounter : public Component {
public:
    static void Describe(Fields<RunningDistanceCounter>& fields);
    void Start() override;

    /// For every frame in which the player runs.
    void CheckRunningDistance();
    /// Measures on from where the player stands, so that being moved does not count as walking.
    void RefreshPreviousPosition();

private:
    Routine WaitForAchivementsCreated();

    float _distanceRequiredForOneMeter = 1;
    Vec2 _previousPosition{0};
    AchievementContainer* _runnningAchievement = nullptr;
};

}  // namespace duskar
