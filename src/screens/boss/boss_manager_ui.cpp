/*
 * Runs the meeting with a boss and keeps its two bars current. SetEntity stops the game logic and
 * slows the clock to zero, ShowCard then sets the clock going and hands the boss's profile to the
 * card, and the card's end calls EndPresentation, which releases the game logic. The music runs
 * beside this on its own delayed call. An empty _healthSystem means that there is no boss, which
 * both the bars and the card check first.
 */
#include "screens/boss/boss_manager_ui.h"

#include "ai/bodies/boss_entity.h"
#include "ai/enemy_ai.h"
#include "dungeon/flow/dungeon_phase_manager.h"
#include "dungeon/flow/dungeon_phase_so.h"
#include "dungeon/flow/game_manager.h"
#include "entities/health/health_system.h"
#include "entities/profile/entity_profile.h"
#include "framework/audio/audio_manager.h"
#include "platform/assets/fields.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/image.h"
#include "platform/ui/text/text.h"
#include "screens/boss/boss_presentation.h"

namespace duskar {
namespace {

/// A boss that has only just appeared has no kind, and so no health, until its first frame.
constexpr float FIRST_UPDATE_SECONDS = 0.05f;
constexpr float INTRO_VOLUME = 0.6f;
constexpr float MUSIC_FADE_SECONDS = 2.5f;

/// Unlike the player's bars, these do not write out the maximum.
void ShowValue(const StatContainer& bar, int value, int maximum) {
    // A maximum of 0, as for a boss without a shield, gives an empty bar instead of a division by
    // zero. The casts keep the fraction: 30 of 120 fills 0.25, where whole numbers would give 0.
    bar.fillBar->SetFillAmount(maximum > 0 ? static_cast<float>(value) / static_cast<float>(maximum) : 0);
    bar.valueText->SetText(std::to_string(value));
}

}  // namespace

void BossManagerUI::Describe(Fields<BossManagerUI>& fields) {
    fields.Required("bossContainer", &BossManagerUI::_bossContainer);
    fields.Required("healthContainer", &BossManagerUI::_healthContainer);
    fields.Required("shieldContainer", &BossManagerUI::_shieldContainer);
    fields.Optional("durationReduceTimeScale", &BossManagerUI::_durationReduceTimeScale);
}

void BossManagerUI::OnCreate() {
    Instance = this;
    _bossContainer->SetActive(false);
}

void BossManagerUI::OnDestroy() {
    // The next scene would inherit the slowed clock.
    if (_slowDown.IsActive()) Time::SetScale(1);
}

void BossManagerUI::SetEntity(BossEntity& boss) {
    // Drops the subscription to an earlier boss, whose damage would go on redrawing the bars. It
    // also hides the container, so it has to come before the line that shows it.
    DisableEntity();
    _bossContainer->SetActive(true);
    _healthSystem = boss.GetHealthSystem();
    _healthSystem->OnDamage.Subscribe(this, &BossManagerUI::UpdateAllBars);
    Invoke(&BossManagerUI::UpdateAllBars, FIRST_UPDATE_SECONDS);

    GameManager::Instance->StopGameLogic(true);
    _slowDown.Kill();
    _slowDown = Tweens::Value(*this, 1, 0, _durationReduceTimeScale, &Time::SetScale);
    // Real time is needed because the tween slows the very clock it would otherwise be measured
    // by, and would never reach its end.
    _slowDown.SetRealTime().OnComplete([this] { ShowCard(); });
    PlayIntroMusic();
}

void BossManagerUI::DisableEntity() {
    if (_bossContainer) _bossContainer->SetActive(false);
    if (_healthSystem) _healthSystem->OnDamage.UnsubscribeAll(this);
    _healthSystem = {};
}

void BossManagerUI::UpdateAllBars() {
    if (!_healthSystem) return;
    ShowValue(_healthContainer, _healthSystem->Health(), _healthSystem->MaxHealth());
    ShowValue(_shieldContainer, _healthSystem->Shield(), _healthSystem->MaxShield());
}

void BossManagerUI::ShowCard() {
    // The boss was dropped during the slow-down. No card will come to end the introduction, so it
    // is ended here, or the clock and the game logic would stay stopped.
    if (!_healthSystem) return EndPresentation();

    Time::SetScale(1);
    const EntityProfileSO& kind = *_healthSystem->GetComponent<EntityProfile>()->GetEntityProfileSO();
    // The cast is to a reference, so a profile that is not a BossProfileSO throws std::bad_cast.
    BossPresentation::Instance->SetProperties(dynamic_cast<const BossProfileSO&>(kind));
    _healthSystem->GetComponent<EnemyAI>()->SetIdleAtBeggining(false);
    _healthSystem->SetInvulnerable(false);
}

void BossManagerUI::EndPresentation() {
    Time::SetScale(1);
    GameManager::Instance->StopGameLogic(false);
}

void BossManagerUI::PlayIntroMusic() {
    const DungeonPhaseSO& phase = *DungeonPhaseManager::GetDungeon();
    DungeonPhaseManager::StopMusic();
    AudioManager::PlaySound(phase.IntroMusic(), {.withPitch = false, .volume = INTRO_VOLUME, .isSfx = false});
    Invoke(&BossManagerUI::PlayBossMusic, phase.TimeToStartBossMusic());
}

void BossManagerUI::PlayBossMusic() {
    DungeonPhaseManager::ChangeMusic(DungeonPhaseManager::GetDungeon()->BossMusic(), true);
}

void BossManagerUI::StopBossMusic() {
    AudioSource& music = *DungeonPhaseManager::GetAudioSource();
    // The source is stopped only once its volume has reached 0, and the wind starts after that.
    Tweens::Property(music, &AudioSource::Volume, &AudioSource::SetVolume, 0, MUSIC_FADE_SECONDS).OnComplete([] {
        DungeonPhaseManager::StopMusic();
        AudioManager::PlaySound(ActionType::WindAfterBoss, {.withPitch = false, .looping = true});
    });
}

}  // namespace duskar
