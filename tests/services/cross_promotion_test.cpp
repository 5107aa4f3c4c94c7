/*
 * Plays a small advertising server against the game: trailers and icons are downloaded into the
 * data directory, recorded in numbered TRAILER and ICON settings, read back at the next launch and
 * shown for rewarded requests. The fixture puts the media and a settings file on the server, and a
 * test then launches, goes online and downloads what it needs. Other tests write the settings by
 * hand, so that entries reach the catalogue without passing through a request.
 */
#include "platform/device/browser.h"
#include "platform/render/bitmap.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "platform/video/video_player.h"
#include "services/ads/ads_management.h"
#include "services/cross_promotion/fake_ads_manager.h"
#include "services/cross_promotion/request_my_ads.h"
#include "services/online_test.h"
#include "support/test_video.h"

namespace duskar {
namespace {

constexpr const char* STORE_LINK = "https://store.example/duskar-tides?from=duskar";

// The iterator pair copies each byte, so a zero byte inside a video or an image does not cut the
// body short.
std::string FileText(const std::filesystem::path& file) {
    const Bytes bytes = ReadFileBytes(file);
    return {bytes.begin(), bytes.end()};
}

class CrossPromotionTest : public OnlineTest {
protected:
    // The media are made in the data directory, read into the server's answers and removed again,
    // so a file found there later came from a download. 48 frames at 24 a second make a video of 2
    // s, far shorter than the wait for the skip button.
    CrossPromotionTest() {
        const std::filesystem::path video = DataDir() / "made.mp4";
        const std::filesystem::path icon = DataDir() / "made.png";
        MakeTestVideo(video, {.frames = 48, .framesPerSecond = 24});
        Bitmap({48, 48}).SavePng(icon);
        // Both ids can be downloaded, but the settings file lists tides alone; that is what makes
        // old disappear at the next launch.
        for (const char* id : {"tides", "old"}) {
            server.Answer(fmt::format("/media/{}.mp4", id), {.body = FileText(video), .contentType = "video/mp4"});
            server.Answer(fmt::format("/media/{}.png", id), {.body = FileText(icon), .contentType = "image/png"});
        }
        std::filesystem::remove(video);
        std::filesystem::remove(icon);
        // The server lists an ad by its id, and sends every rewarded request to the trailers.
        ServeSettings("FakeAdFrequency,100\ntides,listed\n");
    }

    RequestMyAds& Catalogue() { return *AdsManagement::instance->GetComponent<RequestMyAds>(); }

    // Returns once the ad has its place in the catalogue and the icon's message is logged, so the
    // files and both settings can be checked straight after. A failed ASSERT leaves only this
    // helper, and the calling test runs on.
    void Download(const std::string& id) {
        Catalogue().RequestVideo({.id = id,
                                  .videoAddress = fmt::format("{}/media/{}.mp4", server.Address(), id),
                                  .storeLink = STORE_LINK,
                                  .iconAddress = fmt::format("{}/media/{}.png", server.Address(), id),
                                  .buttonLabel = "Play free",
                                  .gameName = "Duskar Tides"});
        ASSERT_TRUE(
            RunUntilLive([&] { return Catalogue().GetAdIndex(id) >= 0 && TakeLogged(LogLevel::Info, "icono"); }));
    }
};

TEST_F(CrossPromotionTest, ATrailerIsDownloadedCachedPlayedAndSkipped) {
    Launch();
    RunUntilOnline();
    Download("old");
    Download("tides");
    EXPECT_TRUE(std::filesystem::exists(DataDir() / "tides.mp4"));
    // The ad old came first and took number 0, so tides has number 1. A trailer entry holds id,
    // video path, store link and game name; an icon entry holds id, icon path and button label.
    EXPECT_EQ(Settings::GetString("TRAILER1"),
              fmt::format("tides,{},{},Duskar Tides", (DataDir() / "tides.mp4").string(), STORE_LINK));
    EXPECT_EQ(Settings::GetString("ICON1"), fmt::format("tides,{},Play free", (DataDir() / "tides.png").string()));

    // The next launch finds them, and forgets the one that the server no longer lists.
    Launch();
    RunUntilOnline();
    ASSERT_TRUE(RunUntil([&] { return Catalogue().GetAdIndex("old") < 0; }));
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "old.mp4"));
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "old.png"));
    EXPECT_EQ(Catalogue().GetAdIndex("tides"), 0) << "no gap is left";
    // tides has moved from 1 to 0, and its former entry has to go, or it would be listed twice.
    EXPECT_FALSE(Settings::Has("TRAILER1"));
    EXPECT_EQ(TakeLogged(LogLevel::Info, "Ad old no longer exists on server"), 1);

    // A scale other than 1 shows at the end that the ad gives back the scale it found, and does
    // not just set 1.
    Time::SetScale(0.5f);
    int rewards = 0;
    int ends = 0;
    AdsManagement::ShowRewardedAd([&] { ++rewards; }, [&] { ++ends; });
    const Ref<Object> trailer = FindObject("Trailer");
    const VideoPlayer& player = *trailer->GetComponent<VideoPlayer>();
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_FALSE(trailer->Find("EndCard")->IsActive()) << "while the video plays";
    EXPECT_TRUE(*AdsManagement::IsAdShowingNow);
    EXPECT_THAT(ShownTexts(), testing::IsSupersetOf({"Duskar Tides", "Play free"}));

    RunSeconds(1);
    EXPECT_GT(player.Frame(), 0);
    Click("Trailer/Safe/Strip");
    EXPECT_EQ(Browser::OpenedPages().back(), STORE_LINK);
    EXPECT_TRUE(trailer->IsActive()) << "the store button leaves the trailer on";

    const Ref<Object> skip = trailer->Find("Safe/Clock/Skip");
    // With the second already run this makes 29 s, just short of the 30; the next 1.5 s reach
    // 30.5.
    RunSeconds(28);
    EXPECT_FALSE(skip->IsActive()) << "the skip button waits 30 s, whatever the video's length";
    EXPECT_TRUE(trailer->Find("EndCard")->IsActive()) << "the end card follows the video";
    // The video ended long ago, yet the reward is paid only when the player leaves through the
    // skip button.
    EXPECT_EQ(rewards, 0);
    RunSeconds(1.5f);
    Click(skip);
    RunFrames(2);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.5f);
    EXPECT_FALSE(trailer->IsActive());
    EXPECT_FALSE(*AdsManagement::IsAdShowingNow);
}

