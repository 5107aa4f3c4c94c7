#pragma once

#include "platform/scene/component.h"

namespace duskar {

class Batcher;

/// Base of what is drawn over the world, straight onto the screen, such as a canvas. A subclass that overrides
/// `OnEnable` or `OnDisable` calls these.
class Overlay : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// Lower ones are drawn first; equal ones in the order of enabling.
    virtual int DrawOrder() const = 0;
    /// In screen pixels from the bottom left.
    virtual void Draw(Batcher& batcher) = 0;
};

}  // namespace duskar
