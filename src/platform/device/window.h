#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/core/math.h"

struct SDL_Window;

namespace duskar {

class Bitmap;

struct WindowOptions {
    std::string title;
    Vec2Int size{1280, 720};
    bool fullscreen = false;
    /// Shrinks `size`, keeping its shape, until it fits the display: for a size that the player did not ask for.
    bool fitDisplay = false;
    /// Only a graphics context: nothing is shown, and no display is needed.
    bool offscreen = false;
};

/// The operating system's window with its OpenGL ES 3 context. There is at most one at a time.
class Window {
public:
    /// Throws, with one line that a player can act on, when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The window that the player sees; null in a run without one.
    static Window* Current();

    SDL_Window* Handle() const { return _window; }

    /// In real pixels.
    Vec2Int PixelSize() const;
    /// In the units of the system's pointer events, which on a high-DPI display are larger than pixels.
    Vec2Int PointSize() const;
    void Resize(Vec2Int points);

    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);
    /// The sizes that the display supports, in its order; one may repeat for each refresh rate.
    std::vector<Vec2Int> DisplayModes() const;

    void SetIcon(const Bitmap& icon);

    /// Shows what was drawn, then waits as long as it takes to keep to `targetFrameRate`; 0 is the display's rate.
    void Present(int targetFrameRate);

private:
    void Open(const WindowOptions& options);
    void Close();
    int RefreshRate() const;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::chrono::steady_clock::time_point _frameDue;
};

}  // namespace duskar
