#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace duskar {

class AudioSource;
class CutsceneSO;
class Image;
class Text;

/// Plays a cutscene over everything: each slide fades in, its text is typed, it holds a second and fades out, while the
/// cutscene's song plays and fades away over the last slide. The run stands still meanwhile. One in each scene that
/// plays cutscenes; its object is switched off while none plays.
///
///     CutsceneManager::Instance->StartCutscene(record, [] { Scenes::LoadAsync("SC_Lobby"); });
class CutsceneManager : public Component {
public:
    static inline Ref<CutsceneManager> Instance;

    static void Describe(Fields<CutsceneManager>& fields);

    void OnCreate() override;
    void Update() override;

    /// Ignored while another cutscene runs, whose callback alone will run.
    void StartCutscene(const CutsceneSO* record, std::function<void()> callback);

    /// The speed-up input of the touch button.
    void InteractDown() { _tipewritterBool = true; }
    void InteractUp() { _tipewritterBool = false; }

    const Ref<Text>& CutsceneText() const { return _cutsceneText; }
    bool TipewritterBool() const { return _tipewritterBool; }
    const Ref<AudioSource>& TypingAudioSource() const { return _typingAudioSource; }
    bool DialogueStarted() const { return _dialogueStarted; }

private:
    Routine ICutscene(const CutsceneSO* record, std::function<void()> callback);
    void FadeSlide(float alpha, float seconds);
    /// Whether the scene runs a run that has to stand still; the intro scene does not.
    static bool HasGameLogic();
    static void PauseSceneMusic(bool pause);

    Ref<Text> _cutsceneText;
    Ref<Image> _cutsceneImage;
    Ref<AudioSource> _cutsceneMusicSource;
    Ref<AudioSource> _typingAudioSource;
    bool _tipewritterBool = false;
    bool _dialogueStarted = false;

    /// The song's authored volume, which every cutscene starts from.
    float _songVolume = 1;
    /// Scaled seconds into the song's fade, while it runs.
    float _songFadeSeconds = 0;
    float _songFadeLength = 0;
    float _songFadeFrom = 0;
    bool _isSongFading = false;
};

}  // namespace duskar
