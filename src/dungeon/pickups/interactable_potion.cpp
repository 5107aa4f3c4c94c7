/*
 * Fills a pooled potion from its PotionSO and applies it to the player who uses it. The kind of
 * potion picks a row of one table, which supplies the name, sound, statistic and popup, while
 * Restore picks the system that receives the amount. SetSelectablePotionParams must run before a
 * use has any effect.
 */
#include "dungeon/pickups/interactable_potion.h"

#include "dungeon/loot/potion_so.h"
#include "entities/entity.h"
#include "entities/health/health_system.h"
#include "entities/player/player_mana_system.h"
#include "framework/audio/audio_manager.h"
#include "framework/localization/localization_system.h"
#include "framework/utils/world_effects.h"
#include "platform/assets/fields.h"
#include "platform/render/sprite_renderer.h"
#include "progression/statistics/statistics_manager.h"

namespace duskar {
namespace {

/// How a kind of potion is named, heard, counted and shown.
struct PotionTraits {
    const char* nameKey;
    ActionType sound;
    const char* statistic;
    DamageType popup;
};

/// By `BasicStatEnum`.
constexpr std::array<PotionTraits, 3> POTION_TRAITS{{
    {"_SHIELD", ActionType::ShieldPotion, "Shield_Recovered", DamageType::Shield},
    {"_HEALTH", ActionType::HealthPotion, "Life_Healed", DamageType::Health},
    {"_ENERGY", ActionType::PowerPotion, "Orbs_Recovered", DamageType::Energy},
}};

// The enum's value is the row number, so the rows must keep the enum's order. A kind without a
// row, such as one with the value 3, makes at() throw std::out_of_range.
const PotionTraits& TraitsOf(const PotionSO& potion) {
    return POTION_TRAITS.at(static_cast<size_t>(potion.PotionType()));
}

void Restore(Entity& player, BasicStatEnum stat, int amount) {
    switch (stat) {
        case BasicStatEnum::Shield: return player.GetHealthSystem()->AddShield(amount, HealSource::Potion);
        case BasicStatEnum::Health: return player.GetHealthSystem()->Heal(amount, HealSource::Potion);
        case BasicStatEnum::Energy: return player.GetComponent<PlayerManaSystem>()->AddMana(amount);
    }
}

}  // namespace

void InteractablePotion::Describe(Fields<InteractablePotion>& fields) { InteractableObject::Describe(fields); }

void InteractablePotion::SetSelectablePotionParams(const PotionSO& potion, Vec2 position) {
    // The last use left this false, so a potion that comes back from the pool could not be drunk
    // without this line.
    _canSelected = true;
    _potionSO = &potion;
    // Set again for each drop, because UseIfNearby clears the flag when it uses the potion.
    _useWhenNearby = potion.UseWhenNear();
    GetObject().SetPosition(position);
    SetLabel(LocalizationSystem::GetLocalizedText(TraitsOf(potion).nameKey));
    _objectSpriteRenderer->SetSprite(potion.PotionSprite());
}

void InteractablePotion::OnSelected(Entity& player) {
    // Does nothing before the potion has been set up, and lets one selection through per set-up,
    // so the amount is not given twice.
    if (!_potionSO || !std::exchange(_canSelected, false)) return;
    const PotionTraits& traits = TraitsOf(*_potionSO);
    const int amount = _potionSO->PotionAmount();

    Restore(player, _potionSO->PotionType(), amount);
    // Both counters go up by one per potion, whatever its amount.
    for (const char* statistic : {"Potions_Used", traits.statistic}) {
        StatisticsManager::Instance->IncreaseStatisticValue(StatisticGroupType::General, statistic, 1);
    }
    AudioManager::PlaySound(traits.sound);
    UtilsClass::PopupDamage(player.Position() + PotionPopUpOffset, amount, traits.popup, true);
    Release();
}

}  // namespace duskar
