#pragma once

#include <functional>
#include <string>

#include "framework/ui_toolkit/focus/ui_element.h"
#include "platform/core/app_static.h"
#include "platform/scene/component.h"

namespace duskar {

class Text;

/// The overlay under every rewarded ad. It counts the seconds of the wait, and after a while offers a way out. It sits
/// on the focus stack, so that the back action neither pauses the game nor closes the window that asked for the ad.
class LoadingAdBanner : public Component, public Varnis::IUIElement {
public:
    /// Runs at the next cancel, once.
    static inline AppStatic<std::function<void()>> OnAdCancelled;

    static void Describe(Fields<LoadingAdBanner>& fields);

    void OnEnable() override;
    void OnDisable() override;

    Ref<Object> GetSelectedButtonJoystick() override { return _cancelButton; }
    void HideUIElement() override {}

    void CancelAd();

private:
    Routine ICount();

    Ref<Text> _loadingText;
    Ref<Object> _cancelButton;
    /// Not translated: the same words in every language.
    std::string _loadingTextString = "LOADING AD...\n";
};

}  // namespace duskar
