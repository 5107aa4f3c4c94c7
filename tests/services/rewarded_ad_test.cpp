/*
 * Follows a rewarded ad from the player's request to the reward, the end callback and the thawed
 * time scale, and covers app open ads and the consent question besides. Some tests use the
 * placeholder network of the scene; others call UseScriptedNetwork and decide themselves when an
 * ad loads and how its view ends. The scripted network reports from other threads, so a test runs
 * frames after a report before it looks at the outcome. Request counts rewards and ends separately
 * in the fixture, since an ad may end without paying.
 */
#include <regex>
#include <thread>

#include "platform/ads/ad_network.h"
#include "platform/assets/fields.h"
#include "services/ads/ad_adapters.h"
#include "services/ads/ad_triggers.h"
#include "services/ads/ads_management.h"
#include "services/launch/fake_loading_screen.h"
#include "services/online/internet_checker.h"
#include "support/game/interface_test.h"

namespace duskar {
namespace {

/// A network that the test drives: it loads when told to, and reports a view's end in the order it is given, from
/// another thread.
class ScriptedAdNetwork : public AdNetwork {
public:
    static void Describe(Fields<ScriptedAdNetwork>& fields) { fields.Optional("loads", &ScriptedAdNetwork::loads); }

    void SetPolicy(AdPolicy policy) override { this->policy = policy; }
    // The callback has already run on its thread by the time this returns.
    void Initialize(const std::string&, std::function<void()> onInitialized) override {
        FromAnotherThread(onInitialized);
    }
    void ShowConsentFormIfRequired(std::function<void()> onClosed) override { FromAnotherThread(onClosed); }

    std::unique_ptr<AdUnit> CreateUnit(AdKind kind, const std::string& unitId,
                                       std::function<void(AdReport)> listener) override {
        if (kind == AdKind::Rewarded) rewardedIds.push_back(unitId);
        created.push_back(kind);
        return std::make_unique<Unit>(*this, kind, std::move(listener));
    }

    /// Ends the view of the ad on show.
    void EndView(std::initializer_list<AdReport> reports) {
        // Each thread is joined before the next one starts, which keeps the reports in order and
        // the captured reference valid. An ad must have been shown before: calling an empty
        // `shown` throws on the new thread, which ends the program.
        for (AdReport report : reports) FromAnotherThread([&] { shown(report); });
    }

    /// Reports the loads held back while `loads` was false.
    void LoadHeldUnits(AdReport report = AdReport::Loaded) {
        // The list is emptied before the first listener runs, so a listener that starts another
        // load adds to the fresh list and not to the one being walked. Every held unit gets the
        // report, whatever its kind.
        for (const auto& listener : std::exchange(held, {})) FromAnotherThread([&] { listener(report); });
    }

    // Read at each call, so a test may change it in mid-run. It decides both whether a load is
    // reported at once and whether units call themselves available.
    bool loads = true;
    std::vector<std::function<void(AdReport)>> held;
    std::vector<AdKind> created;
    AdPolicy policy;
    std::vector<std::string> rewardedIds;
    // The listener of the unit shown last, and the tests' sign that something was shown at all.
    // EndView leaves it set, so a test that waits for another ad must clear it first.
    std::function<void(AdReport)> shown;

private:
    class Unit : public AdUnit {
    public:
        Unit(ScriptedAdNetwork& network, AdKind kind, std::function<void(AdReport)> listener)
            : _network(network), _kind(kind), _listener(std::move(listener)) {}

        void Load() override {
            // A copy of the listener is held, not the unit, so it can still be called after the
            // unit is gone.
            if (!_network.loads) return _network.held.push_back(_listener);
            FromAnotherThread([this] { _listener(AdReport::Loaded); });
        }
        // Follows the network's flag and not this unit's own load: once `loads` turns true, a unit
        // counts as available even before its held load is reported.
        bool IsAvailable() const override { return _network.loads; }
        void Show() override { _network.shown = _listener; }

    private:
        ScriptedAdNetwork& _network;
        AdKind _kind;
        std::function<void(AdReport)> _listener;
    };

