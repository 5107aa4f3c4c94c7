#include "platform/device/window.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

#include <SDL.h>
#include <fmt/format.h>

#include "platform/render/bitmap.h"

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded to the end. Once it is unloaded, all that its statics hold looks leaked.
extern "C" int dlclose(void*) { return 0; }
#endif

namespace duskar {
namespace {

constexpr Vec2Int MINIMUM_SIZE{320, 180};
constexpr int USUAL_REFRESH_RATE = 60;
/// When the display sets the pace, the timer runs this much faster, so that it only steps in if vsync does not work.
constexpr double VSYNC_HEADROOM = 1.02;

Window* current = nullptr;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// Without a display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool IsInvisibleFallback() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy");
}

}  // namespace

Window::Window(const WindowOptions& options) {
    if (options.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (!SDL_getenv("XDG_RUNTIME_DIR")) {
        // Wayland cannot work without that folder, and says so on the terminal if it is tried.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
    // Through GLX, a driver that fails to load ends the program with a dump of X protocol; EGL reports it instead.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    const bool hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!hasVideo) Fail("Cannot open a window: no display was found");
    try {
        Open(options);
    } catch (...) {
        Close();
        throw;
    }
    if (!options.offscreen) current = this;
}

Window::~Window() { Close(); }

void Window::Open(const WindowOptions& options) {
    if (!options.offscreen && IsInvisibleFallback())
        throw std::runtime_error("Cannot open a window: no display was found");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Vec2Int size = options.size;
    if (SDL_Rect usable;
        options.fitDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        const float scale = std::min({1.0f, float(usable.w) / size.x, float(usable.h) / size.y});
        size = glm::max(Vec2Int(Vec2(size) * scale), 1);
    }

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    _window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (_window) _context = SDL_GL_CreateContext(_window);
    if (!_context) Fail("Cannot draw: a graphics driver with OpenGL ES 3.0 is needed");

    const Vec2Int minimum = glm::min(MINIMUM_SIZE, size);
    SDL_SetWindowMinimumSize(_window, minimum.x, minimum.y);
    // Adaptive vsync shows a late frame at once, where plain vsync would halve the frame rate.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

void Window::Close() {
    if (current == this) current = nullptr;
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window* Window::Current() { return current; }

Vec2Int Window::PixelSize() const {
    Vec2Int size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return glm::max(size, 1);
}

Vec2Int Window::PointSize() const {
    Vec2Int size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    return glm::max(size, 1);
}

void Window::Resize(Vec2Int points) { SDL_SetWindowSize(_window, points.x, points.y); }

bool Window::IsFullscreen() const { return SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN; }

void Window::SetFullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

std::vector<Vec2Int> Window::DisplayModes() const {
    std::vector<Vec2Int> sizes;
    const int display = SDL_GetWindowDisplayIndex(_window);
    for (int i = 0; i < SDL_GetNumDisplayModes(display); ++i)
        if (SDL_DisplayMode mode; SDL_GetDisplayMode(display, i, &mode) == 0) sizes.emplace_back(mode.w, mode.h);
    return sizes;
}

void Window::SetIcon(const Bitmap& icon) {
    Bitmap topDown = icon;
    topDown.FlipRows();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(topDown.Pixels().data(), icon.Width(), icon.Height(), 32,
                                                              icon.Width() * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
}

void Window::Present(int targetFrameRate) {
    SDL_GL_SwapWindow(_window);

    const int refreshRate = RefreshRate();
    double rate = targetFrameRate > 0 ? targetFrameRate : refreshRate;
    if (SDL_GL_GetSwapInterval() != 0 && rate >= refreshRate) rate *= VSYNC_HEADROOM;
    // A late frame is not made up for, or the next ones would rush.
    const auto period = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(1 / rate));
    _frameDue = std::max(_frameDue + period, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(_frameDue);
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode;
    const bool isKnown = SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(_window), &mode) == 0;
    return isKnown && mode.refresh_rate > 0 ? mode.refresh_rate : USUAL_REFRESH_RATE;
}

}  // namespace duskar
