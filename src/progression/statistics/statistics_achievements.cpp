/*
 * Connects counters to achievements through change events. `InitialiseStatisticsAch` waits for the
 * achievement table and then makes the subscriptions; each one checks the achievement, fetches its
 * counter or counters and ends in `WatchUntilDone`, which calls back on every change until the
 * callback answers true. Conditions are tested on a change and not at subscription, so a counter
 * that already meets its goal after loading waits for its next change.
 */
#include "progression/statistics/statistics_achievements.h"

#include <algorithm>

#include "entities/buffs/buff_so.h"
#include "entities/profile/entity_profile_so.h"
#include "platform/core/enum.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/shops/item_shop_so.h"

namespace duskar::StatisticsAchievements {
namespace {

constexpr int KILLS_OF_EACH_FAMILY = 5;

using Counters = std::vector<StatisticsContainer*>;

/// Calls `onChange` with the new count of any of the counters, until it answers that it is done.
void WatchUntilDone(const Counters& counters, const std::function<bool(int)>& onChange) {
    // The subscriptions keep their owner alive, so it ends with them.
    const auto owner = std::make_shared<Tracked>();
    const auto handler = [owner, counters, onChange](int count) {
        if (!onChange(count)) return;
        // Being done on one counter ends the watch on all of them, so a group advances its
        // achievement once and not once per member.
        for (StatisticsContainer* counter : counters) counter->OnStatisticCountChanged.UnsubscribeAll(owner.get());
    };
    for (StatisticsContainer* counter : counters) counter->OnStatisticCountChanged.Subscribe(owner.get(), handler);
}

void AdvanceOnceWhen(const std::string& achievementId, const Counters& counters, std::function<bool(int)> condition) {
    WatchUntilDone(counters, [achievementId, condition = std::move(condition)](int count) {
        // The watch ends as soon as the condition holds, whatever `UnlockAchievement` answers. The
        // plain `SubscribeStatistic` differs: there that answer decides whether to go on.
        if (!condition(count)) return false;
        AchievementManager::Instance->UnlockAchievement(achievementId, 1);
        return true;
    });
}

enum class Rank { Enemy, Boss };

// Sorts the families by the `Boss_` prefix of their enum names. `IncreaseStatisticValue` counts a
// family under the same enum name, so these strings find the counters that kills raise.
std::vector<std::string> FamilyNames(Rank rank) {
    std::vector<std::string> names;
    for (EntityGroupType family : EnumValues<EntityGroupType>()) {
        const std::string_view name = EnumName(family);
        const Rank familyRank = name.starts_with("Boss_") ? Rank::Boss : Rank::Enemy;
        // `None` has to stay out: `IncreaseStatisticValue` ignores it, so its counter would stay
        // at 0 and the group could not be completed.
        if (family != EntityGroupType::None && familyRank == rank) names.emplace_back(name);
    }
    return names;
}

std::vector<std::string> BuffNames(const AllowedBuffsSO& allowed) {
    std::vector<std::string> names;
    for (const BuffSO* buff : allowed.buffs) names.push_back(buff->BuffName());
    return names;
}

}  // namespace

Routine InitialiseStatisticsAch(Ref<StatisticsManager> statistics) {
    using enum StatisticGroupType;
    // Without this wait `CanSubscribeStatistic` could find no achievement yet, and the
    // subscription would be skipped with no second try.
    co_await Until([] { return AchievementManager::Instance->IsDictionaryCreated(); });

    SubscribeStatistic("CG_ONE_HUNDRED", General, "Game_Completed_Total");
    SubscribeStatistic("CR_ONE_HUNDRED", General, "Rooms_Completed_Total");
    SubscribeStatistic("DO_ONE_THOUSAND", General, "Objects_Destroyed");
    SubscribeStatistic("KE_PET_FIFTY", General, "Enemies_Killed_With_Pet");
    SubscribeStatistic("OPEN_CHEST_ONE_HUNDRED", General, "Chest_Opened");
    SubscribeStatistic("KILL_ENEMY_TNT", General, "Enemies_Killed_With_TNT_MONKEY");
    SubscribeStatistic("UNLOCK_ALL_ACHIEVEMENTS", General, "Achievement_Unlocked", HasUnlockedAllAchievements);
    SubscribeStatistic("BUY_ALL_SKINS", General, "Purchased_Skins", HasPurchasedAllSkins);
    SubscribeStatistic("BUY_ALL_PETS", General, "Purchased_Pets", HasPurchasedAllPets);

    co_await NextFrame();
    SubscribeGroupStatistic("KILL_FIVE_ENEMIES_EACH_TYPE", Enemies, FamilyNames(Rank::Enemy), KILLS_OF_EACH_FAMILY);
    co_await NextFrame();
    SubscribeGroupStatistic("KILL_ALL_BOSSES", Bosses, FamilyNames(Rank::Boss), 1);
    co_await NextFrame();
    // Each name looked up here may create a counter, which is why the groups are spread over
    // frames.
    SubscribeGroupStatistic("USE_ALL_BUFFS", Buffs, BuffNames(*statistics->AllowedBuffs()), 1);
}

bool CanSubscribeStatistic(const std::string& achievementId) {
    const AchievementContainer* achievement = AchievementManager::Instance->GetAchievement(achievementId);
    return achievement && !achievement->IsUnlocked();
}

void SubscribeStatistic(const std::string& achievementId, StatisticGroupType group, const std::string& name) {
    if (!CanSubscribeStatistic(achievementId)) return;
    // An unknown name gives a new counter at 0, so null comes back for an empty name alone.
    StatisticsContainer* counter = StatisticsManager::Instance->GetStatistics(group, name);
    if (!counter) return;
    WatchUntilDone({counter},
                   [achievementId](int) { return AchievementManager::Instance->UnlockAchievement(achievementId, 1); });
}

void SubscribeStatistic(const std::string& achievementId, StatisticGroupType group, const std::string& name,
                        std::function<bool(int)> condition) {
    if (!CanSubscribeStatistic(achievementId)) return;
    StatisticsContainer* counter = StatisticsManager::Instance->GetStatistics(group, name);
    if (counter) AdvanceOnceWhen(achievementId, {counter}, std::move(condition));
}

void SubscribeGroupStatistic(const std::string& achievementId, StatisticGroupType group,
                             const std::vector<std::string>& names, int maxCountPerStatistic) {
    if (!CanSubscribeStatistic(achievementId)) return;

    // Only the named counters are tested: one that an old save holds and nothing counts any more would block for good.
    Counters counters;
    for (const std::string& name : names) {
        if (auto* counter = StatisticsManager::Instance->GetStatistics(group, name)) counters.push_back(counter);
    }
    // The count passed in belongs to the one counter that changed, so it is ignored and all are
    // read afresh. With a threshold of 5 and counts of 5, 7 and 4, nothing happens until the third
    // reaches 5. An empty list would pass `all_of`, but then there is no subscription to run the
    // test.
    AdvanceOnceWhen(achievementId, counters, [counters, maxCountPerStatistic](int) {
        return std::ranges::all_of(counters, [&](const StatisticsContainer* counter) {
            return counter->statistic->StatisticCount() >= maxCountPerStatistic;
        });
    });
}

bool HasUnlockedAllAchievements(int unlocked) {
    // It cannot count itself, and mobile rules let one more go.
    const int excused = AchievementManager::IsMobileOrTest() ? 2 : 1;
    // Of 40 achievements, 39 have to be unlocked, or 38 under mobile rules.
    return unlocked >= AchievementManager::Instance->AchievementCounter() - excused;
}

bool HasPurchasedAllSkins(int purchased) {
    // The first character is never bought.
    const ItemShopListSO* skins = StatisticsManager::Instance->SkinShopList();
    // A list of 10 skins asks for 9 purchases. `std::ssize` is signed, so an empty list gives -1
    // instead of wrapping to a huge number.
    return purchased >= std::ssize(skins->itemShopList) - 1;
}

bool HasPurchasedAllPets(int purchased) {
    const ItemShopListSO* pets = StatisticsManager::Instance->PetsShopList();
    // No pet is excused: a list of 6 asks for 6 purchases.
    return purchased >= std::ssize(pets->itemShopList);
}

}  // namespace duskar::StatisticsAchievements
