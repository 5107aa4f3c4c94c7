/*
 * Plays a pooled popup from its text to its release. Both update methods set the text and colour
 * and start the fade and the squash through `Show`, then start the rise; the end of the fade hands
 * the object back to its pool. The rise and the squash run on the object and the fade on the text,
 * so disabling has to stop the tweens of both.
 */
#include "entities/feedback/damage_visual.h"

#include <fmt/format.h>

#include "entities/feedback/squash.h"
#include "framework/localization/localization_system.h"
#include "framework/pools/generic_object.h"
#include "platform/assets/fields.h"
#include "platform/tween/tween.h"
#include "platform/ui/text/text.h"

namespace duskar {
namespace {

constexpr float OFFSET_Y = 0.5f;
constexpr float NUMBER_RISE_SECONDS = 1;
constexpr float NUMBER_FADE_SECONDS = 1.75f;

}  // namespace

void DamageVisual::Describe(Fields<DamageVisual>& fields) { fields.Required("damageText", &DamageVisual::_damageText); }

void DamageVisual::OnCreate() { _actualPosition = Position(); }

// The last rise left the object higher up, so each use starts again from the position it had on
// creation.
void DamageVisual::OnEnable() { GetObject().SetPosition(_actualPosition); }

// A popup that is recalled early must not fade out its next use.
void DamageVisual::OnDisable() {
    Tweens::KillAll(GetObject());
    if (_damageText) Tweens::KillAll(*_damageText);
}

void DamageVisual::UpdateDamageVisual(int damage, Color damageColor, bool isAdding) {
    Show(GetDamageText(damage, isAdding), damageColor, NUMBER_FADE_SECONDS, 0);
    Rise(OFFSET_Y, NUMBER_RISE_SECONDS);
}

void DamageVisual::UpdateTextVisual(std::string_view keyText, Color damageColor, float duration,
                                    float offsetYMultiplier, float delay, int sizePercentage) {
    const std::string text = LocalizationSystem::GetLocalizedText(keyText);
    Show(fmt::format("<size={0}%>{1}", sizePercentage, text), damageColor, duration, delay);
    // The rise does not wait for `delay`: with a duration of 1 and a delay of 0.5, the text stops
    // rising after 1 second and is gone after 1.5.
    Rise(OFFSET_Y * offsetYMultiplier, duration);
}

std::string DamageVisual::GetDamageText(int damage, bool isAdding) {
    return isAdding ? fmt::format("+{0}", damage) : std::to_string(damage);
}

void DamageVisual::ReleaseDamageVisual() {
    if (const auto pooled = GetComponent<GenericObject>()) pooled->Release();
}

void DamageVisual::Show(std::string text, Color color, float fadeSeconds, float fadeDelay) {
    _damageText->SetText(std::move(text));
    _damageText->SetColor(color);
    // Slow at first, so that the text can be read before it goes.
    Tweens::Tint(*_damageText, Color::Clear(), fadeSeconds)
        .SetEase(Ease::InQuad)
        .SetDelay(fadeDelay)
        .OnComplete([this] { ReleaseDamageVisual(); });

    // A squash that was cut short leaves the object at some scale in between.
    GetObject().SetLocalScale(Vec3(1));
    Squash(GetObject(), Vec3(1));
}

void DamageVisual::Rise(float height, float seconds) {
    Tweens::MoveY(GetObject(), Position().y + height, seconds).SetEase(Ease::OutQuart);
}

}  // namespace duskar
