#pragma once

#include "platform/core/math.h"

namespace duskar {

class Entity;

/// Something that a proximity selector can pick: a fighter to aim at, or a thing to use.
class ISelectable {
public:
    virtual ~ISelectable() = default;

    virtual bool CanBeSelected(Entity& selector) const = 0;
    virtual void OnHighlighted() = 0;
    virtual void OnStopHiglighted() = 0;
    /// The point that the selector measures to.
    virtual Vec2 GetPosition() const = 0;
};

}  // namespace duskar