    // Joining at once means that the action has another thread's identity but never overlaps with
    // the test, which keeps the order fixed. An action that waited for the test's thread would
    // hang here.
    static void FromAnotherThread(const std::function<void()>& action) { std::thread(action).join(); }
};

class RewardedAdTest : public InterfaceTest {
protected:
    void RegisterClasses(Registry& registry) override { registry.Add<ScriptedAdNetwork>(); }

    /// Relaunches with the scripted network in place of the placeholder, which only the first scene can do.
    void UseScriptedNetwork(bool loads = true) {
        LaunchApplication();
        const std::string scene = R"(
objects:
  - use: templates/scenes/services
    children:
      - name: Ads
        components: {AdsManagement: {adNetwork: ./Scripted}}
        children: [{name: Scripted, components: {ScriptedAdNetwork: {loads: LOADS}}}]
  - use: templates/scenes/interface
)";
        // The pattern is case sensitive, so the key `loads` stays and only its value is filled in,
        // giving {loads: false} for false.
        LoadSceneText(std::regex_replace(scene, std::regex("LOADS"), loads ? "true" : "false"));
        RunFrames(2);
        network = AdsObject("Scripted")->GetComponent<ScriptedAdNetwork>();
    }

    static Ref<Object> AdsObject(std::string_view path) { return AdsManagement::instance->GetObject().Find(path); }

    void Request() {
        AdsManagement::ShowRewardedAd([this] { ++rewards; }, [this] { ++ends; });
    }

    void RunUntilOnline() { ASSERT_TRUE(RunUntil(InternetChecker::IsConnected)); }

    Ref<ScriptedAdNetwork> network;
    int rewards = 0;
    int ends = 0;
};

TEST_F(RewardedAdTest, APlaceholderAdWatchedToTheEndPaysOnceAndThawsTheGame) {
    RunUntilOnline();
    // Half speed makes the restored scale recognisable; with the usual 1, a restore and a plain
    // reset would look the same.
    Time::SetScale(0.5f);
    Request();
    // Must be dropped, not queued: the counts below stay at 1 after one ad has been watched.
    Request();  // while the first is under way
    EXPECT_TRUE(AdsObject("AdWait")->IsActive());
    EXPECT_EQ(Time::Scale(), 0);

    WatchAd();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.5f);
    EXPECT_FALSE(*AdsManagement::IsAdShowingNow);
    EXPECT_FALSE(AdsObject("AdWait")->IsActive());
    ASSERT_TRUE(RunUntil([&] { return TakeLogged(LogLevel::Info, "Success (PlayerWatchedAd)") > 0; }));

    Request();  // the next unit is ready
    WatchAd();
    EXPECT_EQ(rewards, 2);
}

TEST_F(RewardedAdTest, ClosingThePlaceholderEarlyPaysNothing) {
    RunUntilOnline();
    Request();
    ASSERT_TRUE(RunUntil([] { return *AdsManagement::IsAdShowingNow; }));
    // Long enough for the ad to be under way, but short of its end, so leaving now ends the
    // request without a reward.
    RunSeconds(2);
    Click(AdsObject("AdNetwork/AdCard/Frame/Leave"));
    RunFrames(2);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(*AdsManagement::IsAdShowingNow);
    EXPECT_FALSE(AdsManagement::instance->IsRequestUnderWay());
}

TEST_F(RewardedAdTest, TheRewardAndTheDismissalMayComeInEitherOrder) {
    UseScriptedNetwork();
    RunUntilOnline();
    EXPECT_FALSE(network->policy.isChildDirected);
    EXPECT_EQ(network->policy.maxContentRating, AdContentRating::T);

    using enum AdReport;
    struct Case {
        std::vector<AdReport> reports;
        int rewards;
    };
    // In the last case both reports come twice, and the repeats must neither pay nor end the
    // request again. A dismissal that comes first must not settle the reward as lost.
    const Case cases[] = {{{Rewarded, Dismissed}, 1},
                          {{Dismissed, Rewarded}, 1},
                          {{NotRewarded, Dismissed}, 0},
                          {{Dismissed, NotRewarded}, 0},
                          {{Dismissed, Rewarded, Rewarded, Dismissed}, 1}};
    for (const Case& test : cases) {
        rewards = ends = 0;
        Request();
        ASSERT_TRUE(RunUntil([&] { return network->shown != nullptr; }));
        EXPECT_TRUE(*AdsManagement::IsAdShowingNow);
        // No frame runs between the reports, so the game finds all of a case's reports waiting at
        // its next frame.
        for (AdReport report : test.reports) network->EndView({report});
        RunFrames(2);
        EXPECT_EQ(rewards, test.rewards) << testing::PrintToString(test.reports);
        EXPECT_EQ(ends, 1) << testing::PrintToString(test.reports);
        EXPECT_FALSE(*AdsManagement::IsAdShowingNow);
        EXPECT_EQ(Time::Scale(), 1);
        // Otherwise the next round's wait would end at once on the listener of the ad that is
        // already over.
        network->shown = nullptr;
    }
}

