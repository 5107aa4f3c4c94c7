#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "services/cross_promotion/ad_cache.h"

namespace duskar {

/// The catalogue of the cross-promotion ads' icons, each with the label of its download button.
class RequestMyIcons : public Component {
public:
    void OnCreate() override { _adInfo.Load(); }

    bool IsEmpty() const { return _adInfo.Entries().empty(); }

    void RequestIcon(std::string id, std::string iconAddress, std::string buttonLabel);
    /// Empty when the icon is not held or is not a picture.
    SpritePtr LoadIcon(const std::string& id) const;
    /// Empty when the icon is not held.
    std::string ButtonLabel(const std::string& id) const;
    void DeleteIcon(const std::string& id) { _adInfo.Remove(id); }
    int GetIconIndex(const std::string& id) const { return _adInfo.IndexOf(id); }

private:
    Routine IDownload(std::string id, std::string iconAddress, std::string buttonLabel);

    AdCache _adInfo{"ICON", ".png", 1};
};

}  // namespace duskar
