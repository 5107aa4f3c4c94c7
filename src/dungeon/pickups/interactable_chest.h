#pragma once

#include "dungeon/flow/dungeon_phase.h"
#include "dungeon/pickups/interactable_object.h"

namespace duskar {

class ChestSO;

/// A chest in the current phase's look. It opens once, and holds what the player needs most.
class InteractableChest : public InteractableObject {
public:
    static void Describe(Fields<InteractableChest>& fields);

    /// For the template's flourish.
    Event<> OnOpened;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    bool CanBeSelected(Entity& /*selector*/) const override { return !_isOpen; }
    void OnSelected(Entity& player) override;
    void UpdateVisualChest(DungeonPhase phase);
    bool IsOpen() const { return _isOpen; }

private:
    const ChestSO* _chestSO = nullptr;
    Ref<Object> _spawnPosition;
    bool _isOpen = false;
};

}  // namespace duskar