TEST_F(CrossPromotionTest, AnIdIsNeverAPath) {
    Launch();
    RunUntilOnline();
    // An id becomes a file name, as in tides.mp4, and a field of a comma-separated setting. The
    // first two would lead out of the data directory, and "a,b" would be read back as two fields.
    for (const char* id : {"../../escape", "/tmp/abs", "a,b", ""}) {
        Catalogue().RequestVideo({.id = id, .videoAddress = server.Address() + "/media/tides.mp4"});
        ExpectError("Not an ad id");
    }
    // A request would need time to arrive, so the check for none comes after a second.
    RunSeconds(1);
    EXPECT_TRUE(server.RequestsFor("/media/tides.mp4").empty());

    // Settings edited by hand are read just as carefully.
    Settings::SetString("TRAILER0", "../../escape,/etc/passwd,https://x,y");
    Settings::SetString("TRAILER1", "too-short");
    Settings::SetString("TRAILER2", fmt::format("tides,{}/tides.mp4,{},Duskar Tides", DataDir().string(), STORE_LINK));
    Settings::SetString("TRAILER3", "tides,tides.mp4,https://elsewhere.example,Another Game");
    Launch();
    // The two bad entries do not shift the numbering: tides is found under 2, the number of its
    // first entry.
    EXPECT_EQ(Catalogue().GetAdIndex("tides"), 2);
    EXPECT_EQ(Catalogue().LoadAd("tides").nameGame, "Duskar Tides") << "the first entry of an id holds";
    // No ICON entry was written, so an error is logged, but the ad's name is still returned.
    ExpectError("No se encontró el icono del anuncio");
    // An unknown id yields an ad whose own id is empty, along with an error.
    EXPECT_EQ(Catalogue().LoadAd("../../escape").id, "");
    ExpectError("Anuncio ../../escape no encontrado");
    EXPECT_EQ(TakeLogged(LogLevel::Warning, "is malformed"), 2);
}

TEST_F(CrossPromotionTest, AStoreLinkOpensOnlyOnTheWeb) {
    // Files and settings are put in place by hand, so each link comes from a stored entry and is
    // tested at the moment of the click.
    MakeTestVideo(DataDir() / "tides.mp4");
    Bitmap({48, 48}).SavePng(DataDir() / "tides.png");
    Settings::SetString("ICON0", "tides,tides.png,Play free");
    for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "steam://run/1"}) {
        Settings::SetString("TRAILER0", fmt::format("tides,tides.mp4,{},Duskar Tides", link));
        Launch();
        RunUntilOnline();
        AdsManagement::ShowRewardedAd({}, {});
        RunFrames(2);
        Click("Trailer/Safe/Strip");
        EXPECT_TRUE(Browser::OpenedPages().empty()) << link;
        EXPECT_EQ(TakeLogged(LogLevel::Warning, "Not a web address"), 1) << link;
    }
}

TEST_F(CrossPromotionTest, AFrequencyThatIsNotAWholeNumberIsIgnored) {
    // Two of these begin with 100. A reader that stopped at the first odd character would take
    // them for 100 and show the trailer.
    for (const char* frequency : {"100.0", "100%", "lots"}) {
        ServeSettings(fmt::format("FakeAdFrequency,{}\ntides,listed\n", frequency));
        Launch();
        RunUntilOnline();
        // The first pass downloads the ad, and later launches can find it in the settings. With
        // tides at hand, only the frequency can keep the trailer away.
        if (Catalogue().GetAdIndex("tides") < 0) Download("tides");
        AdsManagement::ShowRewardedAd({}, {});
        ASSERT_TRUE(RunUntil([] { return *AdsManagement::IsAdShowingNow; })) << frequency;
        const Object& ads = AdsManagement::instance->GetObject();
        EXPECT_TRUE(ads.Find("AdNetwork/AdCard")->IsActive()) << frequency;
        EXPECT_FALSE(ads.Find("Trailer")->IsActive()) << frequency;
    }
}

TEST_F(CrossPromotionTest, AVideoThatCannotBePlayedStillLetsThePlayerOut) {
    // Replaces the fixture's video with a page of text. The download still goes through, and the
    // fault shows only when the trailer is to play.
    server.Answer("/media/tides.mp4", {.body = "<html>not a video</html>"});
    Launch();
    RunUntilOnline();
    Download("tides");

    AdsManagement::ShowRewardedAd({}, {});
    EXPECT_TRUE(FindObject("Trailer"));
    // The wait for the skip button runs without a playing video, so 30.5 s are enough here too.
    RunSeconds(30.5f);
    EXPECT_FALSE(FindObject("Trailer/EndCard")->IsActive()) << "no video was seen to its middle";
    Click("Trailer/Safe/Clock/Skip");
    RunFrames(2);
    EXPECT_FALSE(AdsManagement::instance->IsRequestUnderWay());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_GT(TakeLogged(LogLevel::Warning, "not a video"), 0);
}

}  // namespace
}  // namespace duskar
