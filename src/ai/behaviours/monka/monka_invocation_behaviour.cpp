/*
 * Puts rattles before a base-class summoning and a shield after it. IEndInvocation makes her
 * invulnerable, takes a shield from the pool and waits until no summoned minion is left. The end
 * of that wait or her death lifts both, and OnDestroy also returns the shield.
 */
#include "ai/behaviours/monka/monka_invocation_behaviour.h"

#include "entities/entity.h"
#include "entities/health/health_system.h"
#include "framework/audio/audio_manager.h"
#include "framework/pools/generic_object.h"
#include "framework/pools/pool_manager.h"

namespace duskar {
namespace {

constexpr float TRIGGER_DISTANCE = 20;
constexpr int RATTLES = 3;
constexpr float SECONDS_BETWEEN_RATTLES = 0.3f;
/// From her feet to the bubble's.
constexpr Vec2 SHIELD_OFFSET{0, -0.3f};
constexpr float SHIELD_SCALE = 1.25f;

}  // namespace

void MonkaInvocationBehaviour::OnCreate() {
    InvocationBehaviour::OnCreate();
    MakeStationary();
    SetTriggerDistance(TRIGGER_DISTANCE);
}

Routine MonkaInvocationBehaviour::IStartInvocation() {
    for (int rattle = 0; rattle < RATTLES; ++rattle) {
        AudioManager::PlaySound(ActionType::Rattle);
        co_await Seconds(SECONDS_BETWEEN_RATTLES);
    }
}

Routine MonkaInvocationBehaviour::IEndInvocation() {
    GetEntity()->GetHealthSystem()->SetInvulnerable(true);
    _shield = PoolManager::Instance->GetPooledObject(PoolObject::Shield);
    _shield->SetPosition(Position() + SHIELD_OFFSET);
    _shield->SetRotation(0);
    _shield->SetLocalScale(Vec2(SHIELD_SCALE));

    co_await Until([this] { return MinionsSummoned().empty(); });
    GetEntity()->GetHealthSystem()->SetInvulnerable(false);
    ReleaseShield();
}

void MonkaInvocationBehaviour::OnDead(HealthSystem& healthSystem) {
    InvocationBehaviour::OnDead(healthSystem);
    // Death can come while the wait above is unfinished, so its clean-up is repeated here.
    GetEntity()->GetHealthSystem()->SetInvulnerable(false);
    ReleaseShield();
}

void MonkaInvocationBehaviour::OnDestroy() { ReleaseShield(); }

void MonkaInvocationBehaviour::ReleaseShield() {
    // Emptying _shield first means that a second call finds nothing, and the pooled object is
    // released just once.
    const Ref<Object> shield = std::exchange(_shield, {});
    if (!shield) return;
    // The scale goes back from 1.25 to 1 before the release, or the shield's next user would get
    // it enlarged.
    shield->SetLocalScale(Vec2(1));
    shield->GetComponent<GenericObject>()->Release();
}

}  // namespace duskar
