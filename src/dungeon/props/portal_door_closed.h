#pragma once

#include "platform/core/color.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace duskar {

class SpriteRenderer;

/// Gives a portal the look of the run's mode.
class PortalDoorClosed : public Component {
public:
    static void Describe(Fields<PortalDoorClosed>& fields);

    void Start() override;

private:
    Ref<SpriteRenderer> _portalDoor;
    Ref<SpriteRenderer> _portalInDoor;
    SpritePtr _hardMode;
    SpritePtr _normalMode;
    /// The swirl inside the arch.
    SpriteSetPtr _hardModeIndoor;
    SpriteSetPtr _normalModeIndoor;
    Ref<SpriteRenderer> _lightHardMode;
    Ref<SpriteRenderer> _light2HardMode;
    Color _lightColorHardMode;
    Color _lightColor2HardMode;
    bool _canChangeDoor = true;
};

}  // namespace duskar
