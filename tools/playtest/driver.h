#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/scene/object.h"

namespace duskar {

/// The whole game as the playtest's commands drive it: the real application on a stepped clock, fed only through the
/// player's devices. It keeps the log's errors, and a throwaway data folder unless it is given one.
class Driver {
public:
    static constexpr float FRAME_SECONDS = 1 / 60.0f;

    struct Options {
        EngineOptions engine;
        /// Draws every frame offscreen; otherwise nothing is drawn.
        bool drawn = false;
        /// Echoes warnings and errors to the terminal as they come.
        bool echoLog = true;
    };

    explicit Driver(Options options);
    Driver(const Driver&) = delete;
    ~Driver();

    bool IsPhone() const { return _options.engine.platform == PlatformKind::Phone; }
    int64_t FrameCount() const { return _frames; }
    float GameSeconds() const { return static_cast<float>(_frames) * FRAME_SECONDS; }
    const std::vector<std::string>& Errors() const { return _errors; }
    /// Whether the coming frames are drawn, in a driver made to draw.
    void SetDrawn(bool drawn) { _draw = drawn && _options.drawn; }

    /// Once `FrameCount` reaches the limit, `Frame` and whatever runs frames run none, so that a command given a number
    /// of frames plays that many and not one more, even from inside a click.
    void LimitFrames(int64_t frames) { _frameLimit = frames; }

    void Frame();
    void Frames(int count);
    /// Called after each frame with the wall time that the engine took for it.
    std::function<void(double milliseconds)> onFrameTimed;
    /// False when the game time runs out first.
    bool RunUntil(const std::function<bool()>& condition, float maxSeconds);

    // Devices. Every call only queues its events; the next frame sees them.
    void Send(const InputEvent& event) { Input::Inject(event); }
    /// The first gamepad, plugged in by its first use.
    void SetPadStick(Vec2 direction);
    void SetPadButton(PadButton button, bool down);
    /// Moves the mouse there and clicks, a frame for each step; a tap on the phone platform.
    /// Presses at the first point, moves through the others a frame apart, and lets go at the last: a stroke.
    void DragThrough(const std::vector<Vec2>& screenPoints);
    void ClickAt(Vec2 screenPoint);
    /// The middle of a UI object, if it is shown and nothing covers it there.
    std::optional<Vec2> PointOf(Object& object) const;
    /// Clicks or taps the middle of a UI object. False when it cannot be reached.
    bool Click(Object& object);
    /// The first active button whose object has that name, or whose path ends with it, such as "Footer/Continue".
    static Ref<Object> FindButton(std::string_view name);
    /// The names of the buttons that a menu or a window offers, in scene order: those shown and usable that can be
    /// reached by keys, unlike the touch controls.
    static std::vector<std::string> ButtonNames();

    /// A PNG of the frame as it stands; the game must be drawn.
    void SaveScreenshot(const std::filesystem::path& path);

private:
    Options _options;
    std::filesystem::path _ownDataDir;
    std::mutex _logMutex;
    std::vector<std::string> _errors;
    std::unique_ptr<Engine> _engine;
    int64_t _frames = 0;
    int64_t _frameLimit = INT64_MAX;
    bool _padPlugged = false;
    bool _draw = false;
};

}  // namespace duskar
