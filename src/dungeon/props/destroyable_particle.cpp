/*
 * Moves a particle along a curve to the floor while it fades, then returns it to its pool. Update
 * runs the fade and IMoveToFloor the flight; the release waits until both are over, whichever ends
 * last.
 */
#include "dungeon/props/destroyable_particle.h"

#include "framework/pools/generic_object.h"
#include "framework/utils/world_effects.h"
#include "platform/assets/fields.h"
#include "platform/render/sprite_renderer.h"

namespace duskar {
namespace {

constexpr float TIMER_TO_RELEASE = 5;

}  // namespace

void DestroyableParticle::Describe(Fields<DestroyableParticle>& fields) {
    fields.Optional("speedToFloor", &DestroyableParticle::_speedToFloor);
    fields.Required("particleSpriteRenderer", &DestroyableParticle::_particleSpriteRenderer);
}

// Kept so that OnEnable can undo the fade of the previous use.
void DestroyableParticle::OnCreate() { _initialColor = _particleSpriteRenderer->GetColor(); }

void DestroyableParticle::OnEnable() {
    _currentTimer = TIMER_TO_RELEASE;
    _isReleasing = false;
    _particleSpriteRenderer->SetColor(_initialColor);
}

void DestroyableParticle::Update() {
    if (_currentTimer > 0) {
        // Falls evenly with the time left: with 2.5 of the 5 seconds remaining, the alpha is 0.5.
        _particleSpriteRenderer->SetAlpha(_currentTimer / TIMER_TO_RELEASE);
        _currentTimer -= Time::Delta();
    } else if (_isReleasing) {
        Release();
    }
}

void DestroyableParticle::OnSetItem(Vec2 endPosition, SpritePtr sprite) {
    _particleSpriteRenderer->SetSprite(std::move(sprite));
    StartRoutine(IMoveToFloor(endPosition));
}

Routine DestroyableParticle::IMoveToFloor(Vec2 endPosition) {
    co_await UtilsClass::IBezierCurveMovement(&GetObject(), endPosition, _speedToFloor);
    // Only marks the landing. Update releases the particle once the timer has also run out.
    _isReleasing = true;
}

void DestroyableParticle::Release() {
    // Cleared first, so that a further Update does not release it again.
    _isReleasing = false;
    GetComponent<GenericObject>()->Release();
}

}  // namespace duskar
