/*
 * Draws warning lines from the emitters of one random pattern to the walls, then turns the same
 * lines into beams that damage whatever crosses them. IPattern sets the pace and IWidthPulse
 * animates the width beside it, sharing the list of beams. Cast serves both phases, and the layer
 * mask in force decides whether it finds walls or targets. The beams come from the pool, and
 * RemoveAllLasers fades them and hands them back after a use, on death and on a restart. OnCreate
 * also rebuilds the boss's rig.
 */
#include "ai/behaviours/abbadon/fire_patterns_behaviour.h"

#include "ai/enemy_ai.h"
#include "dungeon/generation/wall.h"
#include "entities/entity.h"
#include "entities/feedback/entity_damage_glow.h"
#include "entities/health/damageable.h"
#include "entities/profile/reference_so.h"
#include "entities/weapons/gun_behaviour.h"
#include "framework/audio/audio_manager.h"
#include "framework/camera/cm_camera_shake.h"
#include "framework/pools/generic_object.h"
#include "framework/pools/pool_manager.h"
#include "framework/utils/chance.h"
#include "framework/utils/world_effects.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/physics.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace duskar {
namespace {

constexpr std::string_view START_PATTERN = "StartPattern";
constexpr std::string_view END_PATTERN = "EndPattern";
constexpr int KILL_MATERIAL_REFERENCE = 2;
constexpr int WARNING_MATERIAL_REFERENCE = 3;
constexpr int BEAM_SOUND_REFERENCE = 4;

constexpr float STOPPING_DISTANCE = 1.19f;
constexpr float SECONDS_BETWEEN_BEHAVIOURS = 0.69f;

constexpr float MAX_LENGTH = 100;
constexpr float BEAM_WIDTH = 0.4f;
constexpr float WARNING_WIDTH = 0.25f;
constexpr float GROWTH_SECONDS = 0.39f;
/// The marks pulse between the two widths, one way in each half-period.
constexpr float PULSE_HALF_SECONDS = 0.5f;
constexpr float WARNING_SECONDS = 1.8f;
constexpr float BURNING_SECONDS = 4.19f;
constexpr int DAMAGE = 8;
constexpr float REST_SECONDS = 5.19f;

constexpr float SHAKE_INTENSITY = 0.29f;
constexpr float SHAKE_FREQUENCY = 30;
constexpr float SHAKE_SECONDS = 0.49f;

/// Child, new parent: his hands hang from his forearms, which hang from his arms, and his head sits on his body.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> NESTING{{
    {"SPR_Head", "SPR_Body"},
    {"SPR_Rightfoot", "SPR_RightArm"},
    {"SPR_RightHand", "SPR_Rightfoot"},
    {"SPR_Leftfoot", "SPR_LeftArm"},
    {"SPR_LeftHand", "SPR_Leftfoot"},
}};
constexpr std::array<std::string_view, 2> WINGS{"SPR_LeftWing", "SPR_RightWing"};

/// The piece of that name anywhere in the rig, however it is nested by now.
Ref<Object> FindPiece(const Object& rig, std::string_view name) {
    // The search goes depth first and tests only what lies below the object passed in, not that
    // object itself.
    for (const Ref<Object>& child : rig.Children()) {
        if (child->Name() == name) return child;
        if (Ref<Object> found = FindPiece(*child, name)) return found;
    }
    return {};
}

}  // namespace

void FirePatternsBehaviour::OnCreate() {
    EntityBehaviour::OnCreate();
    const Ref<Object> patterns = GetObject().Find("../Patterns");
    if (!patterns || patterns->Children().empty()) {
        Log::Warning("No hay patrones disponibles!");
        // The early return leaves the AI, the materials and the sound unset, so the attack must
        // not be triggered in such a room.
        IsReady = false;
        return;
    }

    _enemyAI = GetComponent<EnemyAI>();
    _enemyAI->Agent()->SetStoppingDistance(STOPPING_DISTANCE);
    _killMat = UtilsClass::GetReference<MaterialPtr>(Kind(), KILL_MATERIAL_REFERENCE);
    _warningMat = UtilsClass::GetReference<MaterialPtr>(Kind(), WARNING_MATERIAL_REFERENCE);
    _laserClip = UtilsClass::GetReference<const AudioClip*>(Kind(), BEAM_SOUND_REFERENCE);
    _patterns = patterns->Children();
    RearrangeRig();
}

