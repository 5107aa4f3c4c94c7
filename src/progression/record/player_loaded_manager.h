#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/scene/component.h"
#include "progression/record/player_data.h"

namespace duskar {

class WeaponList;

/// Keeps the player's record for as long as the game runs: it is loaded at creation and written on request.
///
/// What a run gains is held apart until it is committed: silver and gold by the scene's `CoinsManager`, and the
/// weapon book's changes here.
class PlayerLoadedManager : public Component {
public:
    static inline Ref<PlayerLoadedManager> Instance;

    static void Describe(Fields<PlayerLoadedManager>& fields);
    void OnCreate() override;

    PlayerData& GetPlayerData() { return _playerData; }
    std::filesystem::path SavePath() const;

    PlayerLoadedManager& AddCoins(int extraCoins, CoinType coinType);
    void SetCoins(int currentCoins, CoinType coinType);

    /// Commits the run to the record in memory.
    void SetTemporaryVariables();
    /// Writes the record, after a commit if asked, and then the achievements and the statistics. Never throws.
    void SavePlayerData(bool setTemporaryVariables);
    /// Erases the record and every setting; achievements and statistics stay. Ignored while the book syncs.
    void ResetPlayerData();

    bool IsSyncingPlayerBook() const { return _isSyncingPlayerBook; }
    /// Every weapon of the book has been held, counting changes that are still pending.
    bool BookIsComplete() const;
    /// The committed state; `Unknown` for a weapon that is not in the book.
    BookWeaponType GetBookWeaponType(const std::string& weaponKey) const;
    void KnowBookWeapon(const std::string& weaponKey);
    void EquipBookWeapon(const std::string& weaponKey);
    /// Commits the book's pending changes.
    void SetCurrentBookWeapons();
    /// Drops them.
    void ResetCurrentBookWeapons();

private:
    void LoadPlayerData();
    Routine SyncPlayerBook();
    Routine IWaitEndSyncingPlayerBook(std::string weaponKey);
    BookWeaponType PendingOrSavedType(const std::string& weaponKey) const;
    /// Makes the change pending. False for a weapon that is not in the book, or is that far already.
    bool AdvanceBookWeapon(const std::string& weaponKey, BookWeaponType type);
    void UnlockBookIfComplete() const;

    std::string _playerDataFileName;
    const WeaponList* _playerBookListSO = nullptr;

    PlayerData _playerData;
    bool _isSyncingPlayerBook = false;
    std::map<std::string, std::shared_ptr<BookWeaponData>> _bookWeaponDataDict;  // the record's own entries
    std::map<std::string, BookWeaponType> _unsavedBookWeapons;
};

}  // namespace duskar
