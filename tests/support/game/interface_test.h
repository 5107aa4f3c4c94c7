#pragma once

#include "support/game/game_test.h"

namespace duskar {

/// A scene with only what every scene has: the services, the focus stack, the popup and the curtain.
class InterfaceTest : public GameTest {
protected:
    /// Longer than any tween of a window or a button.
    static constexpr float SETTLE_SECONDS = 0.5f;

    void Launch() override {
        GameTest::Launch();
        LoadSceneText("objects: [{use: templates/scenes/services}, {use: templates/scenes/interface}]");
        RunFrames(2);
    }

    void LaunchOnPhone() {
        options.platform = PlatformKind::Phone;
        Launch();
    }

    void Settle() { RunSeconds(SETTLE_SECONDS); }
};

}  // namespace duskar
