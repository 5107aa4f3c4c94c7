/*
 * Stands the game's services up against a loopback HTTPS server. The constructor gives the server
 * its usual answers; Launch then writes a services file into the data directory, makes it current
 * and loads the scene, in that order. Fields such as the time limit go into that file, so a test
 * sets them before it launches.
 */
#include "services/online_test.h"

#include <fstream>

#include "services/online/internet_checker.h"
#include "services/online/request_ad_info.h"
#include "services/service_settings.h"

namespace duskar {

OnlineTest::OnlineTest() {
    server.Answer("/", {.body = "home"});
    ServeSettings("TestAds-Android,0\nFakeAdFrequency,0\nCurrentVer,1\nShowDebugConsole-Android,0\n");
    for (const char* event : {"Welcome", "PlayerEnteredGame", "PlayerWatchedAd"}) {
        server.Answer(std::string("/Interact/") + event, {.body = "ok"});
    }
}

void OnlineTest::ServeSettings(std::string text) { server.Answer(SETTINGS_PATH, {.body = std::move(text)}); }

void OnlineTest::Launch() {
    GameTest::Launch();
    const std::filesystem::path file = DataDir() / "services.yaml";
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is read back. Only the game data address carries the user info.
    std::ofstream(file) << fmt::format(
        "gameDataServer: \"{4}\"\nanalyticsServer: {0}\nprobedSite: {0}\ncaFile: \"{1}\"\nrequestSeconds: {2}\n"
        "storePage: {3}\n",
        server.Address(), trustsServer ? server.CaFile().string() : "", requestSeconds, STORE_PAGE,
        "https://" + userInfo + server.Address().substr(std::string_view("https://").size()));
    ServiceSettings::Use(file);
    LoadSceneText(fmt::format("objects: [{{use: templates/scenes/services}}, {{use: templates/scenes/interface}}{}]",
                              isFirstScene ? ", {use: templates/services/launch}" : ""));
    RunFrames(2);
}

void OnlineTest::RunUntilOnline() {
    // Requests add up over launches, so a second launch has to raise the count, not just find it
    // above zero.
    const size_t entered = server.RequestsFor("/Interact/PlayerEnteredGame").size();
    ASSERT_TRUE(RunUntilLive([&] {
        return InternetChecker::IsConnected() && RequestAdInfo::instance->Initialized() &&
               server.RequestsFor("/Interact/PlayerEnteredGame").size() > entered;
    })) << "the game never came online";
    ASSERT_TRUE(RunUntilLive([&] { return TakeLogged(LogLevel::Info, "Success (PlayerEnteredGame)") > 0; }));
}

}  // namespace duskar
