/*
 * Runs a long pull attack and, apart from it, counts hits to answer with a melee strike.
 * IAttraction stops the entity, brings out the attraction object, waits and then puts everything
 * back. OnDamage works from the health system's event from Start on, whether or not the routine is
 * running. Two flags record what the attack still holds, so that a restart in mid-attack undoes
 * just that.
 */
#include "ai/behaviours/golem/attraction_behaviour.h"

#include "ai/behaviours/golem/melee_behaviour.h"
#include "entities/entity.h"
#include "entities/health/health_system.h"
#include "entities/profile/reference_so.h"
#include "framework/audio/audio_manager.h"
#include "framework/camera/cm_camera_shake.h"
#include "platform/animation/animator.h"
#include "platform/assets/assets.h"
#include "platform/render/effects/particle_effect.h"

namespace duskar {
namespace {

constexpr std::string_view ATTRACTION = "Attraction";
constexpr std::string_view IS_ATTRACTION = "IsAttraction";
constexpr int ATTRACTION_OBJECT_REFERENCE = 2;

constexpr float TRIGGER_DISTANCE = 5;
/// The answering strike comes almost at once.
constexpr float ANSWER_PREPARATION_SECONDS = 0.09f;
constexpr int HITS_TO_ANSWER = 4;

constexpr float WIND_UP_SECONDS = 0.35f;
constexpr float ATTRACTION_SECONDS = 10;
/// The whirl dies down while the golem closes its core.
constexpr float WIND_DOWN_SECONDS = 2.19f;
constexpr float SHAKE_INTENSITY = 0.38f;
constexpr float SHAKE_FREQUENCY = 30;
constexpr float SHAKE_SECONDS = 11;

}  // namespace

void AttractionBehaviour::OnCreate() {
    EntityBehaviour::OnCreate();
    _meleeBehaviour = GetComponent<MeleeBehaviour>();
    // This changes the melee behaviour itself, so strikes that the AI starts also wind up in 0.09
    // seconds instead of its default 0.42.
    if (_meleeBehaviour) _meleeBehaviour->SetMeleePreparationTime(ANSWER_PREPARATION_SECONDS);
    SetTriggerDistance(TRIGGER_DISTANCE);
}

void AttractionBehaviour::Start() {
    EntityBehaviour::Start();
    GetEntity()->GetHealthSystem()->OnDamage.Subscribe(this, &AttractionBehaviour::OnDamage);
}

void AttractionBehaviour::OnDisable() {
    EntityBehaviour::OnDisable();
    if (const auto health = GetComponent<HealthSystem>())
        health->OnDamage.Unsubscribe(this, &AttractionBehaviour::OnDamage);
}

// The whirl stands in the room, not on the golem, and goes with it.
void AttractionBehaviour::OnDestroy() {
    if (_attractionObject) _attractionObject->Destroy();
}

// The blow that fells it is not answered.
void AttractionBehaviour::OnDamage(int /*amount*/) {
    if (GetEntity()->GetHealthSystem()->IsDead()) return;
    // Hits are counted, not their amounts: the first three only raise the counter, and the fourth
    // clears it and strikes.
    if (++_timesToAttack < HITS_TO_ANSWER) return;
    _timesToAttack = 0;
    if (_meleeBehaviour) _meleeBehaviour->TriggerBehaviour();
}

void AttractionBehaviour::TriggerBehaviour() {
    OnEndBehaviour = false;
    StartRoutine(IAttraction());
}

Routine AttractionBehaviour::IAttraction() {
    Animator& animator = BodyAnimator();
    animator.SetTrigger(ATTRACTION);
    animator.SetBool(IS_ATTRACTION, true);
    GetEntity()->StopEntityMovement(true);
    // Set along with the stop, so that a restart knows that there is one to lift.
    _isStopping = true;
    co_await Seconds(WIND_UP_SECONDS);

    BringOutAttraction();
    // The shake starts with the pull but lasts 11 seconds to its 10, so it runs on into the first
    // second of the wind-down.
    CmCameraShake::ShakeCamera(SHAKE_INTENSITY, SHAKE_FREQUENCY, SHAKE_SECONDS);
    AudioManager::PlaySound(ActionType::Wind_Rocky, {.withPitch = false, .volume = 1});
    _isHowling = true;
    co_await Seconds(ATTRACTION_SECONDS);
    _isHowling = false;

    animator.SetBool(IS_ATTRACTION, false);
    // Only the emission ends here. The object stays active through the wind-down, since switching
    // it off now would cut off the particles still in the air.
    for (const Ref<ParticleEffect>& particles : _particles) particles->Stop();
    co_await Seconds(WIND_DOWN_SECONDS);

    GetEntity()->StopEntityMovement(false);
    _isStopping = false;
    _attractionObject->SetActive(false);
    OnEndBehaviour = true;
}

void AttractionBehaviour::BringOutAttraction() {
    // The object is made on the first attack and its particle effects are gathered then; later
    // attacks use both again.
    if (!_attractionObject) {
        const Template* attraction = UtilsClass::GetReference<const Template*>(Kind(), ATTRACTION_OBJECT_REFERENCE);
        _attractionObject = attraction->Instantiate({.position = Position()});
        for (const Ref<Object>& child : _attractionObject->Children()) {
            if (const auto particles = child->GetComponent<ParticleEffect>()) _particles.push_back(particles);
        }
    }
    for (const Ref<ParticleEffect>& particles : _particles) particles->Play();
    _attractionObject->SetActive(true);
    // The object does not follow the golem, so each attack has to move it to where the golem now
    // stands.
    _attractionObject->SetPosition(Position());
    _attractionObject->SetRotation(0);
}

void AttractionBehaviour::GameManager_OnGameLogicRestart() {
    EntityBehaviour::GameManager_OnGameLogicRestart();
    StopAllRoutines();
    if (_attractionObject) _attractionObject->SetActive(false);
    if (BodyAnimator().GetBool(IS_ATTRACTION)) BodyAnimator().SetBool(IS_ATTRACTION, false);
    // The exchange reads and clears the flag in one step. A stop that this attack did not make is
    // left alone, and a second restart does nothing more.
    if (std::exchange(_isStopping, false)) GetEntity()->StopEntityMovement(false);
    if (std::exchange(_isHowling, false) && AudioManager::Instance) AudioManager::StopSound(ActionType::Wind_Rocky);
}

}  // namespace duskar