void FirePatternsBehaviour::RearrangeRig() {
    Animator& animator = BodyAnimator();
    const Object& figure = animator.GetObject();
    for (const auto& [child, parent] : NESTING) {
        const Ref<Object> limb = FindPiece(figure, child);
        // Both pieces are looked up afresh for each pair because earlier pairs have moved some:
        // the right foot already hangs from the arm when the hand is hung from it. A pair with a
        // missing piece is skipped.
        const Ref<Object> holder = FindPiece(figure, parent);
        if (limb && holder) limb->SetParent(holder);
    }
    // Their pictures and their places are the animator's.
    if (const Ref<Object> body = FindPiece(figure, "SPR_Body")) {
        for (const std::string_view wing : WINGS)
            Object::Create(std::string(wing), body)->AddComponent<SpriteRenderer>();
    }
    // Rebinding waits until the limbs are nested and the wings exist, so that the animator meets
    // the finished hierarchy.
    animator.Rebind();
    animator.Advance(0);
    GetComponent<EntityDamageGlow>()->AssignMaterial(nullptr, false);
}

void FirePatternsBehaviour::TriggerBehaviour() {
    _enemyAI->SetTimeBetweenBehaviours(SECONDS_BETWEEN_BEHAVIOURS);
    IsReady = false;
    OnEndBehaviour = false;
    StartRoutine(IPattern());
}

Routine FirePatternsBehaviour::IPattern() {
    Animator& animator = BodyAnimator();
    // While the lines are marked only obstacles count, so a player in the way neither shortens a
    // line nor takes damage.
    _laserMask = LayerMask::Named({"Obstacle"});
    animator.SetTrigger(START_PATTERN);
    _isAnimatingStartPattern = true;
    _emitters = UtilsClass::PickRandom(_patterns)->Children();
    _laserRenderers.clear();
    for (const Ref<Object>& emitter : _emitters) {
        for (const RayHit& hit : Cast(*emitter)) {
            // Each wall on the line gives one beam from the emitter to the point of the hit. An
            // emitter with no wall within 100 units gets none.
            if (!hit.collider->GetComponent<Wall>()) continue;
            const Ref<LineRenderer> beam = PoolManager::Instance->GetPooledObject<LineRenderer>(PoolObject::Laser);
            beam->SetWidthMultiplier(0);
            beam->SetMaterial(_warningMat);
            _laserRenderers.push_back(beam);
            UtilsClass::DOWidth(*beam, BEAM_WIDTH, GROWTH_SECONDS);
            beam->SetPoints({emitter->Position(), hit.point});
        }
    }
    // The growth has to finish before the pulse starts, as both write the width of the same beams.
    co_await Seconds(GROWTH_SECONDS);

    _widthPulse = StartRoutine(IWidthPulse());
    co_await Seconds(WARNING_SECONDS);

    animator.SetTrigger(END_PATTERN);
    _isAnimatingStartPattern = false;
    for (const Ref<LineRenderer>& beam : _laserRenderers) {
        beam->SetMaterial(_killMat);
        CmCameraShake::ShakeCamera(SHAKE_INTENSITY, SHAKE_FREQUENCY, SHAKE_SECONDS);
    }
    // From here on, Cast also reports players and pets. The drawn beams keep the end points found
    // during the warning.
    _laserMask = LayerMask::Named({"Player", "Pet", "Obstacle"});
    // The AI goes on while the beams burn.
    OnEndBehaviour = true;
    AudioManager::PlaySound(_laserClip, {.withPitch = false, .looping = true});
    _isSounding = true;

    for (float elapsed = 0; elapsed < BURNING_SECONDS; elapsed += Time::Delta()) {
        // The rays are cast again in each frame, so someone who steps into a beam after it has lit
        // is hit as well.
        for (const Ref<Object>& emitter : _emitters) BurnAlong(*emitter);
        co_await NextFrame();
    }

    // The pulse loops without end. Left running, it would go on over the emptied list and then
    // write widths beside the pulse of the next use.
    _widthPulse.Stop();
    RemoveAllLasers();
    // From the trigger to readiness takes about 0.39 + 1.8 + 4.19 + 5.19 = 11.57 seconds, but the
    // AI is free again after the first 2.19.
    co_await Seconds(REST_SECONDS);
    IsReady = true;
}