TEST_F(RewardedAdTest, ARequestWaitsForTheNetworkToLoadItsAd) {
    UseScriptedNetwork(false);
    RunUntilOnline();
    Request();
    RunSeconds(3);
    EXPECT_FALSE(network->shown);
    EXPECT_EQ(Time::Scale(), 0);

    // The flag goes first, because availability is read from it; with the report alone the unit
    // would still call itself unavailable.
    network->loads = true;
    network->LoadHeldUnits();
    ASSERT_TRUE(RunUntil([&] { return network->shown != nullptr; }));
    network->EndView({AdReport::Rewarded, AdReport::Dismissed});
    RunFrames(2);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(RewardedAdTest, ReturningToTheGameLoadsAnAppOpenAdButShowsNone) {
    UseScriptedNetwork();
    RunUntilOnline();
    RunFrames(2);
    const auto appOpenUnits = [&] { return std::ranges::count(network->created, AdKind::AppOpen); };
    // This one is loaded without any return to the game, so later counts are measured from 1.
    EXPECT_EQ(appOpenUnits(), 1);

    AdsManagement::instance->OnAppPause(true);
    AdsManagement::instance->OnAppPause(false);
    EXPECT_EQ(appOpenUnits(), 1) << "before the launch screen has passed, leaving the app counts for nothing";

    // Set by hand, since this scene is loaded without the launch template.
    FakeLoadingScreen::hasPassedLoadingScreen = true;
    AdsManagement::instance->OnAppPause(true);
    AdsManagement::instance->OnAppPause(false);
    EXPECT_EQ(appOpenUnits(), 2);
    EXPECT_EQ(TakeLogged(LogLevel::Info, "App foregrounded, loading app open ad."), 1);
    EXPECT_FALSE(network->shown);
}

TEST_F(RewardedAdTest, AnAppOpenAdIsFreshForFourHoursFromItsLoadUntilItCloses) {
    // Holding loads back lets the test choose the moment of loading, from which the four hours
    // run.
    UseScriptedNetwork(false);
    using Clock = AdNetworkAppOpenAd::Clock;
    const auto appOpen = std::make_shared<AdNetworkAppOpenAd>(network);
    EXPECT_EQ(appOpen->ExpireTime(), Clock::time_point::min());
    EXPECT_EQ(appOpen->AdID(), "");

    appOpen->LoadAd("the-unit");
    EXPECT_EQ(appOpen->AdID(), "the-unit");
    const Clock::time_point before = Clock::now();
    network->LoadHeldUnits();
    RunFrames();
    // At least one, because units that the scene itself had waiting may be reported in the same
    // call. That call empties the list, so the failure further down can be counted exactly.
    EXPECT_GE(TakeLogged(LogLevel::Info, "appopen Ad loaded!"), 1);
    // The exact moment of loading is unknown but lies between two clock readings. If they were
    // 10:00:00 and 10:00:01, the expiry must fall between 14:00:00 and 14:00:01.
    EXPECT_GE(appOpen->ExpireTime(), before + std::chrono::hours(4));
    EXPECT_LE(appOpen->ExpireTime(), Clock::now() + std::chrono::hours(4));

    // A failed load of the next one forgets it.
    appOpen->LoadAd("the-unit");
    network->LoadHeldUnits(AdReport::FailedToLoad);
    RunFrames();
    EXPECT_EQ(TakeLogged(LogLevel::Info, "Failed to load appopen ad!"), 1);
    EXPECT_TRUE(appOpen->Failed());
    EXPECT_EQ(appOpen->ExpireTime(), Clock::time_point::min());

    // So does its dismissal, once it has been shown.
    network->loads = true;
    // With loads reported at once, the Loaded report has been delivered before LoadAd returns, and
    // one run of frames is enough.
    appOpen->LoadAd("the-unit");
    RunFrames();
    EXPECT_GT(appOpen->ExpireTime(), Clock::now());
    appOpen->Show();
    network->EndView({AdReport::Dismissed});
    RunFrames();
    EXPECT_EQ(appOpen->ExpireTime(), Clock::time_point::min());
}

TEST_F(RewardedAdTest, PlayersInTheEuropeanRegionAreAskedForConsentOnce) {
    struct Case {
        const char* locale;
        bool isFromEU;
    };
    // The region decides, not the language, and its case does not matter: de_de counts, en_GB does
    // not though en_UK does, and a locale without a region is outside.
    for (const auto [locale, isFromEU] :
         {Case{"es_ES", true}, {"en_GB", false}, {"en_UK", true}, {"de_de", true}, {"en_US", false}, {"en", false}}) {
        options.locale = locale;
        Launch();
        EXPECT_EQ(AdsManagement::IsFromEU(), isFromEU) << locale;
    }

    options.locale = "es_ES";
    Launch();
    // The flag is also up while the consent question is open, so here it stands for the question
    // and not for an ad.
    ASSERT_TRUE(RunUntil([] { return *AdsManagement::IsAdShowingNow; }));
    RunSeconds(0.5f);
    ASSERT_TRUE(ConsentWindowInstance::instance);
    EXPECT_EQ(&ConsentWindowInstance::instance->GetObject(), FindObject("Consent"));
    Click("Consent/Frame/Answers/Allow");
    RunFrames(2);
    EXPECT_FALSE(*AdsManagement::IsAdShowingNow);
    Launch();
    RunSeconds(2);
    EXPECT_FALSE(*AdsManagement::IsAdShowingNow) << "the answer is kept";
}

TEST_F(RewardedAdTest, TheConsentQuestionOfAFirstLaunchShowsAboveTheLaunchScreen) {
    options.locale = "es_ES";
    LaunchApplication();
    LoadSceneText(
        "objects: [{use: templates/scenes/services}, {use: templates/scenes/interface}, "
        "{use: templates/services/launch}]");
    ASSERT_TRUE(RunUntil([] { return *AdsManagement::IsAdShowingNow; }));
    RunSeconds(0.5f);
    // The launch screen must still be up when the click is made, or the click would say nothing
    // about which of the two lies on top.
    ASSERT_TRUE(FindObject("Launch/LaunchScreen")->IsActive()) << "asked before the launch screen has gone";
    Click("Consent/Frame/Answers/Refuse");
    RunFrames(2);
    EXPECT_FALSE(*AdsManagement::IsAdShowingNow);
}

TEST_F(RewardedAdTest, AWaitThatNeverEndsCanBeCancelledAfterTenSeconds) {
    UseScriptedNetwork(false);
    RunUntilOnline();
    Time::SetScale(0.5f);
    Request();

    const Ref<Object> cancel = AdsObject("AdWait/Cancel");
    // Moves the readings to the middle of each second: at 0.5 the text shows 0, at 1.5 it shows 1,
    // and at 9.5 it shows 9, still without a button. After the loop 10.5 seconds have gone by.
    RunSeconds(0.5f);
    for (int seconds = 0; seconds < 10; ++seconds) {
        EXPECT_THAT(ShownTexts(), testing::Contains(fmt::format("LOADING AD...\n{}", seconds)));
        EXPECT_FALSE(cancel->IsActive()) << seconds;
        RunSeconds(1);
    }
    EXPECT_TRUE(cancel->IsActive());
    Click(cancel);
    RunFrames(2);
    EXPECT_EQ(Time::Scale(), 1) << "a cancel thaws the game to full speed";
    // A cancelled wait calls no end callback, unlike an ad that was closed early.
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(AdsManagement::instance->IsRequestUnderWay());
}

}  // namespace
}  // namespace duskar
