/*
 * Shows the chest of the current phase and, on its one opening, lays a single pick-up chosen by
 * the player's state. The phase manager's event keeps _chestSO and the sprite up to date while the
 * chest is enabled, and OnSelected reads its loot from that same record. _isOpen is set once and
 * never cleared here, so a later phase changes the look of an opened chest but doesn't fill it
 * again.
 */
#include "dungeon/pickups/interactable_chest.h"

#include "dungeon/flow/dungeon_phase_manager.h"
#include "dungeon/flow/game_manager.h"
#include "dungeon/loot/chest_so.h"
#include "dungeon/loot/loot_table_so.h"
#include "entities/entity.h"
#include "entities/health/health_system.h"
#include "entities/player/player_mana_system.h"
#include "entities/weapons/player_gun_behaviour.h"
#include "framework/audio/audio_manager.h"
#include "framework/localization/localization_system.h"
#include "framework/utils/chance.h"
#include "platform/assets/fields.h"
#include "platform/render/sprite_renderer.h"
#include "progression/statistics/statistics_manager.h"

namespace duskar {
namespace {

constexpr float SECOND_WEAPON_CHANCE = 0.75f;
constexpr float LOW_MANA_FRACTION = 0.6f;

// The order is the priority: a missing second weapon, then shield, health and energy. If the
// weapon roll fails, one time in four, the other needs are still tested. A player who lacks
// nothing gets a weapon.
LootTableType MostNeeded(const PlayerGunBehaviour& hands, const HealthSystem& health, const PlayerManaSystem& mana) {
    if (!hands.HasInactiveWeapon() && UtilsClass::IsLikely(SECOND_WEAPON_CHANCE)) return LootTableType::Weapon;
    if (health.Shield() <= health.MaxShield() / 2) return LootTableType::Shield;
    if (health.Health() <= health.MaxHealth() / 2) return LootTableType::Healing;
    // With a maximum of 100, mana of 60 or less counts as low, while shield and health must be
    // down to half.
    if (mana.Mana() <= mana.MaxMana() * LOW_MANA_FRACTION) return LootTableType::Energy;
    return LootTableType::Weapon;
}

}  // namespace

void InteractableChest::Describe(Fields<InteractableChest>& fields) {
    InteractableObject::Describe(fields);
    fields.Required("spawnPosition", &InteractableChest::_spawnPosition);
    fields.Optional("onOpened", &InteractableChest::OnOpened);
}

void InteractableChest::OnEnable() {
    InteractableObject::OnEnable();
    DungeonPhaseManager::Instance->OnPhaseChanged.Subscribe(this, &InteractableChest::UpdateVisualChest);
}

void InteractableChest::Start() {
    InteractableObject::Start();
    // The event tells only of changes, so the phase already running is read here.
    UpdateVisualChest(DungeonPhaseManager::Instance->GetDungeonPhase());
}

void InteractableChest::OnDisable() {
    InteractableObject::OnDisable();
    // The manager may be gone before the chest when a scene is taken down.
    if (DungeonPhaseManager::Instance) DungeonPhaseManager::Instance->OnPhaseChanged.UnsubscribeAll(this);
}

void InteractableChest::UpdateVisualChest(DungeonPhase phase) {
    _chestSO = DungeonPhaseManager::GetChestSO(phase);
    // Without a record for the phase, the old sprite stays and OnSelected does nothing.
    if (_chestSO) _objectSpriteRenderer->SetSprite(_isOpen ? _chestSO->OpenSprite() : _chestSO->CloseSprite());
    SetLabel(LocalizationSystem::GetLocalizedText("_CHEST") + "\n");
}

void InteractableChest::OnSelected(Entity& player) {
    // The flag is set in the same step that tests it, so a second call stops here. The record is
    // tested first: a chest without one isn't marked as open.
    if (!_chestSO || std::exchange(_isOpen, true)) return;
    _objectSpriteRenderer->SetSprite(_chestSO->OpenSprite());
    StatisticsManager::Instance->IncreaseStatisticValue(StatisticGroupType::General, "Chest_Opened", 1);
    AudioManager::PlaySound(ActionType::OpenChest);
    OnOpened.Raise();

    const auto hands = player.GetComponent<PlayerGunBehaviour>();
    const auto health = player.GetComponent<HealthSystem>();
    const auto mana = player.GetComponent<PlayerManaSystem>();
    if (hands && health && mana) {
        const LootTableSO* loot =
            GameManager::HardModeActive ? _chestSO->LootTableSOHardMode() : _chestSO->GetLootTableSO();
        // The weapon in hand goes along so that a weapon drop is unlikely to repeat it.
        loot->DropLoot(_spawnPosition->Position(), MostNeeded(*hands, *health, *mana), hands->GetWeaponObject());
    }
    // An open chest can't be selected any more, so its highlight is ended here.
    OnStopHiglighted();
}

}  // namespace duskar
