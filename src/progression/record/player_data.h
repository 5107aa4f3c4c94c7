#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "progression/record/coin_type.h"

namespace duskar {

template <class T>
class SavedMembers;

/// How well the player knows a weapon: never seen, seen in a run, or held at least once.
enum class BookWeaponType { Unknown, Known, Equipped };

/// One entry of the weapon book.
class BookWeaponData {
public:
    static void DescribeSaved(SavedMembers<BookWeaponData>& members);

    BookWeaponData() = default;
    BookWeaponData(std::string weaponKey, BookWeaponType type)
        : _weaponKey(std::move(weaponKey)), _bookWeaponType(type) {}

    const std::string& WeaponKey() const { return _weaponKey; }
    /// `Unknown` when the file held a number that is no state.
    BookWeaponType GetBookWeaponType() const;
    void SetBookWeaponType(BookWeaponType type) { _bookWeaponType = type; }

private:
    std::string _weaponKey;
    BookWeaponType _bookWeaponType = BookWeaponType::Unknown;
};

/// What the player keeps between runs and launches, but for achievements, statistics and painted skins.
///
/// It comes from a file, so an index or a key may name nothing: whoever looks one up falls back to the fresh value.
class PlayerData {
public:
    static constexpr int NO_PET = -1;
    static constexpr int NO_BUFF = -1;

    static void DescribeSaved(SavedMembers<PlayerData>& members);

    int SilverCoins() const;
    int GoldCoins() const;
    int PremiumCoins() const;
    /// A negative amount pays. Balances stop at 0 and at the largest int.
    void AddCoins(int extraCoins, CoinType coinType);
    /// Silver and gold only.
    void SetCoins(int currentCoins, CoinType coinType);

    /// Characters are indices into the character shop's list.
    int GetCharacterIndex() const { return _currentCharacterIndex; }
    /// Wears the character, and owns it from now on.
    void SetCharacter(int characterIndex);
    void AddCharacterWithoutSet(int characterIndex);
    bool HasCharacterPurchased(int characterIndex) const;

    /// Pets are positions among the pet items of the pet shop's list.
    int GetPetIndex() const { return _currentPetIndex; }
    /// Takes the pet along, and owns it from now on.
    void SetPet(int petIndex);
    bool HasPetPurchased(int petIndex) const;

    /// A weapon is its name key, empty for none, and the number of its rarity, which always is one.
    const std::string& GetActiveWeaponId() const { return _currentActiveWeaponId; }
    int GetActiveWeaponRarity() const;
    void SetWeaponActive(std::string key, int rarity);
    const std::string& GetInactiveWeaponId() const { return _currentInactiveWeaponId; }
    int GetInactiveWeaponRarity() const;
    void SetWeaponInactive(std::string key, int rarity);

    bool HasTotem() const { return _hasTotem; }
    void SetHasTotem(bool hasTotem) { _hasTotem = hasTotem; }
    bool HardModeUnlocked() const { return _hardModeUnlocked; }
    void SetHardModeUnlocked(bool unlocked) { _hardModeUnlocked = unlocked; }
    /// The buff bought in the lobby, as an index into the buff shop's list.
    int FirstBuffIndex() const { return _firstBuffIndex; }
    void SetFirstBuffIndex(int index) { _firstBuffIndex = index; }

    void InitialiseBookWeaponDatas();
    /// The entry of that weapon; an `Unknown` one is appended when there is none.
    std::shared_ptr<BookWeaponData> GetBookWeaponData(const std::string& weaponKey);

private:
    int _silverCoins = 0;
    int _goldCoins = 0;
    int _premiumCoins = 0;
    std::vector<int> _purchasedCharacters;
    int _currentCharacterIndex = 0;
    std::vector<int> _purchasedPets;
    int _currentPetIndex = NO_PET;
    bool _hasTotem = false;
    std::string _currentActiveWeaponId;
    int _currentActiveWeaponRarity = 0;
    std::string _currentInactiveWeaponId;
    int _currentInactiveWeaponRarity = 0;
    bool _hardModeUnlocked = false;
    int _firstBuffIndex = NO_BUFF;
    std::optional<std::vector<std::shared_ptr<BookWeaponData>>> _bookWeaponDatas;
};

}  // namespace duskar
