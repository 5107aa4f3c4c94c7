#pragma once

#include "platform/scene/component.h"

namespace duskar {

/// The mana that the player's ranged shots spend. Its maximum is kept as a fraction and read as a whole number.
class PlayerManaSystem : public Component {
public:
    Event<> OnManaChanged;

    int Mana() const { return _mana; }
    int MaxMana() const { return static_cast<int>(_notRoundMaxMana); }
    /// Also fills up to it.
    void SetMaxMana(int maxMana);
    /// The mana changes along with its maximum.
    void ModifyMaxMana(float editValue, bool isMultiplier, bool isIncrease);
    /// Brings the mana down to its maximum.
    void CheckMaxMana();

    bool HasEnoughMana(int cost) const { return _mana >= cost; }
    void UseMana(int amount);
    void AddMana(int amount);
    void AddManaWithMultiplier(int amount);
    void SetManaAddMultiplier(float multiplier) { _manaAddMultiplier = multiplier; }

    /// Starts or stops paying `manaToIncrease` for a point of health whenever the player is down to
    /// `recoverPercentage`, 0..1, of the maximum.
    void RecoverHealthWithMana(bool startCheck, float recoverPercentage, int manaToIncrease);

private:
    Routine IRecoverHealth(float recoverPercentage, int manaToIncrease);

    int _mana = 0;
    float _notRoundMaxMana = 0;
    float _manaAddMultiplier = 1;
    RoutineHandle _coHealthRecover;
};

}  // namespace duskar
