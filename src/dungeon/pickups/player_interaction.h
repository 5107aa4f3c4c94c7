#pragma once

#include "dungeon/pickups/interactable_object.h"
#include "entities/targeting/filter_selection.h"

namespace duskar {

/// The player's reach: highlights the nearest thing to use, and gathers those that need no button.
class PlayerInteraction : public FilterSelection<InteractableObject> {
public:
    static void Describe(Fields<PlayerInteraction>& fields);

    /// Uses the highlighted thing. False when there is none.
    bool Interact();
    /// The same, for a caller who knows that there is one.
    void StartSelection();

protected:
    bool Consider(InteractableObject& candidate) override;
    void OnHighlighted() override;
    void OnStopHiglighted() override;

private:
    void ToggleInteractButton(bool show) const;
};

}  // namespace duskar
