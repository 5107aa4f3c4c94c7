/*
 * Runs an offer from slideshow to reward, and switches itself off where the game is not mobile
 * only. Selecting the pedestal opens a popup, accepting there asks for a rewarded video, and the
 * video's reward callback calls DropLoot. These steps are callbacks that run later, so they hold a
 * Ref to the pedestal and test it first. _canInteract stays set until the loot drops, so an offer
 * that was declined or gave no reward can be taken up again.
 */
#include "dungeon/pickups/interactable_pedestal.h"

#include "dungeon/flow/game_manager.h"
#include "dungeon/loot/loot_table_so.h"
#include "dungeon/pickups/player_interaction.h"
#include "entities/weapons/gun_behaviour.h"
#include "entities/weapons/weapon_base_so.h"
#include "entities/weapons/weapon_list.h"
#include "framework/localization/localization_system.h"
#include "framework/ui_toolkit/popup/message_popup_ui_base.h"
#include "framework/utils/lists.h"
#include "platform/render/sprite_renderer.h"
#include "services/ads/ads_management.h"

namespace duskar {
namespace {

using LocalizationSystem::GetLocalizedText;

constexpr float SLIDE_SECONDS = 1;

}  // namespace

void InteractablePedestal::Describe(Fields<InteractablePedestal>& fields) {
    InteractableObject::Describe(fields);
    fields.Required("lootTableSO", &InteractablePedestal::_lootTableSO);
    fields.Required("spawnPosition", &InteractablePedestal::_spawnPosition);
    fields.Required("weaponImage", &InteractablePedestal::_weaponImage);
    fields.Required("godGlow", &InteractablePedestal::_godGlow);
}

void InteractablePedestal::Start() {
    InteractableObject::Start();
    SetLabel(GetLocalizedText("_PEDESTAL") + "\n");
    if (GameManager::Instance->IsOnlyMobile()) {
        _slideshow = StartRoutine(IShowWeapons());
    } else {
        GetObject().SetActive(false);
    }
}

Routine InteractablePedestal::IShowWeapons() {
    const LootTableSO::LootTable* table = _lootTableSO->GetLootTable(LootTableType::Weapon);
    // Null both for a missing table and for an item list of another type; the loop then does not
    // start and no picture is set.
    const auto* weapons = table ? dynamic_cast<const WeaponWeightsList*>(table->itemListSO) : nullptr;
    while (weapons && !weapons->weaponBaseWeightList.empty()) {
        _currentIndexWeapon = UtilsClass::NextIndex(weapons->weaponBaseWeightList, _currentIndexWeapon);
        const SpritePtr& sprite = weapons->weaponBaseWeightList[_currentIndexWeapon].weaponBaseSO->weaponSprite;
        _weaponImage->SetSprite(sprite);
        // Puts the middle of the sprite, not its pivot, on the parent's origin, so that weapons of
        // different shapes stay centred. A centre of (0.5, 0.2) gives an offset of (-0.5, -0.2).
        _weaponImage->GetObject().SetLocalPosition(-sprite->Bounds().Center());
        co_await Seconds(SLIDE_SECONDS);
    }
}

void InteractablePedestal::OnSelected(Entity& player) {
    Varnis::MessagePopupUIBase& popup = *Varnis::MessagePopupUIBase::Instance;
    // Refuses once the reward has been given, and also while a message is already shown, so that
    // this question does not take its place.
    if (!_canInteract || popup.IsShown()) return;
    _awaitingAnswer = true;
    const auto accept = [self = Ref(this), asker = Ref(&player)] {
        if (self) self->Accept(asker);
    };
    popup.ShowMessage({.header = GetLocalizedText("_ATTENTION"),
                       .title = GetLocalizedText("_RANDOMWEAPON"),
                       .description = GetLocalizedText("_ADRANDOMWEAPON"),
                       .negative = GetLocalizedText("_CANCEL"),
                       .positive = GetLocalizedText("_ACCEPT"),
                       .onPositive = accept});
}

void InteractablePedestal::Accept(const Ref<Entity>& player) {
    // The exchange lets one question be accepted once; a second call stops here, before it can ask
    // for another video.
    if (!std::exchange(_awaitingAnswer, false)) return;
    // Through the selector, so that the prompt comes back when no video could be shown.
    player->GetObject().GetComponentInChildren<PlayerInteraction>()->StopHighlighted();
    // Read now, because DropLoot runs later from the video's callback, which is not given the
    // player.
    _currentWeaponObject = player->GetGunBehaviour()->GetWeaponObject();
    const auto reward = [self = Ref(this)] {
        if (self) self->DropLoot();
    };
    AdsManagement::ShowRewardedAd(reward, {});
    Varnis::MessagePopupUIBase::Instance->HideUIElement();
}

void InteractablePedestal::DropLoot() {
    _lootTableSO->DropLoot(_spawnPosition->Position(), LootTableType::Weapon, _currentWeaponObject);
    // Also clears _canInteract, after which CanBeSelected and OnSelected both refuse.
    ToggleWeapon(false);
    // The routine loops for as long as the list has entries, so it has to be stopped from outside.
    _slideshow.Stop();
}

void InteractablePedestal::ToggleWeapon(bool on) {
    _weaponImage->GetObject().SetActive(on);
    _godGlow->SetActive(on);
    _canInteract = on;
}

}  // namespace duskar
