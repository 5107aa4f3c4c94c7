#include "support/game/game_test.h"

#include "app/application.h"
#include "services/ads/ads_management.h"

namespace duskar {

void GameTest::Launch() { LaunchApplication(); }

void GameTest::LaunchApplication() {
    Close();
    engine = LaunchGame(options);
}

void GameTest::WatchAd() {
    ASSERT_TRUE(RunUntil([] { return *AdsManagement::IsAdShowingNow; })) << "no ad was shown";
    ASSERT_TRUE(RunUntil([] { return !AdsManagement::instance->IsRequestUnderWay(); })) << "the ad did not end";
}

}  // namespace duskar
