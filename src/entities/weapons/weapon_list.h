#pragma once

#include <vector>

#include "dungeon/loot/item_list_so.h"

namespace duskar {

class WeaponBaseSO;

template <class T>
class Fields;

/// Weapons to choose among, all equally likely.
class WeaponList : public ItemListSO {
public:
    static void Describe(Fields<WeaponList>& fields);

    const std::vector<const WeaponBaseSO*>& GetItemList() const { return _weapons; }

private:
    std::vector<const WeaponBaseSO*> _weapons;
};

/// A weapon and its weight in a draw.
struct WeaponBaseWeight {
    static void Describe(Fields<WeaponBaseWeight>& fields);

    const WeaponBaseSO* weaponBaseSO = nullptr;
    float chances = 0;
};

/// Weapons to choose among by weight.
class WeaponWeightsList : public ItemListSO {
public:
    static void Describe(Fields<WeaponWeightsList>& fields);

    std::vector<WeaponBaseWeight> weaponBaseWeightList;
};

}  // namespace duskar
