/*
 * Checks the game's remote services against a real HTTPS server: what is read from the settings
 * file, what is posted for a player, and what becomes of the game when the server is untrusted,
 * failing or gone. Tests that launch prepare the server's answer first, then run live frames until
 * a request, a log line or a change of state shows up. The two tests of ServiceSettings::Use never
 * call Launch themselves; they write small YAML files and read them directly.
 */
#include <fstream>

#include "platform/assets/data_node.h"
#include "platform/storage/settings.h"
#include "services/ads/ads_management.h"
#include "services/online/internet_checker.h"
#include "services/online/request_ad_info.h"
#include "services/online_test.h"
#include "services/service_settings.h"

namespace duskar {
namespace {

using Reply = HttpsServer::Reply;

// Bodies are compared as whole strings, so key order and spacing count. The doubled braces come
// out of the formatting as single ones.
std::string PlayerAndGame(const std::string& id) {
    return fmt::format(R"({{"playerID":"{}","gameName":"Duskar","platform":"Android"}})", id);
}

TEST_F(OnlineTest, ReadsTheSettingsFileAndWelcomesANewPlayerOnce) {
    // The byte order mark touches the first key, so finding that key shows that the mark is
    // skipped. The literal is split there because a hex escape takes in every hex digit that
    // follows, and would swallow the "Fa" of the key.
    ServeSettings(
        "\xEF\xBB\xBF"
        "FakeAdFrequency, 25\r\nOnlyAKey\r\nCurrentVer,13,ignored\r\nCurrentVer,14\r\n");
    Launch();
    RunUntilOnline();

    const RequestAdInfo& info = *RequestAdInfo::instance;
    EXPECT_EQ(info.RequestValue("FakeAdFrequency"), " 25") << "nothing is trimmed";
    EXPECT_EQ(info.RequestValue("CurrentVer"), "13") << "the first of two equal keys wins";
    EXPECT_EQ(info.RequestValue("OnlyAKey"), std::nullopt);

    const std::string id = Settings::GetString("PlayerID");
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    // RunUntilOnline waits for the arrival but not for the welcome, which may still be on its way.
    ASSERT_TRUE(RunUntilLive([&] { return server.RequestsFor("/Interact/Welcome").size() == 1; }));
    const auto welcome = server.RequestsFor("/Interact/Welcome")[0];
    EXPECT_EQ(welcome.method, "POST");
    EXPECT_EQ(welcome.headers.at("content-type"), "application/json");
    EXPECT_EQ(welcome.body, fmt::format(R"({{"playerID":"{}"}})", id));
    EXPECT_EQ(server.RequestsFor("/Interact/PlayerEnteredGame")[0].body, PlayerAndGame(id));
    EXPECT_EQ(server.RequestsFor(SETTINGS_PATH)[0].method, "GET");
    EXPECT_EQ(server.RequestsFor("/")[0].method, "HEAD") << "the probe";

    // The server outlives the launch and keeps its list of requests, so index 1 is the second
    // arrival, and a welcome count still at 1 means that the stored player was recognised.
    Launch();
    RunUntilOnline();
    EXPECT_EQ(server.RequestsFor("/Interact/PlayerEnteredGame")[1].body, PlayerAndGame(id)) << "the same player";
    EXPECT_EQ(server.RequestsFor("/Interact/Welcome").size(), 1u);
}

TEST_F(OnlineTest, AServerWithAnUntrustedCertificateLeavesTheGameOffline) {
    trustsServer = false;
    Launch();
    ASSERT_TRUE(RunUntilLive([&] { return TakeLogged(LogLevel::Info, "No internet connection available") > 0; }));
    ASSERT_TRUE(RunUntilLive([&] { return TakeLogged(LogLevel::Error, "Failed to get info") > 0; }));
    EXPECT_FALSE(InternetChecker::IsConnected());

    // A scale other than the usual 1 tells "left alone" from both a freeze to 0 and a reset to 1.
    Time::SetScale(0.5f);
    bool hasRun = false;
    AdsManagement::ShowRewardedAd([&] { hasRun = true; }, [&] { hasRun = true; });
    RunSeconds(12);
    EXPECT_FALSE(AdsManagement::instance->IsRequestUnderWay()) << "offline, nothing is shown";
    EXPECT_FLOAT_EQ(Time::Scale(), 0.5f);
    EXPECT_FALSE(hasRun);
    EXPECT_TRUE(server.Requests().empty()) << "a request went out over a connection that was not trusted";
    // The result is ignored: the welcome's own failure may have been logged by now or not, and
    // either will do.
    TakeLogged(LogLevel::Error, "Welcome");
}

TEST_F(OnlineTest, TheGameRunsOnThroughEveryFailureOfTheSettingsServer) {
    struct Case {
        const char* what;
        Reply reply;
    };
    // The last two replies carry a well-formed CurrentVer row, so the later check that the key has
    // no value shows that an incomplete reply is not used in part.
    const Case cases[] = {
        {"an error status", {.status = 500, .body = "down"}},
        {"a stalled reply", {.body = "CurrentVer,9\n", .stalls = true}},
        {"a server that hangs up", {.body = "CurrentVer,9\nFakeAdFrequency,100\n", .hangsUpAfter = 6}},
    };
    // Has to precede Launch, which writes it to the services file. The stalled reply lasts until
    // this limit, so a short one keeps the test short.
    requestSeconds = 1;
    for (const Case& test : cases) {
        server.Answer(SETTINGS_PATH, test.reply);
        Launch();
        const size_t asked = server.RequestsFor(SETTINGS_PATH).size();
        ASSERT_TRUE(RunUntilLive([&] { return server.RequestsFor(SETTINGS_PATH).size() > asked; })) << test.what;

        const double before = Time::RealNow();
        RunFrames(30);
        EXPECT_GT(Time::RealNow(), before) << test.what;
        ASSERT_TRUE(RunUntilLive([&] { return TakeLogged(LogLevel::Error, "Failed to get info") > 0; })) << test.what;
        EXPECT_FALSE(RequestAdInfo::instance->Initialized()) << test.what;
        EXPECT_EQ(RequestAdInfo::instance->RequestValue("CurrentVer"), std::nullopt) << test.what;
        server.Release();
    }
    TakeLogged(LogLevel::Error, "Welcome");
}

TEST_F(OnlineTest, GarbageForASettingsFileGivesNoKnownKey) {
    std::string garbage(3000, '\0');
    // 251 is prime and does not divide 7919, so each run of 251 bytes holds every value from 0 to
    // 250 once, among them zero, comma, line ends and bytes beyond ASCII. The first three are 0,
    // 138 and 25.
    for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>((i * 7919) % 251);
    ServeSettings(garbage);
    Launch();
    // This waits for Initialized, so garbage has to count as a file that was read, merely one
    // without useful rows.
    RunUntilOnline();
    for (const char* key : {"TestAds-Android", "FakeAdFrequency", "CurrentVer", "ShowDebugConsole-Android"}) {
        EXPECT_EQ(RequestAdInfo::instance->RequestValue(key), std::nullopt) << key;
    }
    EXPECT_FALSE(AdsManagement::TestMode());
}

TEST_F(OnlineTest, AFailedPostIsLoggedAndDropped) {
    server.Answer("/Interact/PlayerEnteredGame", {.status = 502, .body = "bad gateway"});
    Launch();
    // RunUntilOnline would not do here, as it waits for this very post to succeed. The settings
    // file is still answered normally, so Initialized shows that the failed post does not hold it
    // back.
    ASSERT_TRUE(
        RunUntilLive([&] { return TakeLogged(LogLevel::Error, "Error (PlayerEnteredGame): HTTP status 502"); }));
    EXPECT_TRUE(RequestAdInfo::instance->Initialized());
}

TEST_F(OnlineTest, GoingOfflineShowsAtTheNextProbe) {
    Launch();
    RunUntilOnline();
    // A first launch also says welcome; a server gone in the middle of that would be an error of its own.
    ASSERT_TRUE(RunUntilLive([&] { return TakeLogged(LogLevel::Info, "Success (Welcome)") > 0; }));
    server.Stop();
    ASSERT_TRUE(RunUntilLive([] { return !InternetChecker::IsConnected(); }));
    EXPECT_GT(TakeLogged(LogLevel::Info, "No internet connection available"), 0);
}

TEST_F(OnlineTest, WaitsOutOfRangeAreRefusedWithFileAndLine) {
    const std::filesystem::path file = DataDir() / "waits.yaml";
    for (const char* line : {"requestSeconds: -1", "requestSeconds: 0", "requestSeconds: 1e30", "requestSeconds: .nan",
                             "downloadSeconds: -5", "downloadSeconds: 1e12", "downloadSeconds: 3601"}) {
        // The bad value stands on the second line, which is the line number that the message must
        // give.
        std::ofstream(file) << "probedSite: https://example.org\n" << line << '\n';
        EXPECT_THAT([&] { ServiceSettings::Use(file); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr("waits.yaml:2")))
            << line;
    }
    // The upper limit itself is allowed: 3600 passes where 3601 was refused above. Half a second
    // shows that fractions are accepted too.
    std::ofstream(file) << "requestSeconds: 0.5\ndownloadSeconds: 3600\n";
    ServiceSettings::Use(file);
    EXPECT_EQ(ServiceSettings::Current().downloadSeconds, 3600);
}

TEST_F(OnlineTest, APasswordInAServersAddressNeverReachesTheLog) {
    server.Answer(SETTINGS_PATH, {.status = 404, .body = "gone"});
    userInfo = "player:hunter2@";
    Launch();
    // The services file gives this address with a user and password in it; the logged link has to
    // be the same address without them.
    const std::string plain = "IN LINK: " + server.Address() + SETTINGS_PATH;
    ASSERT_TRUE(RunUntilLive([&] { return TakeLogged(LogLevel::Info, plain) > 0; }));
    ExpectError("Failed to get info");
    for (const LogLevel level : {LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
        EXPECT_EQ(TakeLogged(level, "hunter2"), 0);
    }
}

TEST_F(OnlineTest, AnotherServicesFileMustGiveHttpsAddresses) {
    const std::filesystem::path file = DataDir() / "plain.yaml";
    for (const char* key : {"gameDataServer", "analyticsServer", "probedSite"}) {
        // Each pass writes a file with one key alone, so the message can only get the key's name
        // from the entry at fault.
        std::ofstream(file) << key << ": http://127.0.0.1:8080\n";
        EXPECT_THAT([&] { ServiceSettings::Use(file); }, testing::ThrowsMessage<DataError>(testing::AllOf(
                                                             testing::HasSubstr(key), testing::HasSubstr("https"))));
    }
    // The slash at the end is dropped on reading, as the comparison below shows.
    std::ofstream(file) << "probedSite: https://example.org/\n";
    ServiceSettings::Use(file);
    EXPECT_EQ(ServiceSettings::Current().probedSite, "https://example.org");
    EXPECT_EQ(ServiceSettings::Current().gameDataServer, "") << "a key left out is left to the stand-in";
}

}  // namespace
}  // namespace duskar
