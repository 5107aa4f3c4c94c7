/*
 * Loads the player's record at creation, hands it to the rest of the game and writes it back on
 * request. A routine then matches the record's book entries with the weapon list, a few per frame,
 * and fills a dictionary that shares those entries. Book changes wait in a second map until
 * SetCurrentBookWeapons copies them into the entries, or ResetCurrentBookWeapons drops them.
 * Equipping is postponed while the routine runs.
 */
#include "progression/record/player_loaded_manager.h"

#include <algorithm>

#include "dungeon/flow/dungeon_phase_manager.h"
#include "entities/weapons/weapon_base_so.h"
#include "entities/weapons/weapon_list.h"
#include "framework/long_lived.h"
#include "framework/storage/save_system.h"
#include "platform/assets/fields.h"
#include "platform/device/device.h"
#include "platform/storage/settings.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/book/book_manager.h"
#include "progression/record/coins_manager.h"

namespace duskar {
namespace {

constexpr int BOOK_WEAPONS_PER_FRAME = 3;

}  // namespace

void PlayerLoadedManager::Describe(Fields<PlayerLoadedManager>& fields) {
    fields.Required("playerDataFileName", &PlayerLoadedManager::_playerDataFileName);
    fields.Required("playerBookListSO", &PlayerLoadedManager::_playerBookListSO);
}

void PlayerLoadedManager::OnCreate() {
    // A false result ends creation here, so such an instance neither loads the record nor starts a
    // sync.
    if (!KeepFirstInstance(Instance, this)) return;
    LoadPlayerData();
    StartRoutine(SyncPlayerBook());
}

std::filesystem::path PlayerLoadedManager::SavePath() const { return Device::DataDir() / _playerDataFileName; }

void PlayerLoadedManager::LoadPlayerData() {
    // When loading yields no record, the player starts with a fresh one.
    _playerData = SaveSystem::LoadData<PlayerData>(SavePath()).value_or(PlayerData());
}

PlayerLoadedManager& PlayerLoadedManager::AddCoins(int extraCoins, CoinType coinType) {
    _playerData.AddCoins(extraCoins, coinType);
    return *this;
}

void PlayerLoadedManager::SetCoins(int currentCoins, CoinType coinType) {
    _playerData.SetCoins(currentCoins, coinType);
}

void PlayerLoadedManager::SetTemporaryVariables() {
    // A scene may have no CoinsManager; then only the book's pending changes are committed.
    if (CoinsManager::Instance) CoinsManager::Instance->SetCurrentSilverGoldCoins();
    SetCurrentBookWeapons();
}

void PlayerLoadedManager::SavePlayerData(bool setTemporaryVariables) {
    // The commit has to come before the write, or the file would lack the latest coins and book
    // changes.
    if (setTemporaryVariables) SetTemporaryVariables();
    SaveSystem::SaveData(_playerData, SavePath());
    if (AchievementManager::Instance) AchievementManager::Instance->SaveData();
}

void PlayerLoadedManager::ResetPlayerData() {
    // A second sync would otherwise run beside the first and clear the maps it is still filling.
    if (_isSyncingPlayerBook) return;
    Settings::DeleteAll();
    _playerData = PlayerData();
    // Saved without a commit, which would carry the scene's silver and gold and the pending book
    // changes into the fresh record.
    SavePlayerData(false);
    // The dictionary still points at entries of the replaced record, so it has to be rebuilt from
    // the new one.
    StartRoutine(SyncPlayerBook());
}

Routine PlayerLoadedManager::SyncPlayerBook() {
    _isSyncingPlayerBook = true;
    _playerData.InitialiseBookWeaponDatas();
    _bookWeaponDataDict.clear();
    _unsavedBookWeapons.clear();

    int synced = 0;
    for (const WeaponBaseSO* weapon : _playerBookListSO->GetItemList()) {
        _bookWeaponDataDict[weapon->weaponNameKey] = _playerData.GetBookWeaponData(weapon->weaponNameKey);
        // Spreads the work over frames: with 7 weapons the routine pauses after the third and the
        // sixth.
        if (++synced % BOOK_WEAPONS_PER_FRAME == 0) co_await NextFrame();
    }

    // The unlock below uses the achievement manager without a check. The sync flag stays set
    // during this wait, so weapons equipped meanwhile are postponed too.
    co_await Until([] { return AchievementManager::Instance && AchievementManager::Instance->IsDictionaryCreated(); });
    UnlockBookIfComplete();
    _isSyncingPlayerBook = false;
}

BookWeaponType PlayerLoadedManager::GetBookWeaponType(const std::string& weaponKey) const {
    const auto entry = _bookWeaponDataDict.find(weaponKey);
    return entry != _bookWeaponDataDict.end() ? entry->second->GetBookWeaponType() : BookWeaponType::Unknown;
}

// A pending state takes precedence, since it is always further along than the committed one it was
// compared with.
BookWeaponType PlayerLoadedManager::PendingOrSavedType(const std::string& weaponKey) const {
    const auto pending = _unsavedBookWeapons.find(weaponKey);
    return pending != _unsavedBookWeapons.end() ? pending->second : GetBookWeaponType(weaponKey);
}

bool PlayerLoadedManager::BookIsComplete() const {
    // The check for an empty dictionary is needed because all_of is true for an empty range, which
    // would count as a complete book.
    return !_bookWeaponDataDict.empty() && std::ranges::all_of(_bookWeaponDataDict, [this](const auto& entry) {
        return PendingOrSavedType(entry.first) == BookWeaponType::Equipped;
    });
}

void PlayerLoadedManager::KnowBookWeapon(const std::string& weaponKey) {
    AdvanceBookWeapon(weaponKey, BookWeaponType::Known);
}

void PlayerLoadedManager::EquipBookWeapon(const std::string& weaponKey) {
    if (weaponKey.empty()) return;
    if (_isSyncingPlayerBook) {
        StartRoutine(IWaitEndSyncingPlayerBook(weaponKey));
        return;
    }
    // Completion is checked only if this call advanced the weapon, and only in the lobby;
    // elsewhere the change is just left pending.
    if (AdvanceBookWeapon(weaponKey, BookWeaponType::Equipped) && DungeonPhaseManager::IsLobby())
        UnlockBookIfComplete();
}

// Takes the key by value, because the caller's string may be gone by the time the routine resumes.
Routine PlayerLoadedManager::IWaitEndSyncingPlayerBook(std::string weaponKey) {
    co_await Until([this] { return !_isSyncingPlayerBook; });
    EquipBookWeapon(weaponKey);
}

bool PlayerLoadedManager::AdvanceBookWeapon(const std::string& weaponKey, BookWeaponType type) {
    // Relies on the order Unknown, Known, Equipped, so a state never moves back: a weapon pending
    // as Equipped ignores a later Known.
    if (!_bookWeaponDataDict.contains(weaponKey) || PendingOrSavedType(weaponKey) >= type) return false;
    _unsavedBookWeapons[weaponKey] = type;
    if (BookManager::Instance && DungeonPhaseManager::IsLobby())
        BookManager::Instance->SetBookWeaponState(weaponKey, type);
    return true;
}

void PlayerLoadedManager::UnlockBookIfComplete() const {
    if (!BookIsComplete()) return;
    Log::Info("Libro completado");
    AchievementManager::Instance->UnlockAchievement("COMPLETE_BOOK", 1);
}

void PlayerLoadedManager::SetCurrentBookWeapons() {
    // The lookup with at finds its entry because AdvanceBookWeapon accepts only keys of the
    // dictionary, and a sync clears both maps together. Setting the shared entry updates the
    // record directly.
    for (const auto& [weaponKey, type] : _unsavedBookWeapons)
        _bookWeaponDataDict.at(weaponKey)->SetBookWeaponType(type);
    _unsavedBookWeapons.clear();
}

void PlayerLoadedManager::ResetCurrentBookWeapons() { _unsavedBookWeapons.clear(); }

}  // namespace duskar
