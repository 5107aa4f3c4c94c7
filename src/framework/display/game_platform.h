#pragma once

#include "platform/device/device.h"

/// Which of the two platforms the game is running as.
namespace duskar::GamePlatform {

inline bool IsMobile() { return Device::IsPhone(); }
inline bool IsDesktop() { return !IsMobile(); }

}  // namespace duskar::GamePlatform
