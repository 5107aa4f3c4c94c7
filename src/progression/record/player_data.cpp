/*
 * Holds the player's saved progress and repairs doubtful values when they are read instead of when
 * they are loaded. Negative balances read as 0, and enumeration numbers without a name read as the
 * first member. Owned characters and pets are lists without duplicates added through these
 * methods. Book entries are shared pointers, so a caller that keeps one changes the record itself
 * through it.
 */
#include "progression/record/player_data.h"

#include <algorithm>

#include "entities/weapons/weapon_rarity_type.h"
#include "platform/core/enum.h"
#include "platform/core/log.h"
#include "platform/storage/saved_record.h"
#include "progression/saturating.h"

namespace duskar {
namespace {

bool Contains(const std::vector<int>& owned, int index) { return std::ranges::find(owned, index) != owned.end(); }

void AddOnce(std::vector<int>& owned, int index) {
    if (!Contains(owned, index)) owned.push_back(index);
}

/// The enumeration's first member stands in for a saved number that names none.
template <class E>
E ValidOrFirst(E value) {
    // An unnamed number has an empty name: a saved book state of 7 becomes Unknown, whose value is
    // 0.
    return EnumName(value).empty() ? E{} : value;
}

// Goes through the enumeration and back, so the getters hand out a plain number that still names a
// rarity.
int ValidRarity(int rarity) { return static_cast<int>(ValidOrFirst(static_cast<WeaponRarityType>(rarity))); }

}  // namespace

void BookWeaponData::DescribeSaved(SavedMembers<BookWeaponData>& members) {
    members.OfClass("BookWeaponData");
    members.Add("_weaponKey", &BookWeaponData::_weaponKey);
    members.AddEnum("_bookWeaponType", &BookWeaponData::_bookWeaponType, "BookWeaponType");
}

BookWeaponType BookWeaponData::GetBookWeaponType() const { return ValidOrFirst(_bookWeaponType); }

// The quoted names are given separately from the member pointers and identify the values in the
// saved data. Renaming a C++ member does not require changing its string, whereas changing the
// string changes the saved format.
void PlayerData::DescribeSaved(SavedMembers<PlayerData>& members) {
    members.OfClass("PlayerData");
    members.Add("_silverCoins", &PlayerData::_silverCoins);
    members.Add("_goldCoins", &PlayerData::_goldCoins);
    members.Add("_premiumCoins", &PlayerData::_premiumCoins);
    members.Add("_purchasedCharacters", &PlayerData::_purchasedCharacters);
    members.Add("_currentCharacterIndex", &PlayerData::_currentCharacterIndex);
    members.Add("_purchasedPets", &PlayerData::_purchasedPets);
    members.Add("_currentPetIndex", &PlayerData::_currentPetIndex);
    members.Add("_hasTotem", &PlayerData::_hasTotem);
    members.Add("_currentActiveWeaponId", &PlayerData::_currentActiveWeaponId);
    members.Add("_currentActiveWeaponRarity", &PlayerData::_currentActiveWeaponRarity);
    members.Add("_currentInactiveWeaponId", &PlayerData::_currentInactiveWeaponId);
    members.Add("_currentInactiveWeaponRarity", &PlayerData::_currentInactiveWeaponRarity);
    members.Add("_hardModeUnlocked", &PlayerData::_hardModeUnlocked);
    members.Add("_firstBuffIndex", &PlayerData::_firstBuffIndex);
    members.Add("_bookWeaponDatas", &PlayerData::_bookWeaponDatas);
}

int PlayerData::SilverCoins() const { return std::max(_silverCoins, 0); }
int PlayerData::GoldCoins() const { return std::max(_goldCoins, 0); }
int PlayerData::PremiumCoins() const { return std::max(_premiumCoins, 0); }

// The sum starts from the getter, not the raw field, so a negative balance from the file counts as
// 0: a stored -50 plus 20 gives 20.
void PlayerData::AddCoins(int extraCoins, CoinType coinType) {
    switch (coinType) {
        case CoinType::Silver: _silverCoins = SaturatingAdd(SilverCoins(), extraCoins); break;
        case CoinType::Gold: _goldCoins = SaturatingAdd(GoldCoins(), extraCoins); break;
        case CoinType::Premium: _premiumCoins = SaturatingAdd(PremiumCoins(), extraCoins); break;
    }
}

void PlayerData::SetCoins(int currentCoins, CoinType coinType) {
    switch (coinType) {
        case CoinType::Silver: _silverCoins = std::max(currentCoins, 0); break;
        case CoinType::Gold: _goldCoins = std::max(currentCoins, 0); break;
        // Premium ends up here and keeps its balance, since it is changed only through AddCoins.
        default: Log::Warning("You only can set Silver and Gold coins!");
    }
}

void PlayerData::SetCharacter(int characterIndex) {
    _currentCharacterIndex = characterIndex;
    // Wearing a character that is already owned leaves the list as it is, so the call can be
    // repeated freely.
    AddCharacterWithoutSet(characterIndex);
}

void PlayerData::AddCharacterWithoutSet(int characterIndex) { AddOnce(_purchasedCharacters, characterIndex); }

bool PlayerData::HasCharacterPurchased(int characterIndex) const {
    return Contains(_purchasedCharacters, characterIndex);
}

void PlayerData::SetPet(int petIndex) {
    _currentPetIndex = petIndex;
    // NO_PET is a valid choice that sends the current pet away, but it must not enter the list of
    // owned pets.
    if (petIndex != NO_PET) AddOnce(_purchasedPets, petIndex);
}

bool PlayerData::HasPetPurchased(int petIndex) const { return Contains(_purchasedPets, petIndex); }

int PlayerData::GetActiveWeaponRarity() const { return ValidRarity(_currentActiveWeaponRarity); }
int PlayerData::GetInactiveWeaponRarity() const { return ValidRarity(_currentInactiveWeaponRarity); }

// The rarity is stored as given and checked only by the getter, so the raw field may hold a number
// that names none.
void PlayerData::SetWeaponActive(std::string key, int rarity) {
    _currentActiveWeaponId = std::move(key);
    _currentActiveWeaponRarity = rarity;
}

void PlayerData::SetWeaponInactive(std::string key, int rarity) {
    _currentInactiveWeaponId = std::move(key);
    _currentInactiveWeaponRarity = rarity;
}

void PlayerData::InitialiseBookWeaponDatas() {
    // Creates the list only when it is absent, and keeps the entries of a loaded one.
    if (!_bookWeaponDatas) _bookWeaponDatas.emplace();
}

std::shared_ptr<BookWeaponData> PlayerData::GetBookWeaponData(const std::string& weaponKey) {
    // The list is optional and is dereferenced below, which would be undefined while it is empty
    // of a value.
    InitialiseBookWeaponDatas();
    // A linear search by key, in which the first entry wins if the file holds the same key twice.
    const auto found = std::ranges::find(*_bookWeaponDatas, weaponKey, &BookWeaponData::WeaponKey);
    if (found != _bookWeaponDatas->end()) return *found;
    // The list and the caller share the new entry, so a later SetBookWeaponType through the
    // returned pointer reaches the record, even after the vector has grown and moved its elements.
    return _bookWeaponDatas->emplace_back(std::make_shared<BookWeaponData>(weaponKey, BookWeaponType::Unknown));
}

}  // namespace duskar
