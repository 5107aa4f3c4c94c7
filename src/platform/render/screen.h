#pragma once

#include <vector>

#include "platform/core/math.h"

/// The surface that the game is drawn on: the window, or what stands for it in a run without one. Screen positions
/// are its pixels, y up from the bottom left.
namespace duskar::Screen {

/// The drawing resolution: the window's, unless `SetResolution` has lowered it.
Vec2Int Size();
inline int Width() { return Size().x; }
inline int Height() { return Size().y; }
/// The part that no notch or rounded corner hides.
Rect SafeArea();

/// Draws at a lower resolution and stretches the result over the window. The proportion is kept when that is resized.
void SetResolution(Vec2Int size);
/// The resolutions that the display supports, in its order; one may repeat for each refresh rate.
std::vector<Vec2Int> Resolutions();
void ResizeWindow(Vec2Int size);

bool IsFullscreen();
void SetFullscreen(bool fullscreen);

/// Frames a second; 0, the default, follows the display.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// The screen position of a point as the system reports it: in window units from the top left.
Vec2 FromWindowPoint(Vec2 point);

/// Starts afresh, for a new launch. `size` counts only while there is no window.
void Reset(Vec2Int size, bool hasNotch);

}  // namespace duskar::Screen
