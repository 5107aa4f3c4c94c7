/*
 * Checks what the device layer reports about locale and identity, and that it limits which
 * addresses are opened and where pictures are saved.
 */
#include "platform/device/device.h"

#include "platform/device/browser.h"
#include "platform/device/gallery.h"
#include "platform/render/bitmap.h"
#include "support/harness.h"

namespace duskar {
namespace {

using DeviceTest = EngineTest;

TEST_F(DeviceTest, LanguageAndRegionComeFromTheLocale) {
    // Language and region stand on either side of the underscore; an encoding or "@" suffix is
    // dropped. "C" names no language and falls back to English without a region.
    const std::array<const char*, 3> cases[] = {
        {"es_MX.UTF-8", "es", "MX"}, {"de_DE@euro", "de", "DE"}, {"es", "es", ""}, {"C.UTF-8", "en", ""}};
    for (const auto& [locale, language, region] : cases) {
        options.locale = locale;
        Launch();
        EXPECT_EQ(Device::Language(), language) << locale;
        EXPECT_EQ(Device::Region(), region) << locale;
    }
}

TEST_F(DeviceTest, GuidsDifferEvenUnderOneSeed) {
    const std::string first = Device::NewGuid();
    // Thirty-two lowercase hex digits without dashes, the thirteenth being the 4 that marks a
    // random GUID.
    EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{12}4[0-9a-f]{19}"));
    Launch();
    EXPECT_NE(Device::NewGuid(), first);
}

TEST_F(DeviceTest, OnlyWebAddressesAreOpened) {
    for (const char* url : {"file:///etc/passwd", "--help", "https://a.example/ b", "https://a.example/\n", ""}) {
        EXPECT_FALSE(Browser::Open(url)) << url;
    }
    EXPECT_TRUE(Browser::Open("https://a.example/?b=1&c=2"));
    // The refused addresses must not have been recorded as opened either.
    EXPECT_THAT(Browser::OpenedPages(), testing::ElementsAre("https://a.example/?b=1&c=2"));
}

TEST_F(DeviceTest, TheGalleryKeepsPicturesInsideTheirAlbum) {
    const Bitmap picture({3, 2}, {1, 2, 3, 4});
    EXPECT_FALSE(Gallery::HasPermission("Album"));
    EXPECT_TRUE(Gallery::RequestPermission("Album"));
    EXPECT_EQ(Gallery::Save(picture, "Album", "BOB_body"), DataDir() / "Album/BOB_body.png");
    EXPECT_EQ(Bitmap::Load(DataDir() / "Album/BOB_body.png"), picture);

    // The name would climb out of the album, so nothing is saved, and the folder above is checked
    // for a stray file.
    EXPECT_FALSE(Gallery::Save(picture, "Album", "../escaped"));
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "escaped.png"));
}

}  // namespace
}  // namespace duskar
