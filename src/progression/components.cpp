/*
 * Makes the progression classes known to the registry it is given, with one templated Add call for
 * each class.
 */
#include "progression/components.h"

#include "platform/assets/registry.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/achievements/achievement_pop_up.h"
#include "progression/achievements/achievements_so.h"
#include "progression/book/book_manager.h"
#include "progression/book/book_stat.h"
#include "progression/record/coins_manager.h"
#include "progression/record/player_loaded_manager.h"
#include "progression/shops/item_coins_shop_so.h"
#include "progression/shops/item_shop_so.h"
#include "progression/skins/custom_skin_loader.h"
#include "progression/skins/player_skin_handler.h"
#include "progression/statistics/running_distance_counter.h"
#include "progression/statistics/statistics_manager.h"

namespace duskar {

// A class is passed as a template argument, so one of the headers above has to declare it, and a
// new class needs its own line here. PlayerData and BookWeaponData are not in the list: they
// describe their members to SavedMembers instead, and are loaded and saved as the player's record.
void RegisterProgression([[maybe_unused]] Registry& registry) {
    // One class a line.
    registry.Add<ItemShopListSO>();
    registry.Add<PlayerSkinListSO>();
    registry.Add<PlayerItemShopSO>();
    registry.Add<AllyItemShopSO>();
    registry.Add<BuffsItemShopSO>();
    registry.Add<PlayerLoadedManager>();
    registry.Add<CoinsManager>();
    registry.Add<StatisticsManager>();
    registry.Add<RunningDistanceCounter>();
    registry.Add<AchievementManager>();
    registry.Add<AchievementPopUp>();
    registry.Add<AchievementsSO>();
    registry.Add<CustomSkinLoader>();
    registry.Add<PlayerSkinHandler>();
    registry.Add<WeaponItemShopSO>();
    registry.Add<TotemItemShopSO>();
    registry.Add<ItemCoinsShopSO>();
    registry.Add<ItemCoinsShopListSO>();
    registry.Add<BookManager>();
    registry.Add<BookWeaponBtn>();
    registry.Add<BookStat>();
}

}  // namespace duskar
