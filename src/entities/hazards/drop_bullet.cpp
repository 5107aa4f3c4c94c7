/*
 * Handles one bullet's place in the cross, its drift and its pop. It keeps its place until
 * `SetDropBullet` gives it a random course and a timed pop, and a hit can pop it sooner. An
 * enabled collider marks a bullet that has not popped yet. Popping leaves the object itself
 * active, shrunk to nothing, until `ActiveBullets` restores its scale and collider for the next
 * use.
 */
#include "entities/hazards/drop_bullet.h"

#include "dungeon/flow/game_manager.h"
#include "entities/entity.h"
#include "entities/hazards/cross_bullet.h"
#include "framework/audio/audio_manager.h"
#include "platform/assets/fields.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"

namespace duskar {
namespace {

constexpr int DAMAGE = 8;
constexpr DashArgs PUSH{10, 40, 100, 0.1f, 0.12f};
constexpr std::array ARMS{Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)};
constexpr float GAP_BETWEEN_BULLETS = 0.77f;
constexpr float MIN_SPEED = 0.69f;
constexpr float MAX_SPEED = 1.9f;
constexpr float TIME_REDUCING_SIZE = 0.19f;
constexpr float EARSHOT = 10;

}  // namespace

void DropBullet::Describe(Fields<DropBullet>& fields) { fields.Optional("popClip", &DropBullet::_popClip); }

void DropBullet::OnCreate() {
    _collider = GetComponent<Collider>();
    _crossBullet = GetObject().GetComponentInParent<CrossBullet>();
}

void DropBullet::Update() {
    if (_isDropped) GetObject().Translate(_curDirection * _curSpeed * Time::Delta());
}

void DropBullet::OnTriggerEnter(Collider& other) {
    const Ref<IDamageable> damageable = other.GetComponent<IDamageable>();
    if (!damageable) return;
    damageable->Damage(DAMAGE, _crossBullet->GunOwner());
    const Ref<Entity> entity = other.GetComponent<Entity>();
    // A drifting bullet pushes along its course; one still in the cross pushes the entity
    // backwards, away from where it looks.
    if (entity && entity->IsActive()) entity->PushEntity(PUSH, _isDropped ? _curDirection : -entity->LookDir());
    DeactiveBullets();
}

void DropBullet::OnDisable() {
    CancelAllInvokes();
    Tweens::KillAll(GetObject());
}

void DropBullet::ActiveBullets(int order, int maxBulletsInRow) {
    GetObject().SetLocalScale(Vec3(1));
    _collider->SetEnabled(true);
    _isDropped = false;
    const int arm = order / maxBulletsInRow;
    // Order 4 with 3 in a row gives arm 1 and place 2, so the position (-1.54, 0). Places count
    // from 1, which keeps the middle free.
    const auto place = static_cast<float>(order % maxBulletsInRow + 1);
    if (arm < std::ssize(ARMS)) GetObject().SetLocalPosition(ARMS[arm] * place * GAP_BETWEEN_BULLETS);
}

void DropBullet::SetDropBullet(float timeToDeactive) {
    _curSpeed = Random::Range(MIN_SPEED, MAX_SPEED);
    _curDirection = Normalized(Random::InsideUnitCircle());
    _isDropped = true;
    // The pop starts early by the time it takes to shrink: 12.19 seconds put it at 12.
    Invoke(&DropBullet::DeactiveBullets, timeToDeactive - TIME_REDUCING_SIZE);
}

void DropBullet::DeactiveBullets() {
    // A timed pop that follows a hit ends here, so the sound is not played twice.
    if (!_collider->IsActiveAndEnabled()) return;
    Tweens::Scale(GetObject(), Vec3(0), TIME_REDUCING_SIZE);
    // Off at once, so that the bullet hurts nobody while it shrinks.
    _collider->SetEnabled(false);
    const Ref<Object> player = GameManager::Instance->PlayerTransform();
    if (Distance(Position(), player->Position()) <= EARSHOT) AudioManager::PlaySound(_popClip);
}

void DropBullet::ForceDeactivateBullets() {
    if (_collider->IsEnabled()) CancelAllInvokes();
}

}  // namespace duskar
