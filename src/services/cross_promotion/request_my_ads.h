#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "services/cross_promotion/ad_cache.h"

namespace duskar {

class RequestMyIcons;

/// One cross-promotion ad that can be played.
struct AdInformation {
    std::string id;
    std::string videoPath;
    std::string gameLink;
    SpritePtr icon;
    /// The label of its download buttons.
    std::string buttonType;
    std::string nameGame;
};

/// What the server says of an ad that it offers.
struct AdSource {
    std::string id;
    std::string videoAddress;
    std::string storeLink;
    std::string iconAddress;
    std::string buttonLabel;
    std::string gameName;
};

/// The catalogue of cached trailers of our other games. Once the remote settings file has been read, it deletes those
/// that the file no longer lists.
class RequestMyAds : public Component {
public:
    static void Describe(Fields<RequestMyAds>& fields);

    void OnCreate() override;
    void Start() override { StartRoutine(ICleanUp()); }

    bool HasVideoAndIcon() const;

    /// Downloads the ad and its icon, unless the ad is held.
    void RequestVideo(AdSource source);
    /// Both give an empty record, and log an error, when there is no such ad.
    AdInformation LoadRandomAd() const;
    AdInformation LoadAd(const std::string& id) const;
    /// Empty when no ad is held.
    std::string GetRandomID() const;
    void DeleteAd(const std::string& id);
    int GetAdIndex(const std::string& id) const { return _adInfo.IndexOf(id); }
    /// Every language gets the same ad.
    static std::string CheckAdLanguage(std::string id) { return id; }

private:
    Routine ICleanUp();
    Routine IDownload(AdSource source);

    AdCache _adInfo{"TRAILER", ".mp4", 2};
    Ref<RequestMyIcons> _iconDownloader;
};

}  // namespace duskar
