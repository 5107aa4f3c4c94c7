#pragma once

#include "platform/scene/component.h"

namespace duskar {

/// Shows the image on its object while the control above it is selected, so that the focus is found at a glance.
class SelectionMark : public Component {
public:
    void LateUpdate() override;
};

}  // namespace duskar
