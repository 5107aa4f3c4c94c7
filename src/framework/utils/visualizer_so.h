#pragma once

#include "platform/assets/assets.h"
#include "platform/render/sprite.h"

namespace duskar {

/// Base of the records that have a preview picture for the shop, book and buff screens.
class VisualizerSO : public Record {
public:
    virtual SpritePtr VisualizeSprite() const = 0;
};

}  // namespace duskar
