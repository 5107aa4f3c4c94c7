#pragma once

#include "support/harness.h"

namespace duskar {

enum class ActionType;

/// The whole game under the harness. It opens on the main menu, unless the test loads another scene first.
class GameTest : public EngineTest {
protected:
    void Launch() override;
    /// The game itself, without what a fixture's own `Launch` adds to it.
    void LaunchApplication();

    /// Waits for the ad that has just been asked for, and sits through it.
    void WatchAd();

    /// How many sources of the sound service are playing, not held, a clip of the action's bank.
    static int Playing(ActionType action);
    /// A way along the navigation mesh leads from one place to within that distance of the other.
    static bool CanWalk(Vec2 from, Vec2 to, float within);
};

}  // namespace duskar
