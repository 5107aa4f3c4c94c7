/*
 * Plays sounds through AudioManager and PlayerSoundBank and checks which audio sources they use
 * and how loud they are. AudioManager adds a source when none is free; one that is given back, at
 * the end of its sound or when stopped, has no clip and serves the next sound. Volumes are kept in
 * Settings and so outlive a launch.
 */
#include "framework/audio/audio_manager.h"
#include "framework/audio/player_sound_bank.h"
#include "platform/storage/settings.h"
#include "support/game/game_test.h"

namespace duskar {
namespace {

/// A scene with the game's sound service and nothing that makes a sound by itself.
class SoundTest : public GameTest {
protected:
    static constexpr const char* SCENE = R"(
        objects:
          - use: templates/services/audio_manager
          - {name: Volumes, components: {LoadAudioVolume: {}}}
    )";

    // A Launch() inside a test loads the sound scene again too.
    void Launch() override {
        GameTest::Launch();
        LoadSceneText(SCENE);
        RunFrames();
    }

    static std::vector<Ref<AudioSource>> Sources() {
        return AudioManager::Instance->GetObject().GetComponentsInChildren<AudioSource>();
    }
};

TEST_F(SoundTest, EveryActionHasABank) {
    ASSERT_EQ(EnumValues<ActionType>().size(), 33u);
    for (const ActionType action : EnumValues<ActionType>()) {
        EXPECT_GT(AudioManager::GetAudioClip(action)->Length(), 0) << EnumName(action);
    }
    // It is stopped by a random clip of its bank.
    EXPECT_EQ(AudioManager::GetAudioClips(ActionType::WindAfterBoss).size(), 1u);

    AudioManager::PlaySound(ActionType::Hit, 99, {});
    ExpectError("Hit has no clip 99");
}

TEST_F(SoundTest, OverlappingSoundsTakeASourceEachAndGiveItBackEvenWhileTimeStands) {
    Time::SetScale(0);
    AudioManager::PlaySound(ActionType::Hit);
    AudioManager::PlaySound(ActionType::Hit);
    EXPECT_EQ(Sources().size(), 2u);

    // At scale 0 no game time passes, so the two sources come free only if the end of a sound is
    // counted in real time. The third sound then takes a used one, which must carry none of its
    // old pitch, volume or channel.
    RunSeconds(2);
    AudioManager::PlaySound(ActionType::Slash, {.withPitch = false, .volume = 0.5f, .isSfx = false});
    ASSERT_EQ(Sources().size(), 2u);
    EXPECT_TRUE(Sources()[0]->IsPlaying());
    EXPECT_EQ(Sources()[0]->Pitch(), 1);
    EXPECT_EQ(Sources()[0]->Volume(), 0.5f);
    EXPECT_EQ(Sources()[0]->Output(), MixerChannel::Music);
}

TEST_F(SoundTest, ALoopOnAReusedSourcePlaysThroughASceneChangeUntilItIsStopped) {
    // The loop takes over the source that BuyItem leaves, as the count of one shows. Running past
    // the wind's length would expose a loop that ends or a source given back on BuyItem's account.
    AudioManager::PlaySound(ActionType::BuyItem);
    AudioManager::StopSound(ActionType::BuyItem);
    AudioManager::PlaySound(ActionType::WindAfterBoss, {.looping = true});
    // SCENE brings another audio manager, but one is left afterwards and the loop goes on.
    LoadSceneText(SCENE);
    RunSeconds(AudioManager::GetAudioClip(ActionType::WindAfterBoss)->Length() + 2);

    EXPECT_EQ(Scenes::FindComponents<AudioManager>(Object::Search::All).size(), 1u);
    ASSERT_EQ(Sources().size(), 1u);
    EXPECT_TRUE(Sources()[0]->IsPlaying());

    AudioManager::StopSound(ActionType::WindAfterBoss);
    EXPECT_FALSE(Sources()[0]->IsPlaying());
    EXPECT_EQ(Sources()[0]->Clip(), nullptr);
}

TEST_F(SoundTest, ASlowedOrPausedSoundIsHeardToItsEnd) {
    const float length = AudioManager::GetAudioClip(ActionType::GameOver)->Length();
    // At pitch 0.5 a clip of 4 s takes 8 s. It is paused after 6 s, for 8 s, and the last 2 s must
    // still be heard: an end reckoned from the plain length, or one that counts the pause, would
    // cut it off.
    AudioManager::PlaySound(ActionType::GameOver, {.pitch = 0.5f});
    RunSeconds(length * 1.5f);
    AudioManager::Instance->TogglePauseAudios(true);
    RunSeconds(length * 2);
    EXPECT_FALSE(Sources()[0]->IsPlaying());
    AudioManager::Instance->TogglePauseAudios(false);
    EXPECT_TRUE(Sources()[0]->IsPlaying());
    EXPECT_TRUE(RunUntil([] { return !Sources()[0]->Clip(); }, length * 1.5f));
}

TEST_F(SoundTest, VolumesSurviveMutingAndARelaunch) {
    AudioManager::SetAudioVolume(AudioType::Sfx, 0.5f);
    AudioManager::SetAudioVolume(AudioType::Music, 0);

    AudioManager::MuteSounds();
    // Set while muted, this neither sounds nor is stored: unmuting brings back 0.5, and 20 *
    // log10(0.5) is -6.02 dB.
    AudioManager::SetAudioVolume(AudioType::Sfx, 1);
    EXPECT_EQ(Mixer::Decibels(MixerChannel::Sfx), -100);
    AudioManager::UnMuteSounds();
    EXPECT_NEAR(Mixer::Decibels(MixerChannel::Sfx), -6.02f, 0.01f);

    Launch();
    EXPECT_EQ(Settings::GetFloat("SfxMixer"), 0.5f);
    EXPECT_NEAR(Mixer::Gain(MixerChannel::Sfx), 0.5f, 1e-4f);
    EXPECT_EQ(Mixer::Gain(MixerChannel::Music), 0);

    // No slider gives more than 1; a stored value above 2 is not the player's.
    Settings::SetFloat("MasterMixer", 2);
    EXPECT_EQ(AudioManager::GetAudioVolume(AudioType::Master), 2);
    Settings::SetFloat("MasterMixer", 2.5f);
    EXPECT_EQ(AudioManager::GetAudioVolume(AudioType::Master), 1);
}

TEST_F(SoundTest, ANamedSoundRotatesOverItsSources) {
    const Ref<Object> bank = Spawn("components: {PlayerSoundBank: {soundFont: records/sound_font}}");
    PlayerSoundBank::instance->PlaySFX("typing");
    PlayerSoundBank::instance->PlaySFX("typing");
    // The second play moves on to the next source, so sources 0 and 1 play and 2 is idle.
    for (const int i : {0, 1, 2}) {
        const Ref<Object> source = bank->Find(fmt::format("typing_AudioSource_{}", i));
        EXPECT_EQ(source->GetComponent<AudioSource>()->IsPlaying(), i < 2);
    }
    PlayerSoundBank::instance->PlaySFX("bagpipes");
    EXPECT_EQ(TakeLogged(LogLevel::Info, "Sound not found: bagpipes"), 1);
}

}  // namespace
}  // namespace duskar