Routine FirePatternsBehaviour::IWidthPulse() {
    for (bool narrowing = true;; narrowing = !narrowing) {
        for (float t = 0; t < PULSE_HALF_SECONDS; t += Time::Delta()) {
            // The change is complete at the end of the half-period, since 2 * 0.5 = 1. Halfway, at
            // t = 0.25, it is 0.5 * 0.15 = 0.075, so a narrowing beam is 0.325 wide.
            const float change = Clamp01(2 * t) * (BEAM_WIDTH - WARNING_WIDTH);
            const float width = narrowing ? BEAM_WIDTH - change : WARNING_WIDTH + change;
            for (const Ref<LineRenderer>& beam : _laserRenderers) beam->SetWidthMultiplier(width);
            co_await NextFrame();
        }
    }
}

std::vector<RayHit> FirePatternsBehaviour::Cast(const Object& emitter) const {
    return Physics::RaycastAll(emitter.Position(), DirectionOf(emitter.Rotation()), MAX_LENGTH, _laserMask);
}

void FirePatternsBehaviour::BurnAlong(const Object& emitter) const {
    for (const RayHit& hit : Cast(emitter)) {
        const Ref<IDamageable> target = hit.collider->GetComponent<IDamageable>();
        // Colliders that cannot be damaged, such as plain walls, and targets of no team are passed
        // over.
        if (target && target->DamageTeam() != TeamEnum::None) target->Damage(DAMAGE, &Gun());
    }
}

void FirePatternsBehaviour::RemoveAllLasers() {
    for (const Ref<LineRenderer>& beam : _laserRenderers) {
        if (!beam) continue;
        // A beam may still be growing when it is removed. Its tweens are ended first, so that
        // growth and fade don't pull at the same width.
        Tweens::KillAll(*beam);
        // The beam goes back to the pool only when it has faded. The callback holds its own
        // reference because the list is cleared at once, and it tests that reference since the
        // beam may be gone by then.
        UtilsClass::DOWidth(*beam, 0, GROWTH_SECONDS).OnComplete([beam] {
            if (beam) beam->GetComponent<GenericObject>()->Release();
        });
    }
    _laserRenderers.clear();
    // The sound starts only when the beams ignite, so a removal during the warning has nothing to
    // stop. The flag also keeps a second removal from stopping it again.
    if (std::exchange(_isSounding, false) && AudioManager::Instance) AudioManager::StopSound(_laserClip);
}

void FirePatternsBehaviour::OnDead(HealthSystem& healthSystem) {
    EntityBehaviour::OnDead(healthSystem);
    RemoveAllLasers();
}

void FirePatternsBehaviour::GameManager_OnGameLogicRestart() {
    EntityBehaviour::GameManager_OnGameLogicRestart();
    IsReady = !_patterns.empty();
    StopAllRoutines();
    if (!_laserRenderers.empty()) RemoveAllLasers();
    // Arms still raised for the warning are lowered here, because the stopped routine can't send
    // the trigger any more. After ignition the flag is already false.
    if (std::exchange(_isAnimatingStartPattern, false)) BodyAnimator().SetTrigger(END_PATTERN);
}

}  // namespace duskar
