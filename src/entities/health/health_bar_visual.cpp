/*
 * Shows an entity's health as the filled part of a bar, redrawn whenever the health system reports
 * a heal or a hit. The bar starts full and hidden, and the first such event brings it up.
 */
#include "entities/health/health_bar_visual.h"

#include "entities/health/health_system.h"
#include "platform/assets/fields.h"
#include "platform/ui/image.h"

namespace duskar {

void HealthBarVisual::Describe(Fields<HealthBarVisual>& fields) {
    fields.Required("healthBarLayout", &HealthBarVisual::_healthBarLayout);
    fields.Required("healthBarImage", &HealthBarVisual::_healthBarImage);
}

void HealthBarVisual::OnCreate() { _healthSystem = GetComponent<HealthSystem>(); }

void HealthBarVisual::Start() {
    _healthSystem->OnHeal.Subscribe(this, &HealthBarVisual::HealthSystem_OnHealthChanged);
    // A hit taken wholly by the shield arrives here too, so the bar can appear while still full.
    _healthSystem->OnDamage.Subscribe(this, &HealthBarVisual::HealthSystem_OnHealthChanged);
    _healthBarImage->SetFillAmount(1);
    Hide();
}

void HealthBarVisual::UpdateHealthBarVisual() {
    // The floor of 1 keeps the division defined while the maximum is 0. Health 30 of 120 fills
    // 0.25.
    const int maximum = std::max(1, _healthSystem->MaxHealth());
    _healthBarImage->SetFillAmount(static_cast<float>(_healthSystem->Health()) / static_cast<float>(maximum));
}

void HealthBarVisual::HealthSystem_OnHealthChanged() {
    Show();
    UpdateHealthBarVisual();
}

}  // namespace duskar
