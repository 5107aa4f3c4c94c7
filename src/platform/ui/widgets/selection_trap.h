#pragma once

#include "platform/scene/component.h"

namespace duskar {

/// Keeps the keyboard and the gamepad inside its object while that is active, and then gives the selection back. It is
/// for what covers the game unasked, such as an ad, whatever windows open and close underneath.
///
///     SelectionTrap: {firstSelected: Close}
class SelectionTrap : public Component {
public:
    static void Describe(Fields<SelectionTrap>& fields);

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    bool HoldsSelection() const;

    Ref<Object> _firstSelected;
    Ref<Object> _taken;
};

}  // namespace duskar
