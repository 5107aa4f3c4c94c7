#include "services/components.h"

#include "platform/assets/registry.h"
#include "services/ads/ad_triggers.h"
#include "services/ads/ads_management.h"
#include "services/ads/loading_ad_banner.h"
#include "services/cross_promotion/fake_ads_manager.h"
#include "services/cross_promotion/request_my_ads.h"
#include "services/cross_promotion/request_my_icons.h"
#include "services/cross_promotion/skip_button.h"
#include "services/launch/check_version.h"
#include "services/launch/fake_loading_screen.h"
#include "services/launch/show_debug_utility.h"
#include "services/online/internet_checker.h"
#include "services/online/request_ad_info.h"

namespace duskar {

void RegisterServices(Registry& registry) {
    registry.Add<AdsManagement>();
    registry.Add<LoadingAdBanner>();
    registry.Add<AdPermissionWindow>();
    registry.Add<RewardedMoney>();
    registry.Add<RewardedTicket>();
    registry.Add<AdsExample>();
    registry.Add<AdsSettings>();
    registry.Add<ConsentWindowInstance>();
    registry.Add<RequestLocationPermissions>();
    registry.Add<AppOpenSkipper>();
    registry.Add<InterstitialTimer>();
    registry.Add<FakeAdsManager>();
    registry.Add<SkipButton>();
    registry.Add<RequestMyAds>();
    registry.Add<RequestMyIcons>();
    registry.Add<RequestAdInfo>();
    registry.Add<InternetChecker>();
    registry.Add<CheckVersion>();
    registry.Add<ShowDebugUtility>();
    registry.Add<FakeLoadingScreen>();
}

}  // namespace duskar
