/*
 * Remembers who gathers the orb, leaves the flight to the base class, and on arrival gives the
 * mana, counts the orb and plays the sound.
 */
#include "dungeon/pickups/interactable_energy_orb.h"

#include "entities/entity.h"
#include "entities/player/player_mana_system.h"
#include "framework/audio/audio_manager.h"
#include "platform/assets/fields.h"
#include "progression/statistics/statistics_manager.h"

namespace duskar {

void InteractableEnergyOrb::Describe(Fields<InteractableEnergyOrb>& fields) {
    SelectableApproachable::Describe(fields);
    fields.Required("energyValue", &InteractableEnergyOrb::_energyValue);
}

void InteractableEnergyOrb::OnSelected(Entity& entity) {
    // First, since an orb that lies at the player's feet arrives at once.
    _curPlayer = &entity;
    SelectableApproachable::OnSelected(entity);
}

void InteractableEnergyOrb::OnReachTarget() {
    SelectableApproachable::OnReachTarget();
    // The player is not tested here, since the flight ends in this method only while its target,
    // the same entity, still exists.
    _curPlayer->GetComponent<PlayerManaSystem>()->AddMana(_energyValue);
    StatisticsManager::Instance->IncreaseStatisticValue(StatisticGroupType::General, "Orbs_Collected", 1);
    AudioManager::PlaySound(ActionType::CoinPickup);
}

}  // namespace duskar
