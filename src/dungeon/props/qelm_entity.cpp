/*
 * Rolls once at start for whether the apparition haunts this level, and destroys its own object at
 * once if the roll fails. Otherwise it waits a random time, then plays a sound, spawns the
 * template where the player stands, pulses a dark vignette and unlocks an achievement.
 */
#include "dungeon/props/qelm_entity.h"

#include "dungeon/flow/game_manager.h"
#include "framework/audio/audio_manager.h"
#include "platform/assets/fields.h"
#include "platform/core/random.h"
#include "platform/tween/tween.h"
#include "progression/achievements/achievement_manager.h"
#include "screens/hud/vignette_controller.h"

namespace duskar {
namespace {

constexpr int ONE_LEVEL_IN = 5262;
constexpr float MIN_DELAY = 19;
constexpr float MAX_DELAY = 1200;
constexpr float SHOWN_SECONDS = 1.9f;
constexpr float GLOOM_ALPHA = 0.619f;
constexpr float GLOOM_SECONDS = 1.12f;

}  // namespace

void QelmEntity::Describe(Fields<QelmEntity>& fields) { fields.Required("qelmTemplate", &QelmEntity::_qelmTemplate); }

void QelmEntity::Start() {
    if (Random::Range(1, ONE_LEVEL_IN + 1) == 1) {
        Invoke(&QelmEntity::InvokeQelm, Random::Range(MIN_DELAY, MAX_DELAY));
    } else {
        GetObject().Destroy();
    }
}

void QelmEntity::InvokeQelm() {
    AudioManager::PlaySound(ActionType::GameOver);
    const Vec2 position = GameManager::Instance->PlayerTransform()->Position();
    const Ref<Object> apparition = _qelmTemplate->Instantiate({.parent = {}, .position = position, .active = {}});
    VignetteController::Instance->PulseVignette(Color::Black().WithAlpha(GLOOM_ALPHA), GLOOM_SECONDS);
    AchievementManager::Instance->UnlockAchievement("QELM_FOUND", 1);
    // The delayed call is bound to the apparition because this object is destroyed on the next
    // line. The lambda captures its own copy of the reference, so it does not depend on this
    // component or on the local variable.
    Tweens::DelayedCall(*apparition, SHOWN_SECONDS, [apparition] { apparition->Destroy(); });
    GetObject().Destroy();
}

}  // namespace duskar
