/*
 * Launches the game without sound or a window of its own and steps it at a fixed time per frame,
 * whatever the wall clock says. Input is queued first and a frame then consumes it, so clicks and
 * drags run frames of their own between their events. All of them go through the one frame method,
 * which counts frames and stops at the limit. Finding a button, checking that its middle can be
 * reached and clicking there are separate steps that build on each other.
 */
#include "driver.h"

#include <chrono>
#include <cstdlib>
#include <iostream>

#include <fmt/format.h>

#include "app/application.h"
#include "platform/core/log.h"
#include "platform/render/render_system.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui.h"
#include "platform/ui/widgets/button.h"

namespace duskar {
namespace {

constexpr int PAD = 0;
constexpr float CURSOR_NUDGE = 50;

std::filesystem::path MakeDataDir() {
    // mkdtemp writes the folder's real name over the final X's, so it needs a string it may
    // change, and that same string is returned.
    std::string folder = std::filesystem::temp_directory_path() / "duskar-playtest-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("no temporary folder can be made");
    return folder;
}

bool IsShownButton(const Button& button) {
    const auto canvas = button.GetObject().GetComponentInParent<Canvas>();
    return button.IsActiveAndEnabled() && button.IsInteractable() && canvas && canvas->IsShown();
}

bool EndsWithPath(const Object& object, std::string_view name) {
    const std::string path = object.Path();
    // A path must match from a slash on: "Footer/Continue" fits "Menu/Footer/Continue" but not
    // "Menu/BigFooter/Continue". The size comparison keeps the index of that slash from going
    // below zero.
    return object.Name() == name ||
           (path.size() > name.size() && path.ends_with(name) && path[path.size() - name.size() - 1] == '/');
}

}  // namespace

Driver::Driver(Options options) : _options(std::move(options)) {
    // The folder's name is kept only when it was made here, and that is how the destructor knows
    // it may delete it. A folder given by the caller stays.
    if (_options.engine.dataDir.empty()) _options.engine.dataDir = _ownDataDir = MakeDataDir();
    _options.engine.display = _options.drawn ? DisplayMode::Offscreen : DisplayMode::None;
    _options.engine.audio = AudioMode::None;
    // Redirected before the launch, so that errors logged while the game starts are kept too. The
    // lock covers both the list and the terminal.
    Log::Redirect([this](const LogEntry& entry) {
        if (entry.level == LogLevel::Info) return;
        const std::lock_guard lock(_logMutex);
        if (entry.level == LogLevel::Error) _errors.push_back(entry.text);
        if (_options.echoLog) {
            std::cerr << (entry.level == LogLevel::Error ? "error: " : "warning: ") << entry.text << '\n';
        }
    });
    _draw = _options.drawn;
    _engine = LaunchGame(_options.engine);
}

Driver::~Driver() {
    // The engine goes first, while the log's handler can still use this object's list and mutex.
    // Then the handler, which holds `this`, is dropped, and only then is the data folder deleted.
    _engine.reset();
    Log::Redirect({});
    if (!_ownDataDir.empty()) {
        // With an error code, a folder that cannot be removed does not throw out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_ownDataDir, ignored);
    }
}

void Driver::Frame() {
    if (_frames >= _frameLimit) return;
    const auto start = std::chrono::steady_clock::now();
    _engine->Frame(FRAME_SECONDS, _draw);
    ++_frames;
    if (onFrameTimed) {
        // The count has already gone up, so the callback sees this frame included. Its own time is
        // not measured.
        onFrameTimed(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
}

void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

bool Driver::RunUntil(const std::function<bool()>& condition, float maxSeconds) {
    // The condition is tested before the first frame and again after the last: 1.5 seconds allow
    // 90 frames and 91 tests, and 0 seconds one test and no frame. At the frame limit the
    // countdown goes on without playing anything, so the wait still ends.
    for (long left = std::lround(maxSeconds / FRAME_SECONDS); !condition(); --left) {
        if (left == 0) return false;
        Frame();
    }
    return true;
}

void Driver::SetPadStick(Vec2 direction) {
    // Whichever of stick or button is used first plugs the pad in, and the connection is queued
    // ahead of the input that needs it.
    if (!std::exchange(_padPlugged, true)) Send(PadConnectionEvent{PAD, true});
    Send(PadAxisEvent{PAD, PadAxis::LeftX, direction.x});
    Send(PadAxisEvent{PAD, PadAxis::LeftY, direction.y});
}

void Driver::SetPadButton(PadButton button, bool down) {
    if (!std::exchange(_padPlugged, true)) Send(PadConnectionEvent{PAD, true});
    Send(PadButtonEvent{PAD, button, down});
}

// Runs two frames on the phone, three with a free mouse and four with a locked one, so the scene
// may have changed by the time it returns.
void Driver::ClickAt(Vec2 screenPoint) {
    if (IsPhone()) {
        // A finger of its own, so that one held on the controls stays where it is.
        constexpr int FINGER = 9;
        Send(TouchEvent{FINGER, TouchEvent::Phase::Down, screenPoint});
        Frame();
        Send(TouchEvent{FINGER, TouchEvent::Phase::Up, screenPoint});
        Frame();
        return;
    }
    // After the gamepad, the first movement only frees the cursor.
    if (Input::GetCursorLock() == CursorLock::Locked) {
        Send(MouseMoveEvent{Input::MousePosition() + CURSOR_NUDGE});
        Frame();
    }
    Send(MouseMoveEvent{screenPoint});
    Frame();
    // Press and release go to different frames, after one in which the cursor only rests on the
    // point.
    Send(MouseButtonEvent{MouseButton::Left, true});
    Frame();
    Send(MouseButtonEvent{MouseButton::Left, false});
    Frame();
}

void Driver::DragThrough(const std::vector<Vec2>& screenPoints) {
    if (screenPoints.empty()) return;
    constexpr int FINGER = 9;
    const bool phone = IsPhone();
    if (!phone && Input::GetCursorLock() == CursorLock::Locked) {
        Send(MouseMoveEvent{Input::MousePosition() + CURSOR_NUDGE});
        Frame();
    }
    const Vec2 first = screenPoints.front();
    if (phone) {
        Send(TouchEvent{FINGER, TouchEvent::Phase::Down, first});
    } else {
        Send(MouseMoveEvent{first});
        Frame();
        Send(MouseButtonEvent{MouseButton::Left, true});
    }
    Frame();
    // Starts again at the first point, so the first move after the press stays in place. Three
    // points take five frames on the phone, and six with a free mouse.
    for (const Vec2 point : screenPoints) {
        phone ? Send(TouchEvent{FINGER, TouchEvent::Phase::Move, point}) : Send(MouseMoveEvent{point});
        Frame();
    }
    phone ? Send(TouchEvent{FINGER, TouchEvent::Phase::Up, screenPoints.back()})
          : Send(MouseButtonEvent{MouseButton::Left, false});
    Frame();
}

std::optional<Vec2> Driver::PointOf(Object& object) const {
    if (!object.IsActive()) return {};
    // The rectangle is read from the layout, which may be behind changes made since the last
    // frame.
    UI::UpdateLayout();
    const Vec2 point = RectTransform::Of(object).ScreenRect().Center();
    const Ref<Object> hit = UI::HitTest(point);
    // The hit may be a child, such as a button's label, or a parent of the object. Anything else
    // there covers it.
    if (!hit || !(hit->IsUnder(object) || object.IsUnder(*hit))) return {};
    return point;
}

bool Driver::Click(Object& object) {
    const std::optional<Vec2> point = PointOf(object);
    if (point) ClickAt(*point);
    // True means that the point was reachable and clicked, not that the game responded.
    return point.has_value();
}

Ref<Object> Driver::FindButton(std::string_view name) {
    for (const Ref<Button>& button : Scenes::FindComponents<Button>()) {
        // Hidden or disabled buttons of the same name are passed over. Unlike `ButtonNames`, this
        // also finds buttons that keys cannot reach.
        if (IsShownButton(*button) && EndsWithPath(button->GetObject(), name)) return &button->GetObject();
    }
    return {};
}

std::vector<std::string> Driver::ButtonNames() {
    std::vector<std::string> names;
    for (const Ref<Button>& button : Scenes::FindComponents<Button>()) {
        // Names come without their paths and may repeat; looking up a repeated one gives the first
        // match.
        if (IsShownButton(*button) && button->IsNavigable()) names.push_back(button->GetObject().Name());
    }
    return names;
}

void Driver::SaveScreenshot(const std::filesystem::path& path) {
    System::Get<RenderSystem>().Screenshot().SavePng(path);
}

}  // namespace duskar
