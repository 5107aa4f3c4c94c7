#pragma once

#include <string>

namespace duskar {

// clang-format off
/// A key by its place on the keyboard, whatever the layout prints on it. `Back` is a phone's back key.
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Up, Down, Left, Right,
    Space, Enter, Escape, Tab, Backspace, Delete, Home, End, Backquote, Shift, Back,
    Count
};
// clang-format on

enum class MouseButton { Left, Right, Middle, Count };

/// The four face buttons are named by where they sit, since every make labels them differently.
enum class PadButton {
    South,
    East,
    West,
    North,
    LeftShoulder,
    RightShoulder,
    Start,
    Back,
    Up,
    Down,
    Left,
    Right,
    Count
};

/// Sticks run from -1 to 1 with y up; triggers from 0 to 1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

enum class ControllerType { Keyboard, Mouse, Touch, Gamepad };

/// One input device. Only gamepads differ by id.
struct Controller {
    ControllerType type = ControllerType::Keyboard;
    int id = 0;
    std::string name;

    bool operator==(const Controller& other) const { return type == other.type && id == other.id; }
};

}  // namespace duskar
