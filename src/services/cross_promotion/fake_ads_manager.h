#pragma once

#include <functional>
#include <string>

#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace duskar {

class Button;
class Image;
class RequestMyAds;
class SkipButton;
class Text;
class VideoPlayer;
struct AdInformation;

/// Plays a cached trailer over the whole screen, with buttons that lead to its game's store page. The skip button,
/// which shows once its clock has run out, is the only way out and pays the reward. It sits on the panel it shows.
class FakeAdsManager : public Component {
public:
    static void Describe(Fields<FakeAdsManager>& fields);

    bool AreFakeAdsAvailable() const;

    void PlayRewardedAd(std::function<void()> end, std::function<void()> reward);
    void PlayInterstitialAd(std::function<void()> end);
    void PlayAd(bool rewarded);
    void OnSkip(bool rewarded);

    /// The server's labels are shown as they come.
    static std::string GetLocalizedType(std::string type) { return type; }

private:
    void Present(const AdInformation& ad);
    void SetVideoTexture(const TexturePtr& texture);
    void ShowEndCard(bool show);
    Routine IShowEndCardAfterVideo();

    Ref<RequestMyAds> _adsDownloader;
    Ref<VideoPlayer> _videoPlayer;
    Ref<Image> _videoImage;
    Ref<Button> _fullButton;
    Ref<SkipButton> _skipButton;

    // Each download button holds its icon, title and label: a strip during the video, and the end card ("fs") after it.
    Ref<Button> _downloadButton;
    Ref<Image> _icon;
    Ref<Text> _title;
    Ref<Text> _buttonText;
    Ref<Button> _fsDownloadButton;
    Ref<Image> _fsIcon;
    Ref<Text> _fsTitle;
    Ref<Text> _fsButtonText;

    std::function<void()> _endCallback;
    std::function<void()> _rewardCallback;
};

}  // namespace duskar
