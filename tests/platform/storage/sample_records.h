/*
 * Describes the records in the fixtures as plain structs, for the storage tests to read, write and
 * compare. Each DescribeSaved ties members to the class and member names in the stream. Those
 * names are matched as text, so they must stay exactly as they are, while the C++ names are free
 * to differ. The structs nest: Player holds BookEntry, Statistics holds Group and then Counter,
 * Achievements points to Achievement, and Skin holds Pixel.
 */
#pragma once

#include "platform/storage/saved_record.h"

/// Classes of the shape that the files in fixtures/records have. Those were written by an independent serializer.
namespace duskar::samples {

// The first value is what `state{}` gives an entry that is not filled in.
enum class BookState { Unknown, Known, Equipped };

struct BookEntry {
    std::string key;
    BookState state{};

    static void DescribeSaved(SavedMembers<BookEntry>& members) {
        members.OfClass("BookWeaponData");
        members.Add("_weaponKey", &BookEntry::key);
        // An enum needs the name of its own type as well as that of the member.
        members.AddEnum("_bookWeaponType", &BookEntry::state, "BookWeaponType");
    }
    bool operator==(const BookEntry&) const = default;
};

// The defaults matter: the record of a fresh player must load as equal to Player{}, with -1 for
// the pet and the first buff. Tests also fill the struct by position, so a member moved or
// inserted here shifts their values.
struct Player {
    int silver = 0, gold = 0, premium = 0;
    std::vector<int> characters;
    int character = 0;
    std::vector<int> pets;
    int pet = -1;
    bool totem = false;
    std::string weapon;
    int rarity = 0;
    std::string secondWeapon;
    int secondRarity = 0;
    bool hardMode = false;
    int firstBuff = -1;
    // No book at all is not the same as an empty one, hence the optional. A fresh player's record
    // loads without a book.
    std::optional<std::vector<BookEntry>> book;

    static void DescribeSaved(SavedMembers<Player>& members) {
        members.OfClass("PlayerData");
        members.Add("_silverCoins", &Player::silver);
        members.Add("_goldCoins", &Player::gold);
        members.Add("_premiumCoins", &Player::premium);
        members.Add("_purchasedCharacters", &Player::characters);
        members.Add("_currentCharacterIndex", &Player::character);
        members.Add("_purchasedPets", &Player::pets);
        members.Add("_currentPetIndex", &Player::pet);
        members.Add("_hasTotem", &Player::totem);
        members.Add("_currentActiveWeaponId", &Player::weapon);
        members.Add("_currentActiveWeaponRarity", &Player::rarity);
        members.Add("_currentInactiveWeaponId", &Player::secondWeapon);
        members.Add("_currentInactiveWeaponRarity", &Player::secondRarity);
        members.Add("_hardModeUnlocked", &Player::hardMode);
        members.Add("_firstBuffIndex", &Player::firstBuff);
        members.Add("_bookWeaponDatas", &Player::book);
    }
    // Compares member by member, which in turn needs the comparison of BookEntry for the book.
    bool operator==(const Player&) const = default;
};

struct Counter {
    std::string name;
    int count = 0;

    static void DescribeSaved(SavedMembers<Counter>& members) {
        // Beware of the names: the stream's Statistics is this single counter, while the struct
        // Statistics below is saved as StatisticsSaveState.
        members.OfClass("Statistics");
        // The angle brackets and the ending belong to the stored name and must be kept.
        members.Add("<StatisticName>k__BackingField", &Counter::name);
        members.Add("_statisticCount", &Counter::count);
    }
    bool operator==(const Counter&) const = default;
};

enum class GroupType { General, Enemies, Bosses };

struct Group {
    GroupType type{};
    std::vector<Counter> counters;

    static void DescribeSaved(SavedMembers<Group>& members) {
        members.OfClass("StatisticsGroup");
        members.AddEnum("<StatisticGroupType>k__BackingField", &Group::type, "StatisticGroupType");
        members.Add("<StatisticsList>k__BackingField", &Group::counters);
    }
    bool operator==(const Group&) const = default;
};

struct Statistics {
    // The struct has no comparison of its own, so tests compare this list, whose elements have
    // one.
    std::vector<Group> groups;

    static void DescribeSaved(SavedMembers<Statistics>& members) {
        members.OfClass("StatisticsSaveState");
        members.Add("_statisticsGroupList", &Statistics::groups);
    }
};

struct Achievement {
    std::string id;
    bool unlocked = false;
    int value = 0;

    static void DescribeSaved(SavedMembers<Achievement>& members) {
        members.OfClass("PlayerAchievementData");
        members.Add("achievementId", &Achievement::id);
        members.Add("isUnlocked", &Achievement::unlocked);
        members.Add("currentValue", &Achievement::value);
    }
    bool operator==(const Achievement&) const = default;
};

struct Achievements {
    // Pointers compare by address, so tests have to look through them to compare the achievements
    // themselves.
    std::vector<std::shared_ptr<Achievement>> list;

    static void DescribeSaved(SavedMembers<Achievements>& members) {
        members.OfClass("AchievementSave");
        members.Add("_playerAchievementDatas", &Achievements::list);
    }
};

struct Pixel {
    // These have no defaults: a Pixel declared without an initialiser holds undefined values,
    // while the elements of a sized vector start at zero.
    float r, g, b, a;

    static void DescribeSaved(SavedMembers<Pixel>& members) {
        // Registered as a value class, unlike the other structs here.
        members.OfValueClass("SerialColor");
        members.Add("r", &Pixel::r);
        members.Add("g", &Pixel::g);
        members.Add("b", &Pixel::b);
        members.Add("a", &Pixel::a);
    }
    bool operator==(const Pixel&) const = default;
};

struct Skin {
    std::string name;
    // Stored row by row: in the sample, 36 pixels wide and 48 high, column 7 of row 20 is at 20 *
    // 36 + 7 = 727.
    std::vector<Pixel> pixels;

    static void DescribeSaved(SavedMembers<Skin>& members) {
        members.OfClass("SkinData");
        members.Add("name", &Skin::name);
        // Saved as an array in its own right, where the other vectors here go through Add.
        members.AddArray("pixels", &Skin::pixels);
    }
};

}  // namespace duskar::samples
