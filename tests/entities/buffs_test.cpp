/*
 * Puts buffs on the arena's player and takes them off, comparing health, shield, mana, speed and
 * weapon values before and after. One test sweeps all the buff records and holds their kinds
 * against the classes in the engine's registry; the others follow single buffs through
 * replacement, death, regeneration, mana turned into health and a change of scene. They share the
 * fixture's accessors, which look the player's parts up on each call and so still work after
 * LoadArena has made a new scene.
 */
#include <set>
#include <typeindex>

#include "entities/buffs/buff_so.h"
#include "entities/buffs/buffable_entity.h"
#include "entities/buffs/stat_buffs.h"
#include "entities/buffs/weapon_buffs.h"
#include "entities/player/player_mana_system.h"
#include "entities/weapons/gun_behaviour.h"
#include "framework/localization/localization_system.h"
#include "platform/assets/registry.h"
#include "platform/engine.h"
#include "progression/record/player_loaded_manager.h"
#include "progression/shops/item_shop_so.h"
#include "progression/statistics/statistics_manager.h"
#include "support/game/arena_test.h"

namespace duskar {
namespace {

using testing::ElementsAre;

// "MaxHealth" gives records/buffs/MaxHealthBuff. The tests compare the pointers, which relies on a
// path yielding the same record each time.
const BuffSO* Buff(const std::string& name) { return &Assets::Load<BuffSO>("records/buffs/" + name + "Buff"); }

// Read from the statistics, not from the buffs held, so it shows whether putting a held buff on
// again was counted twice.
int TimesTaken(const BuffSO* buff) {
    return StatisticsManager::Instance->GetStatistics(StatisticGroupType::Buffs, buff->BuffName())
        ->statistic->StatisticCount();
}

class BuffsTest : public ArenaTest {
protected:
    BuffableEntity& Buffs() const { return *PlayerPart<BuffableEntity>(); }
    HealthSystem& Health() const { return *PlayerPart<HealthSystem>(); }
    PlayerManaSystem& Mana() const { return *PlayerPart<PlayerManaSystem>(); }

