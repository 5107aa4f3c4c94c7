/*
 * Keeps the player's mana between 0 and a maximum as it is spent and regained, and can trade it
 * for health over time. Each change raises `OnManaChanged`, even if the value ends up the same.
 * The maximum is stored with its fraction, so repeated changes don't lose it to rounding; 7.5
 * reads as 7.
 */
#include "entities/player/player_mana_system.h"

#include "entities/health/health_system.h"
#include "framework/utils/arithmetic.h"

namespace duskar {
namespace {

constexpr float RECOVERY_PERIOD_SECONDS = 0.5f;

}  // namespace

void PlayerManaSystem::SetMaxMana(int maxMana) {
    _mana = maxMana;
    _notRoundMaxMana = static_cast<float>(maxMana);
    OnManaChanged.Raise();
}

void PlayerManaSystem::ModifyMaxMana(float editValue, bool isMultiplier, bool isIncrease) {
    const auto modify = [=](float value) {
        return UtilsClass::ModifyStatWithBehaviour(value, editValue, isMultiplier, isIncrease);
    };
    _notRoundMaxMana = modify(_notRoundMaxMana);
    _mana = std::max(0, static_cast<int>(modify(static_cast<float>(_mana))));
    OnManaChanged.Raise();
}

void PlayerManaSystem::CheckMaxMana() {
    // Adding nothing still applies the upper limit and raises the event.
    if (_mana > MaxMana()) AddMana(0);
}

// Doesn't refuse a cost that is too high: 5 from 3 leaves 0. Callers ask `HasEnoughMana` first if
// the cost must be covered.
void PlayerManaSystem::UseMana(int amount) {
    _mana = std::max(0, _mana - amount);
    OnManaChanged.Raise();
}

void PlayerManaSystem::AddMana(int amount) {
    _mana = std::min(MaxMana(), _mana + amount);
    OnManaChanged.Raise();
}

void PlayerManaSystem::AddManaWithMultiplier(int amount) {
    // The fraction is cut off: 3 points at a multiplier of 1.5 add 4.
    AddMana(static_cast<int>(_manaAddMultiplier * static_cast<float>(amount)));
}

void PlayerManaSystem::RecoverHealthWithMana(bool startCheck, float recoverPercentage, int manaToIncrease) {
    // Stopped in either case, so a second start replaces the running loop instead of paying twice.
    _coHealthRecover.Stop();
    if (startCheck) _coHealthRecover = StartRoutine(IRecoverHealth(recoverPercentage, manaToIncrease));
}

Routine PlayerManaSystem::IRecoverHealth(float recoverPercentage, int manaToIncrease) {
    const auto health = GetComponent<HealthSystem>();
    while (true) {
        // Worked out anew each turn, so a changed maximum counts at once. With 0.3 of 10 health,
        // the trade runs at 3 points or fewer and gives one point every half second.
        const float threshold = recoverPercentage * static_cast<float>(health->MaxHealth());
        if (!health->IsDead() && HasEnoughMana(manaToIncrease) && static_cast<float>(health->Health()) <= threshold) {
            UseMana(manaToIncrease);
            health->Heal(1);
        }
        co_await Seconds(RECOVERY_PERIOD_SECONDS);
    }
}

}  // namespace duskar
