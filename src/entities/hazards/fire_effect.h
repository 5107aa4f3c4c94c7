#pragma once

#include "platform/scene/component.h"

namespace duskar {

/// The pooled flames that follow a burning victim for a second.
class FireEffect : public Component {
public:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

    FireEffect& SetTarget(const Ref<Object>& target);
    void Release();

private:
    Ref<Object> _targetFollow;
};

}  // namespace duskar
