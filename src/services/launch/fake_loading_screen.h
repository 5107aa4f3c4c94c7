#pragma once

#include <vector>

#include "platform/core/app_static.h"
#include "platform/scene/component.h"

namespace duskar {

class Slider;

/// Holds back its scene's content behind a filling bar the first time that scene starts, and counts the launches.
class FakeLoadingScreen : public Component {
public:
    static inline Ref<FakeLoadingScreen> instance;
    static inline AppStatic<bool> isFirstOpen{true};
    static inline AppStatic<bool> hasPassedLoadingScreen{false};

    static void Describe(Fields<FakeLoadingScreen>& fields);

    void OnCreate() override { instance = this; }
    void Start() override;

    void OpenLoadingScreen();
    void CloseLoadingScreen();
    Routine FastLoad(float secs);

    static void AddOpenCount();
    static int GetOpenCount();

private:
    void ShowScreen(bool show);

    Ref<Object> _loadingScreen;
    std::vector<Ref<Object>> _activeAfterLoadingScreen;
    Ref<Slider> _slider;
};

}  // namespace duskar
