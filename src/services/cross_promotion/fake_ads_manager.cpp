#include "services/cross_promotion/fake_ads_manager.h"

#include "framework/audio/audio_manager.h"
#include "framework/localization/localization_system.h"
#include "platform/assets/fields.h"
#include "platform/core/guarded.h"
#include "platform/device/browser.h"
#include "platform/ui/image.h"
#include "platform/ui/text/text.h"
#include "platform/ui/ui.h"
#include "platform/ui/widgets/button.h"
#include "platform/video/video_player.h"
#include "services/ads/ads_management.h"
#include "services/cross_promotion/request_my_ads.h"
#include "services/cross_promotion/skip_button.h"

namespace duskar {
namespace {

constexpr int REWARDED_SECONDS = 30;
constexpr int INTERSTITIAL_SECONDS = 14;
constexpr Vec2Int VIDEO_TEXTURE_SIZE{1920, 1080};

}  // namespace

void FakeAdsManager::Describe(Fields<FakeAdsManager>& fields) {
    fields.Required("adsDownloader", &FakeAdsManager::_adsDownloader);
    fields.Required("videoPlayer", &FakeAdsManager::_videoPlayer);
    fields.Required("videoImage", &FakeAdsManager::_videoImage);
    fields.Required("fullButton", &FakeAdsManager::_fullButton);
    fields.Required("skipButton", &FakeAdsManager::_skipButton);
    fields.Required("downloadButton", &FakeAdsManager::_downloadButton);
    fields.Required("icon", &FakeAdsManager::_icon);
    fields.Required("title", &FakeAdsManager::_title);
    fields.Required("buttonText", &FakeAdsManager::_buttonText);
    fields.Required("fsDownloadButton", &FakeAdsManager::_fsDownloadButton);
    fields.Required("fsIcon", &FakeAdsManager::_fsIcon);
    fields.Required("fsTitle", &FakeAdsManager::_fsTitle);
    fields.Required("fsButtonText", &FakeAdsManager::_fsButtonText);
}

bool FakeAdsManager::AreFakeAdsAvailable() const { return _adsDownloader->HasVideoAndIcon(); }

void FakeAdsManager::PlayRewardedAd(std::function<void()> end, std::function<void()> reward) {
    _endCallback = std::move(end);
    _rewardCallback = std::move(reward);
    PlayAd(true);
}

void FakeAdsManager::PlayInterstitialAd(std::function<void()> end) {
    _endCallback = std::move(end);
    PlayAd(false);
}

void FakeAdsManager::PlayAd(bool rewarded) {
    StopAllRoutines();
    GetObject().SetActive(true);
    ShowEndCard(false);
    AudioManager::MuteSounds();
    AdsManagement::IsAdShowingNow = true;

    const AdInformation ad = _adsDownloader->LoadRandomAd();
    SetVideoTexture(Texture::Create(Bitmap(VIDEO_TEXTURE_SIZE), TextureFilter::Linear));
    Present(ad);

    // The clock runs even if the video does not, or there would be no way out.
    if (_videoPlayer->Prepare(ad.videoPath)) _videoPlayer->Play();
    _skipButton->SetSkipButton(rewarded ? REWARDED_SECONDS : INTERSTITIAL_SECONDS,
                               [this, rewarded] { OnSkip(rewarded); });
    StartRoutine(IShowEndCardAfterVideo());
}

void FakeAdsManager::Present(const AdInformation& ad) {
    const std::string label =
        ad.buttonType.empty() ? LocalizationSystem::GetLocalizedText("_AD_DOWNLOAD") : GetLocalizedType(ad.buttonType);
    for (const Ref<Text>& title : {_title, _fsTitle}) title->SetText(ad.nameGame);
    for (const Ref<Text>& text : {_buttonText, _fsButtonText}) text->SetText(label);
    for (const Ref<Image>& icon : {_icon, _fsIcon}) {
        icon->SetSprite(ad.icon);
        icon->GetObject().SetActive(ad.icon != nullptr);
    }
    for (const Ref<Button>& button : {_downloadButton, _fsDownloadButton, _fullButton}) {
        button->OnClick.Clear();
        button->OnClick.Subscribe(this, [link = ad.gameLink] { Browser::Open(link); });
    }
}

void FakeAdsManager::SetVideoTexture(const TexturePtr& texture) {
    _videoPlayer->SetTargetTexture(texture);
    _videoImage->SetTexture(texture);
}

Routine FakeAdsManager::IShowEndCardAfterVideo() {
    // A video that stopped short of its middle, or never started, keeps the small button: it was hardly seen.
    while (_videoPlayer->IsPlaying() || _videoPlayer->Frame() <= _videoPlayer->FrameCount() / 2) co_await NextFrame();
    ShowEndCard(true);
}

void FakeAdsManager::ShowEndCard(bool show) {
    _fsDownloadButton->GetObject().SetActive(show);
    if (show && UI::Selected() == &_downloadButton->GetObject()) _fsDownloadButton->Select();
    _downloadButton->GetObject().SetActive(!show);
}

void FakeAdsManager::OnSkip(bool rewarded) {
    const auto reward = std::exchange(_rewardCallback, {});
    const auto end = std::exchange(_endCallback, {});
    if (rewarded && reward) Guarded(this, reward);
    if (end) Guarded(this, end);
    AudioManager::UnMuteSounds();
    AdsManagement::IsAdShowingNow = false;
    SetVideoTexture({});
    GetObject().SetActive(false);
}

}  // namespace duskar
