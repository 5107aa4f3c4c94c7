/*
 * Runs a cross of bullets through three stages: spinning in the hand, flying while the spin dies
 * down, and standing still while the bullets drift off. `SetCrossBullet` starts it, and from there
 * the invokes and the flight clock in `Update` lead from one stage to the next. The bullets hang
 * below this object, so they turn and travel with it until it stops.
 */
#include "entities/hazards/cross_bullet.h"

#include "entities/hazards/drop_bullet.h"
#include "framework/audio/audio_manager.h"
#include "framework/pools/generic_object.h"
#include "platform/assets/fields.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/random.h"

namespace duskar {
namespace {

constexpr int BULLETS_IN_AN_ARM = 3;
constexpr float START_ROT_SPEED = 219;
constexpr float DELAY_TO_APPLY_MOVEMENT = 0.69f;
constexpr float MIN_DURATION = 1.69f;
constexpr float MAX_DURATION = 2.19f;
constexpr float DELAY_TO_FREE_BULLETS = 0.19f;
constexpr float TIME_TO_DEACTIVE = 12.19f;

}  // namespace

void CrossBullet::Describe(Fields<CrossBullet>& fields) {
    fields.Optional("separateBulletClip", &CrossBullet::_separateBulletClip);
}

void CrossBullet::OnCreate() { _dropBullets = GetObject().GetComponentsInChildren<DropBullet>(Object::Search::All); }

void CrossBullet::Update() {
    if (_hasStopped) return;
    float currenRotSpeed = START_ROT_SPEED;
    if (_applyMovement) {
        // The spin falls with the square of the time left: halfway through the flight it is down
        // to a quarter, about 55 degrees a second.
        const float left = 1 - Clamp01(_time / _curDuration);
        currenRotSpeed *= left * left;
        _time += Time::Delta();
    } else if (_handOwner) {
        GetObject().SetPosition(_handOwner->Position());
    }
    GetObject().SetLocalRotation(GetObject().LocalRotation() + _rotDir * currenRotSpeed * Time::Delta());

    if (_time < _curDuration) return;
    _hasStopped = true;
    Invoke(&CrossBullet::SeparateBullets, DELAY_TO_FREE_BULLETS);
}

// Every use ends here, also one that the pools recall, so that nothing of it reaches the next.
void CrossBullet::OnDisable() {
    _hasStopped = true;
    _gunOwner = {};
    CancelAllInvokes();
    Tweens::KillAll(GetObject());
}

void CrossBullet::SetCrossBullet(const Ref<Object>& target, bool clockwise, const Ref<Object>& hand, float scaleDelay) {
    _handOwner = hand;
    GetObject().SetPosition(hand->Position());
    // Twelve bullets fill four arms of three, in the order in which they were found.
    for (int i = 0; i < std::ssize(_dropBullets); ++i) _dropBullets[i]->ActiveBullets(i, BULLETS_IN_AN_ARM);

    _hasStopped = false;
    _applyMovement = false;
    _currentTarget = target;
    _rotDir = clockwise ? 1 : -1;
    _time = 0;
    _curDuration = Random::Range(MIN_DURATION, MAX_DURATION);
    // A `scaleDelay` of 2 halves the wait to 0.345 seconds; it has to be above zero.
    Invoke(&CrossBullet::DelayApplyMovement, DELAY_TO_APPLY_MOVEMENT / scaleDelay);
}

void CrossBullet::DeleteCrossBullet() {
    for (const Ref<DropBullet>& bullet : _dropBullets) bullet->ForceDeactivateBullets();
    ReleaseCrossBullet();
}

void CrossBullet::DelayApplyMovement() {
    // The position is read once, so the target can still step away. Without a target the cross
    // spins out where it is.
    if (_currentTarget) Tweens::Move(GetObject(), _currentTarget->Position(), _curDuration);
    _handOwner = {};
    _applyMovement = true;
}

void CrossBullet::SeparateBullets() {
    AudioManager::PlaySound(_separateBulletClip);
    for (const Ref<DropBullet>& bullet : _dropBullets) bullet->SetDropBullet(TIME_TO_DEACTIVE);
    // The bullets count their shrinking into the same time, so they are gone just as the cross is
    // released.
    Invoke(&CrossBullet::ReleaseCrossBullet, TIME_TO_DEACTIVE);
}

void CrossBullet::ReleaseCrossBullet() { GetComponent<GenericObject>()->Release(); }

}  // namespace duskar
