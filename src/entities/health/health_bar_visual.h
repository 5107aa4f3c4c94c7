#pragma once

#include "platform/scene/component.h"

namespace duskar {

class HealthSystem;
class Image;

/// The small bar over an entity, hidden until its health first changes.
class HealthBarVisual : public Component {
public:
    static void Describe(Fields<HealthBarVisual>& fields);

    void OnCreate() override;
    void Start() override;

    void Show() { _healthBarLayout->SetActive(true); }
    void Hide() { _healthBarLayout->SetActive(false); }
    void UpdateHealthBarVisual();

private:
    void HealthSystem_OnHealthChanged();

    Ref<Object> _healthBarLayout;
    Ref<Image> _healthBarImage;
    Ref<HealthSystem> _healthSystem;
};

}  // namespace duskar
