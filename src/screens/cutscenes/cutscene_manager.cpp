/*
 * Plays a cutscene record as one routine, with the typing speed-up and the song's fade handled
 * beside it in Update. StartCutscene stops the game logic, pauses the phase's music, resets what
 * the last cutscene left and starts ICutscene, which walks through the slides, undoes both stops
 * and runs the callback. _dialogueStarted guards the whole run, so a second request is dropped
 * meanwhile.
 */
#include "screens/cutscenes/cutscene_manager.h"

#include <algorithm>

#include "dungeon/flow/dungeon_phase_manager.h"
#include "dungeon/flow/game_manager.h"
#include "framework/display/game_platform.h"
#include "framework/localization/localization_system.h"
#include "platform/assets/fields.h"
#include "platform/audio/audio_source.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text/text.h"
#include "screens/cutscenes/cutscene_so.h"
#include "screens/cutscenes/type_write_effect_util.h"

namespace duskar {
namespace {

constexpr float HOLD_SECONDS = 1;
constexpr const char* SPEED_UP_ACTIONS[] = {"Attack", "Interact"};

}  // namespace

void CutsceneManager::Describe(Fields<CutsceneManager>& fields) {
    fields.Required("cutsceneText", &CutsceneManager::_cutsceneText);
    fields.Required("cutsceneImage", &CutsceneManager::_cutsceneImage);
    fields.Required("cutsceneMusicSource", &CutsceneManager::_cutsceneMusicSource);
    fields.Optional("typingAudioSource", &CutsceneManager::_typingAudioSource);
    fields.Action("InteractDown", &CutsceneManager::InteractDown);
    fields.Action("InteractUp", &CutsceneManager::InteractUp);
}

void CutsceneManager::OnCreate() {
    Instance = this;
    // Read once, before a fade can lower it, so that each cutscene can return to the same volume.
    _songVolume = _cutsceneMusicSource->Volume();
    GetObject().SetActive(false);
}

void CutsceneManager::Update() {
    // Elsewhere the touch button sets the same flag through InteractDown and InteractUp.
    if (GamePlatform::IsDesktop()) {
        for (const char* action : SPEED_UP_ACTIONS) {
            const ButtonState state = Input::Action(action);
            if (state.pressed) _tipewritterBool = true;
            // Checked after the press, so a tap that begins and ends within one frame leaves the
            // flag off.
            if (state.released) _tipewritterBool = false;
        }
    }

    if (!_isSongFading) return;
    _songFadeSeconds += Time::Delta();
    // With a length of 1.2 seconds, 0.3 seconds in leaves 0.75, so a song that started at 0.8
    // plays at 0.6. The clamp keeps a late frame from going below zero.
    const float left = 1 - std::clamp(_songFadeSeconds / _songFadeLength, 0.0f, 1.0f);
    _cutsceneMusicSource->SetVolume(_songFadeFrom * left);
    if (_songFadeSeconds >= _songFadeLength) {
        _cutsceneMusicSource->SetVolume(0);
        _isSongFading = false;
    }
}

bool CutsceneManager::HasGameLogic() { return static_cast<bool>(GameManager::Instance); }

// The cutscene's song stands in for the phase's music, which carries on where it was afterwards.
void CutsceneManager::PauseSceneMusic(bool pause) {
    // A scene without dungeon phases has no music to pause.
    if (!DungeonPhaseManager::Instance) return;
    AudioSource& music = *DungeonPhaseManager::GetAudioSource();
    pause ? music.Pause() : music.Resume();
}

void CutsceneManager::StartCutscene(const CutsceneSO* record, std::function<void()> callback) {
    if (_dialogueStarted) return;
    if (HasGameLogic()) GameManager::Instance->StopGameLogic(true);
    PauseSceneMusic(true);

    GetObject().SetActive(true);
    _cutsceneText->SetText("");
    _cutsceneText->SetColor(_cutsceneText->GetColor().WithAlpha(0));
    _cutsceneImage->SetColor(_cutsceneImage->GetColor().WithAlpha(0));
    // The last cutscene left the song faded out.
    _isSongFading = false;
    _cutsceneMusicSource->SetVolume(_songVolume);
    _cutsceneMusicSource->SetClip(record->cutsceneSong);
    _cutsceneMusicSource->Play();

    StopAllRoutines();
    StartRoutine(ICutscene(record, std::move(callback)));
}

Routine CutsceneManager::ICutscene(const CutsceneSO* record, std::function<void()> callback) {
    _dialogueStarted = true;
    co_await RealSeconds(record->timeToStart);

    for (size_t step = 0; step < record->steps.size(); ++step) {
        const CusceneStep& slide = record->steps[step];
        // A fade-out still running from the slide before would pull the new text back to
        // transparent.
        Tweens::KillAll(*_cutsceneText);
        _cutsceneText->SetColor(_cutsceneText->GetColor().WithAlpha(1));
        _cutsceneText->SetText("");
        _cutsceneImage->SetSprite(slide.image);
        Tweens::KillAll(*_cutsceneImage);
        _cutsceneImage->SetColor(_cutsceneImage->GetColor().WithAlpha(0));
        Tweens::Fade(*_cutsceneImage, 1, record->fadeDuration).SetRealTime();

        co_await TypeWriteEffectUtil::TypeText(this, record, LocalizationSystem::GetLocalizedText(slide.text));
        co_await RealSeconds(HOLD_SECONDS);

        if (step + 1 == record->steps.size()) {
            _songFadeFrom = _cutsceneMusicSource->Volume();
            _songFadeSeconds = 0;
            // Covers the slide's own fade and the equal wait after the loop: at 0.6 seconds each,
            // the song fades for 1.2 and is not cut off.
            _songFadeLength = 2 * record->fadeDuration;
            _isSongFading = true;
        }
        FadeSlide(0, record->fadeDuration);
        co_await RealSeconds(record->fadeDuration);
    }
    co_await RealSeconds(record->fadeDuration);

    _dialogueStarted = false;
    // The run and its music are released before the callback, so whatever that starts finds them
    // going again.
    if (HasGameLogic()) GameManager::Instance->StopGameLogic(false);
    PauseSceneMusic(false);
    // Calling an empty std::function would throw, so a cutscene may be started without a callback.
    if (callback) callback();
    GetObject().SetActive(false);
}

void CutsceneManager::FadeSlide(float alpha, float seconds) {
    Tweens::Fade(*_cutsceneText, alpha, seconds).SetRealTime();
    Tweens::Fade(*_cutsceneImage, alpha, seconds).SetRealTime();
}

}  // namespace duskar
