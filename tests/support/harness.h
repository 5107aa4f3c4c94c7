#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/assets/registry.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"

namespace duskar {

/// The real engine without a window, on a stepped clock, with a throwaway data folder and a captured log.
/// An error in the log that the test did not expect fails it.
class EngineTest : public testing::Test {
public:
    using Control = std::variant<Key, MouseButton, PadButton>;

protected:
    static constexpr float FRAME_SECONDS = 1 / 60.0f;

    EngineTest();
    ~EngineTest() override;

    void SetUp() override { Launch(); }
    void TearDown() override;

    /// Starts the engine with `options`, closing the one that runs. The data folder stays.
    virtual void Launch();
    void Close() { engine.reset(); }
    /// For a fixture's own components and records.
    virtual void RegisterClasses(Registry&) {}

    /// Frames are drawn when `options.display` is `Offscreen` and `drawFrames` is set.
    void RunFrames(int count = 1);
    void RunSeconds(float realSeconds);
    /// False when the time runs out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float maxRealSeconds = 10);
    /// For what waits on the wall clock, such as a server's reply. Frames run meanwhile, as fast as they can.
    [[nodiscard]] bool RunUntilLive(const std::function<bool()>& condition, float maxWallSeconds = 20);

    // The player's devices. Each call runs the frame that sees it, and a gamepad plugs itself in when first used.
    void Send(std::initializer_list<InputEvent> events);
    void Hold(Control control);
    void Release(Control control);
    /// Holds for one frame and releases in the next.
    void Press(Control control);
    void MoveMouse(Vec2 screenPosition);
    /// A tap on the phone platform.
    void ClickAt(Vec2 screenPosition);
    /// The left stick, which stays there.
    void PushStick(Vec2 direction);
    void UnplugGamepad();

    // The UI, through those devices. Aiming at an object that is hidden, or that something else covers, fails the test.
    /// The middle of a UI object.
    Vec2 ScreenPointOf(const Ref<Object>& object);
    /// A tap on the phone platform.
    void Click(const Ref<Object>& object);
    /// The first active object of that name, or at a path below it such as "Pause/Resume".
    void Click(std::string_view name) { Click(FindObject(name)); }
    void Tap(const Ref<Object>& object, int finger = 0);
    /// With the left button, which is a finger on the phone platform.
    void Drag(Vec2 from, Vec2 to);
    Ref<Object> FindObject(std::string_view name);
    /// Every text on a canvas that is shown, tags and all. An empty one shows nothing.
    std::vector<std::string> ShownTexts();

    /// Builds an object from the text of a template.
    Ref<Object> Spawn(std::string_view yaml, const SpawnOptions& spawn = {});
    /// Changes to the scene of that name, which takes one frame. Its `Start`s are yet to run.
    void LoadScene(std::string_view name);
    /// The same for a scene given as text.
    void LoadSceneText(std::string_view yaml);

    /// Removes from the captured log the entries that contain `text`, and says how many there were.
    int TakeLogged(LogLevel level, std::string_view text);
    /// Fails unless an error that contains `text` was logged, and forgives it.
    void ExpectError(std::string_view text);

    const std::filesystem::path& DataDir() const { return options.dataDir; }

    /// Set these in a fixture's constructor, or before another `Launch`.
    EngineOptions options;
    bool drawFrames = true;
    std::unique_ptr<Engine> engine;

private:
    std::string DefineText(std::string_view folder, std::string_view yaml);

    std::mutex _logMutex;
    std::vector<LogEntry> _log;
    int _texts = 0;
};

}  // namespace duskar
