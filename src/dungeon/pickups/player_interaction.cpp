/*
 * Sorts what the selector finds into things used on the spot, inside Consider, and things that may
 * be highlighted and wait for Interact. The touch button appears and disappears with the
 * highlight.
 */
#include "dungeon/pickups/player_interaction.h"

#include "entities/player/player_input.h"
#include "screens/hud/display_manager.h"

namespace duskar {

void PlayerInteraction::Describe(Fields<PlayerInteraction>& fields) { FilterSelection::Describe(fields); }

bool PlayerInteraction::Interact() {
    if (!HasSelection()) return false;
    StartSelection();
    return true;
}

void PlayerInteraction::StartSelection() {
    // The call may itself end the highlight, so the selection is tested again before it is used
    // below.
    Selectable()->OnSelected(GetEntity());
    // What is used up may come out of its pool again, as something else, before the next look round.
    if (HasSelection() && !Selectable()->CanBeSelected(GetEntity())) StopHighlighted();
}

bool PlayerInteraction::Consider(InteractableObject& candidate) {
    // The order matters: UseIfNearby acts as well as answers, and when it has used the candidate
    // the short circuit rejects it.
    return !candidate.UseIfNearby(GetEntity()) && candidate.CanBeSelected(GetEntity());
}

void PlayerInteraction::OnHighlighted() {
    FilterSelection::OnHighlighted();
    const auto input = GetEntity().GetEntityInput().As<PlayerInput>();
    if (input && input->TouchInputState()) ToggleInteractButton(true);
}

void PlayerInteraction::OnStopHiglighted() {
    FilterSelection::OnStopHiglighted();
    // Hidden whatever the input is now, so a change away from touch during a highlight leaves no
    // button behind.
    ToggleInteractButton(false);
}

void PlayerInteraction::ToggleInteractButton(bool show) const {
    if (DisplayManager::Instance) DisplayManager::Instance->ToggleInteractButton(show);
}

}  // namespace duskar
