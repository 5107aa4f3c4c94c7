/*
 * Answers for the window where there is one, and from `state` where there is none. The drawing
 * size is not stored but worked out on each call from the full size and a scale, so it follows the
 * window by itself.
 */
#include "platform/render/screen.h"

#include "platform/device/window.h"

namespace duskar::Screen {
namespace {

/// What a phone held sideways loses on either side, as a fraction of its width.
constexpr float NOTCH_INSET = 0.04f;

struct State {
    Vec2Int windowlessSize{1280, 720};
    bool isWindowlessFullscreen = false;
    bool hasNotch = false;
    Vec2 resolutionScale{1};
    int targetFrameRate = 0;
} state;

Vec2Int FullSize() { return Window::Current() ? Window::Current()->PixelSize() : state.windowlessSize; }

}  // namespace

Vec2Int Size() { return glm::max(Vec2Int(glm::round(Vec2(FullSize()) * state.resolutionScale)), 1); }

// Only the sides are cut: with a notch, a width of 1280 loses 51 pixels on each side, leaving x
// from 51 to 1229.
Rect SafeArea() {
    const Vec2 size = Size();
    const Vec2 inset(state.hasNotch ? std::round(size.x * NOTCH_INSET) : 0, 0);
    return {inset, size - inset};
}

// Stored as a proportion, at most 1 on each axis: 1280x720 in a 1920x1080 window becomes 1707x960
// once that grows to 2560x1440.
void SetResolution(Vec2Int size) { state.resolutionScale = glm::min(Vec2(size) / Vec2(FullSize()), 1.0f); }

std::vector<Vec2Int> Resolutions() {
    return Window::Current() ? Window::Current()->DisplayModes() : std::vector{state.windowlessSize};
}

void ResizeWindow(Vec2Int size) {
    state.windowlessSize = glm::max(size, 1);
    if (Window* window = Window::Current()) window->Resize(size);
}

bool IsFullscreen() { return Window::Current() ? Window::Current()->IsFullscreen() : state.isWindowlessFullscreen; }

void SetFullscreen(bool fullscreen) {
    state.isWindowlessFullscreen = fullscreen;
    if (Window* window = Window::Current()) window->SetFullscreen(fullscreen);
}

int TargetFrameRate() { return state.targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { state.targetFrameRate = std::max(framesPerSecond, 0); }

Vec2 FromWindowPoint(Vec2 point) {
    const Vec2 points = Window::Current() ? Window::Current()->PointSize() : state.windowlessSize;
    // Flips y, then scales from window units to pixels: (200, 150) in an 800x600 window with a
    // 1600x1200 screen gives (400, 900).
    return Vec2(point.x, points.y - point.y) / points * Vec2(Size());
}

// Members not listed return to their defaults, the resolution scale and frame rate among them.
void Reset(Vec2Int size, bool hasNotch) { state = {.windowlessSize = size, .hasNotch = hasNotch}; }

}  // namespace duskar::Screen
