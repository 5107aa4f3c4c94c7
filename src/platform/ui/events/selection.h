#pragma once

#include <optional>

#include "platform/scene/object.h"

namespace duskar {

class Selectable;

enum class MoveDirection { Left, Right, Up, Down };

Vec2 ToVector(MoveDirection direction);

/// Told when its object gains or loses the selection, beside the object's `Selectable`.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;

    virtual void OnSelected() {}
    virtual void OnDeselected() {}
};

/// Remembers which object is selected, and works it by the keyboard and the gamepad.
class Selection {
public:
    const Ref<Object>& Selected() const { return _selected; }
    void Select(const Ref<Object>& object);

    void Update();

private:
    /// The move that is due in this frame: one when a direction is pushed, and more while it is held.
    std::optional<MoveDirection> TakeMove();
    /// The selected control, if it is there to be worked.
    Selectable* Control() const;

    Ref<Object> _selected;
    std::optional<MoveDirection> _held;
    /// Real seconds. Empty while the held direction is not to repeat.
    std::optional<float> _untilRepeat;
    bool _isMoving = false;
};

/// The nearest control in a direction on the same canvas, or null.
Selectable* FindNeighbour(const Selectable& from, MoveDirection direction);

}  // namespace duskar
