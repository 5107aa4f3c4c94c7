#pragma once

#include "dungeon/pickups/interactable_object.h"

namespace duskar {

class PotionSO;

/// A potion on the floor, which is drunk where it lies.
class InteractablePotion : public InteractableObject {
public:
    /// From the drinker to the number that shows the amount.
    static constexpr Vec2 PotionPopUpOffset{0, 0.91f};

    static void Describe(Fields<InteractablePotion>& fields);

    void SetSelectablePotionParams(const PotionSO& potion, Vec2 position);
    const PotionSO* GetPotionSO() const { return _potionSO; }
    void OnSelected(Entity& player) override;

protected:
    void LoadingManager_OnGenerate() override { Release(); }

private:
    const PotionSO* _potionSO = nullptr;
    bool _canSelected = true;
};

}  // namespace duskar
