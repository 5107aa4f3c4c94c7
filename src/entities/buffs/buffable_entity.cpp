/*
 * Keeps the ordered list of buffs that a character holds, and applies or undoes them on its
 * object. At start it restores the bought buff from the saved player data and then lets the card
 * manager add its own. Gained buffs are counted in the statistics, and the pause window's row is
 * redrawn from the same list.
 */
#include "entities/buffs/buffable_entity.h"

#include <algorithm>

#include "dungeon/cards/phase_buff_manager.h"
#include "entities/buffs/buff_so.h"
#include "entities/pet/player_pet.h"
#include "entities/player/player.h"
#include "platform/assets/fields.h"
#include "progression/record/player_loaded_manager.h"
#include "progression/shops/item_shop_so.h"
#include "progression/statistics/statistics_manager.h"
#include "screens/windows/pause_manager.h"

namespace duskar {
namespace {

/// The record that has to wait for the pet, which is spawned some time after the scene starts.
constexpr std::string_view PET_BUFF = "DamagePetBuff";

PlayerData& SavedPlayer() { return PlayerLoadedManager::Instance->GetPlayerData(); }

bool IsPetSpawned() { return PlayerPet::Instance && PlayerPet::Instance->HasAlreadyAPet(); }

}  // namespace

void BuffableEntity::Describe(Fields<BuffableEntity>& fields) {
    fields.Required("buffListSO", &BuffableEntity::_buffListSO);
}

void BuffableEntity::Start() { StartRoutine(IRestoreBoughtBuff()); }

Routine BuffableEntity::IRestoreBoughtBuff() {
    // The wait also lets the character's own stats come first.
    co_await Until([] { return static_cast<bool>(PlayerLoadedManager::Instance); });

    if (const auto* item = _buffListSO->ItemAt<BuffsItemShopSO>(SavedPlayer().FirstBuffIndex())) {
        if (item->buffSO->AssetName() == PET_BUFF) co_await Until(IsPetSpawned);
        AddBuff(item->buffSO);
    }
    // Runs after the bought buff, even if that one had to wait for the pet, so the cards' buffs
    // are added behind it.
    if (PhaseBuffManager::Instance) PhaseBuffManager::Instance->AddPlayerBuffs(*this);
}

// Only looks: true means that the buff is already held, and the list stays as it is.
bool BuffableEntity::TryAddBuff(const BuffSO* buff) const {
    return std::ranges::find(_currentBuffs, buff) != _currentBuffs.end();
}

// Duplicates are not filtered, so a buff added twice is listed, applied and counted twice.
BuffableEntity& BuffableEntity::AddBuff(const BuffSO* buff) {
    _currentBuffs.push_back(buff);
    ActivateBuff(buff, true);
    RefreshPauseRow();
    return *this;
}

BuffableEntity& BuffableEntity::ReplaceBuff(const BuffSO* buff) {
    for (const BuffSO* held : _currentBuffs) held->Deactivate(GetObject());
    _currentBuffs.clear();
    AddBuff(buff);
    GetComponent<Player>()->CheckMaxStats();
    return *this;
}

void BuffableEntity::OverrideResetBuff(const BuffSO* toOverride, const BuffSO* toPut) {
    // Buffs that multiply and buffs that add undo each other only in order, so all come off and go on again.
    DeactivateLastToFirst();
    // An empty list gets a null entry so that there is a front to overwrite. It is filled before
    // the buffs are activated.
    if (_currentBuffs.empty()) _currentBuffs.emplace_back();
    const auto held = std::ranges::find(_currentBuffs, toOverride);
    // A reference into the list, so the new buff takes the old one's place and the order holds.
    // With A, B and C held, overriding B with D gives A, D, C; overriding a buff that is not held
    // gives D, B, C.
    const BuffSO*& slot = held == _currentBuffs.end() ? _currentBuffs.front() : *held;
    slot = toPut;
    // Compares addresses, not buffs, so only the replaced slot counts as gained, even if the same
    // buff is listed twice. The loop variable must stay a reference for this to work.
    for (const BuffSO*& buff : _currentBuffs) ActivateBuff(buff, &buff == &slot);

    GetComponent<Player>()->CheckMaxStats();
    RefreshPauseRow();
}

void BuffableEntity::RemoveBuff(const BuffSO* buff, bool addToBuffs) {
    // Finds the first copy only. For a buff that is not held, neither the object nor the cards are
    // touched.
    const auto held = std::ranges::find(_currentBuffs, buff);
    if (held == _currentBuffs.end()) return;
    _currentBuffs.erase(held);
    buff->Deactivate(GetObject());
    if (const Ref<PhaseBuffManager>& cards = PhaseBuffManager::Instance) {
        if (addToBuffs) cards->AddShowedBuffs(buff);
        cards->RemoveBuff(buff);
    }
    RefreshPauseRow();
}

void BuffableEntity::RemoveAllBuffs(bool removeAndLoad) {
    // The saved purchase is cleared in either case. With removeAndLoad false, the buffs now held
    // stay active and listed.
    SavedPlayer().SetFirstBuffIndex(PlayerData::NO_BUFF);
    if (!removeAndLoad) return;
    DeactivateLastToFirst();
    _currentBuffs.clear();
    RefreshPauseRow();
}

void BuffableEntity::ActivateBuff(const BuffSO* buff, bool increaseCounter) {
    buff->Activate(GetObject());
    // Buffs put back on by OverrideResetBuff skip the counter, since they were counted when they
    // were gained.
    if (increaseCounter) {
        StatisticsManager::Instance->IncreaseStatisticValue(StatisticGroupType::Buffs, buff->BuffName(), 1);
    }
}

void BuffableEntity::SaveBuffPurchased(const ItemShopSO& item) {
    // Saves the item's position in the shop list, which IRestoreBoughtBuff looks up in the same
    // list. Reordering that list would change what an existing save restores. The buff is not
    // applied here.
    SavedPlayer().SetFirstBuffIndex(_buffListSO->IndexOf(item));
}

void BuffableEntity::DeactivateLastToFirst() {
    for (auto buff = _currentBuffs.rbegin(); buff != _currentBuffs.rend(); ++buff) (*buff)->Deactivate(GetObject());
}

void BuffableEntity::RefreshPauseRow() const {
    if (PauseManager::Instance) PauseManager::Instance->UpdateBuffVisual(_currentBuffs);
}

}  // namespace duskar
