#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace duskar {

class LocalizedText;

/// The window's size and full-screen switch, for a desktop options screen to bind. On a phone it changes nothing.
class ResolutionManager : public Component {
public:
    /// The setting that holds the chosen index.
    static constexpr const char* RESOLUTION_VALUE = "ResolutionValue";

    static void Describe(Fields<ResolutionManager>& fields);

    /// The display's resolutions in its order, each once.
    static std::vector<Vec2Int> GetResolutions();
    static void DebugResolution(int width, int height);

    /// An index outside `GetResolutions` is ignored.
    void SetResolution(int resolutionIndex);
    void ToggleFullscreen();
    void UpdateFullscreenButtonText();
    void PlayHighlightSound();

    /// The int settings of the desktop options.
    static int GetIntSetting(const std::string& name, int defaultValue);
    static void SetIntSetting(const std::string& name, int value);

private:
    Ref<LocalizedText> _fullscreenText;
};

}  // namespace duskar