    // Ten values as one vector of doubles, so that two states compare in a single expectation.
    // Flags become 0 or 1, and the debuffs that cannot affect the player go in as their number. A
    // new kind of buff that changes something else has to be added here or to the unseen kinds
    // below.
    auto Stats() const {
        const GunBehaviour& gun = *GetPlayer()->GetGunBehaviour();
        return std::vector<double>{static_cast<double>(Health().Health()),
                                   static_cast<double>(Health().MaxHealth()),
                                   static_cast<double>(Health().MaxShield()),
                                   static_cast<double>(Mana().MaxMana()),
                                   static_cast<double>(Health().GetDebuffObject().NotAffectedDebuffs().size()),
                                   static_cast<double>(gun.BulletCanGoThroughEnemies()),
                                   static_cast<double>(gun.ReviveWithLastHit()),
                                   GetPlayer()->CurrentSpeed(),
                                   gun.MeleeDamageMultiplier(),
                                   gun.GunTransform()->LocalScale().x};
    }
};

/// Every kind of buff that the code has.
std::set<std::type_index> BuffKinds() {
    std::set<std::type_index> kinds;
    for (const auto& [name, info] : Engine::Current().Classes().All()) {
        // Classes without a factory for records cannot be buff records and are passed over.
        if (!info.newRecord) continue;
        const std::unique_ptr<Record> record(info.newRecord());
        // Records the type of the object itself, not BuffSO, so two classes derived from it count
        // as two kinds.
        if (dynamic_cast<const BuffSO*>(record.get())) kinds.insert(typeid(*record));
    }
    return kinds;
}

TEST_F(BuffsTest, EveryBuffIsNamedInBothLanguagesAndComesOffWithoutATrace) {
    // What these change is not among the stats, and their own tests below watch it work.
    const std::set<std::type_index> unseen = {typeid(ShootSpeedBuffSO),   typeid(MeleeDestroyBulletsBuffSO),
                                              typeid(RegenerationBuffSO), typeid(GenerateHealthManaBuffSO),
                                              typeid(ShieldManaDamageSO), typeid(ReviveBuffSO),
                                              typeid(CoinsBuffSO)};
    // Taken once for all the records, so whatever one buff leaves behind also fails the buffs
    // after it.
    const auto before = Stats();
    std::set<std::type_index> kinds;
    for (const std::string& path : Assets::ListRecords("records/buffs")) {
        const auto* buff = dynamic_cast<const BuffSO*>(&Assets::LoadRecord(path));
        if (!buff) continue;  // the list of those that cards offer
        SCOPED_TRACE(path);
        kinds.insert(typeid(*buff));
        for (const Language language : EnumValues<Language>()) {
            for (const std::string& key : {buff->BuffName(), buff->BuffDescription()}) {
                // Text that comes back equal to its key counts as missing in that language.
                EXPECT_NE(LocalizationSystem::GetLocalizedText(key, language), key);
            }
        }
        Buffs().AddBuff(buff);
        // The arena's player has no pet for a pet's buff to strengthen.
        const auto* damage = dynamic_cast<const DamageBuffSO*>(buff);
        if (!unseen.contains(typeid(*buff)) && !(damage && damage->BuffForPet())) {
            EXPECT_NE(Stats(), before);
        }
        Buffs().RemoveBuff(buff, false);
        // Compared within 0.0001, because a factor put on and taken off again may not give back
        // the exact floating-point value.
        EXPECT_THAT(Stats(), testing::Pointwise(testing::DoubleNear(1e-4), before));
    }
    // Equal in both directions: a buff class added without a record fails here, though no record
    // in the loop above is wrong.
    EXPECT_EQ(kinds, BuffKinds()) << "a kind of buff that no record has";
}

TEST_F(BuffsTest, ReplacingACardCountsOnlyTheNewOneAndNeverKills) {
    Buffs().AddBuff(Buff("MaxHealth")).AddBuff(Buff("MaxShield"));
    EXPECT_EQ(Health().Health(), 75);
    EXPECT_EQ(Health().Shield(), 20);
    // More than fits, to fill the shield up to its raised maximum; health goes down to 1, where
    // any loss from the exchange would kill.
    Health().AddShield(99);
    Health().SetHealth(1);

    Buffs().OverrideResetBuff(Buff("MaxShield"), Buff("MaxMana"));
    EXPECT_THAT(Buffs().GetBuffSOList(), ElementsAre(Buff("MaxHealth"), Buff("MaxMana")));
    // Putting the buffs on again neither heals nor hurts, and the shield falls back to 20 along
    // with its maximum.
    EXPECT_EQ(Health().Health(), 1);
    EXPECT_EQ(Health().MaxHealth(), 75);
    EXPECT_EQ(Health().Shield(), 20);
    EXPECT_EQ(Mana().Mana(), 240);
    // MaxHealth stayed through the exchange and still counts as taken once.
    EXPECT_EQ(TimesTaken(Buff("MaxHealth")), 1);
    EXPECT_EQ(TimesTaken(Buff("MaxMana")), 1);

    // Coins is not held, so Parry takes the first place in the list, that of MaxHealth. The
    // smaller maximum leaves the last point of health alone.
    Buffs().OverrideResetBuff(Buff("Coins"), Buff("Parry"));
    EXPECT_THAT(Buffs().GetBuffSOList(), ElementsAre(Buff("Parry"), Buff("MaxMana")));
    EXPECT_EQ(Health().Health(), 1);
}

TEST_F(BuffsTest, TheReviveBuffIsSpentInPlaceOfOneDeath) {
    Buffs().AddBuff(Buff("Revive"));
    Health().Damage(999, {});
    EXPECT_FALSE(Health().IsDead());
    EXPECT_EQ(Health().Health(), Health().MaxHealth());
    EXPECT_FALSE(Buffs().HasBuffActive());

    RunSeconds(4.5f);
    // The hit is refused 4.5 s after the revival and kills a second later, so the protection ends
    // somewhere between the two.
    EXPECT_FALSE(Health().Damage(999, {}));
    RunSeconds(1);
    Health().Damage(999, {});
    EXPECT_TRUE(Health().IsDead());
}

TEST_F(BuffsTest, RegenerationAndAbsorptionWorkOnlyWhileHeld) {
    Buffs().AddBuff(Buff("Regeneration")).AddBuff(Buff("ShieldMana"));
    Mana().UseMana(999);
    // The shield takes 20 and health 10. With the mana used up beforehand, the 40 found afterwards
    // is two for each point of shield lost.
    Health().Damage(20 + 10, {});
    EXPECT_EQ(Mana().Mana(), 40);
    RunSeconds(8.5f);
    EXPECT_EQ(Health().Health(), 42);

    Buffs().RemoveAllBuffs(true);
    // Without the buffs this hit brings no mana, and the wait brings no health beyond the 42
    // reached before.
    Health().Damage(1, {});
    RunSeconds(8.5f);
    EXPECT_EQ(Mana().Mana(), 40);
    EXPECT_EQ(Health().Health(), 42);
}

TEST_F(BuffsTest, HealthFromManaStartedTwiceRunsOnceAndStops) {
    Mana().RecoverHealthWithMana(true, 0.2f, 5);
    // Repeats the start on purpose. If both ran, twice the mana would be spent and the sums below
    // would not hold.
    Mana().RecoverHealthWithMana(true, 0.2f, 5);
    Health().SetHealth(1);
    RunSeconds(1.2f);
    EXPECT_EQ(Health().Health(), 3);
    RunSeconds(5);
    EXPECT_EQ(Health().Health(), 11);
    // Health rose from 1 to 11, so 10 points were paid for with 5 mana each: 120 - 50 = 70.
    EXPECT_EQ(Mana().Mana(), 120 - 10 * 5);

    Mana().RecoverHealthWithMana(false, 0, 0);
    Health().SetHealth(1);
    RunSeconds(2);
    EXPECT_EQ(Health().Health(), 1);
}

TEST_F(BuffsTest, OnlyTheBoughtBuffComesBackInTheNextScene) {
    const auto& item = *Assets::Load<ItemShopListSO>("records/shops/buffs").ItemAt<BuffsItemShopSO>(1);
    // Both buffs are held but only the shop's is saved as purchased, so Parry is lost with the
    // scene.
    Buffs().AddBuff(item.buffSO).AddBuff(Buff("Parry")).SaveBuffPurchased(item);
    LoadArena();
    EXPECT_THAT(Buffs().GetBuffSOList(), ElementsAre(item.buffSO));

    Buffs().RemoveAllBuffs(false);
    // Held again, but not saved as purchased this time, so the next scene starts without it. The
    // earlier purchase does not bring it back a second time.
    EXPECT_TRUE(Buffs().TryAddBuff(item.buffSO));
    LoadArena();
    EXPECT_FALSE(Buffs().HasBuffActive());

    // An index beyond the shop's list, as a saved game might hold, has to load as no buff at all.
    PlayerLoadedManager::Instance->GetPlayerData().SetFirstBuffIndex(999);
    LoadArena();
    EXPECT_FALSE(Buffs().HasBuffActive());
}

}  // namespace
}  // namespace duskar
