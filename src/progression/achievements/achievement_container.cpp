/*
 * Adds progress to the shared saved entry and sets its unlocked flag when the needed value is
 * reached.
 */
#include "progression/achievements/achievement_container.h"

#include "progression/saturating.h"

namespace duskar {

void AchievementContainer::AddProgress(int progress) {
    _data->currentValue = SaturatingAdd(_data->currentValue, progress, _definition.neededValue);
    if (_data->currentValue == _definition.neededValue) _data->isUnlocked = true;
}

}  // namespace duskar
