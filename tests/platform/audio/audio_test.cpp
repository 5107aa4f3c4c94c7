/*
 * Plays sounds into a loopback output and judges them by the samples that come back, using
 * loudness, pitch and the length of gaps. A test starts a source, lets it run while listening to
 * one ear, and compares the measured numbers. Clips come in a short and a long form, the long one
 * streamed, and raw pushed samples are covered too. Time moves only as the tests run it, so
 * playback positions can be worked out beforehand.
 */
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_stream.h"
#include "support/files.h"
#include "support/harness.h"

namespace duskar {
namespace {

/// One ear's share of the mix.
struct Heard {
    std::vector<float> samples;

    // Root mean square of the samples. There must be at least one: with none this is 0 / 0, and a
    // comparison with the result is false.
    float Loudness() const {
        double sum = 0;
        for (const float sample : samples) sum += sample * sample;
        return std::sqrt(sum / samples.size());
    }

    // Counts the steps from below zero to zero or above, one for each wave, and scales them to a
    // second. Half a second of 440 Hz has about 220 of them in half the rate's samples, which
    // gives 440.
    float Hertz() const {
        int waves = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) waves += samples[i - 1] < 0 && samples[i] >= 0;
        return static_cast<float>(waves) * AudioOutput::LOOPBACK_RATE / samples.size();
    }

    float LongestSilence() const {
        int longest = 0;
        int run = 0;
        // The run grows while samples stay under 0.01 and falls back to 0 at a louder one. A tone
        // passes zero too, but for far less time than a gap would last.
        for (const float sample : samples) longest = std::max(longest, run = std::abs(sample) < 0.01f ? run + 1 : 0);
        return static_cast<float>(longest) / AudioOutput::LOOPBACK_RATE;
    }
};

// Minus 80 decibels, which allows for rounding in the mixer.
constexpr float SILENCE = 1e-4f;
// The values are also the positions of the two samples within a stereo pair, which is where
// Listen() starts counting.
enum Ear { LEFT, RIGHT };

class AudioTest : public EngineTest {
protected:
    // Set in the constructor, which runs before SetUp(), so that the engine first launches with
    // the loopback output.
    AudioTest() { options.audio = AudioMode::Loopback; }

    Ref<AudioSource> Play(const AudioClip& clip, bool loop = false) {
        const auto source = Object::Create("Source")->AddComponent<AudioSource>();
        source->SetClip(&clip);
        source->SetLoop(loop);
        source->Play();
        return source;
    }

    /// What is heard after one frame in which to settle, since the mixer fades every change in.
    Heard Listen(float seconds, Ear ear = LEFT) {
        RunFrames();
        // Throws away what was mixed so far, the settling frame included, so the later TakeMix()
        // holds just the seconds asked for.
        AudioOutput::Current()->TakeMix();
        RunSeconds(seconds);
        const std::vector<float> mix = AudioOutput::Current()->TakeMix();
        Heard heard;
        for (std::size_t i = ear; i < mix.size(); i += 2) heard.samples.push_back(mix[i]);
        return heard;
    }

    /// Half a second of 440 Hz.
    const AudioClip& beep = AudioClip::FromFile(Fixture("sound/beep.ogg"));
    /// Eleven seconds of 200 Hz, on the left only.
    const AudioClip& drone = AudioClip::FromFile(Fixture("sound/drone.ogg"));
};

TEST_F(AudioTest, VolumePitchAndTheMixerShapeWhatIsHeard) {
    const Ref<AudioSource> source = Play(beep, true);
    const Heard plain = Listen(1);
    ASSERT_GT(plain.Loudness(), 0.1f);
    EXPECT_NEAR(plain.Hertz(), 440, 5);
    // Loudness relative to the untouched sound, so the limits below do not depend on how loud the
    // recording is.
    const auto share = [&] { return Listen(0.25f).Loudness() / plain.Loudness(); };

    source->SetPitch(1.5f);
    EXPECT_NEAR(Listen(1).Hertz(), 660, 5);
    source->SetVolume(0.5f);
    EXPECT_NEAR(share(), 0.5f, 0.02f);
    // Minus 6.02 decibels halve the signal. With the source's own 0.5 and both channels halved,
    // 0.5 * 0.5 * 0.5 leaves 0.125.
    Mixer::SetDecibels(MixerChannel::Sfx, -6.02f);
    Mixer::SetDecibels(MixerChannel::Master, -6.02f);
    EXPECT_NEAR(share(), 0.125f, 0.01f);
    // Music has not been turned down, so Sfx drops out of the product and 0.25 is left.
    source->SetOutput(MixerChannel::Music);
    EXPECT_NEAR(share(), 0.25f, 0.01f);
    Mixer::SetDecibels(MixerChannel::Music, -INFINITY);
    EXPECT_LT(share(), SILENCE);
}

TEST_F(AudioTest, MusicIsStreamedInStereoAndLoopsWithoutAGap) {
    ASSERT_TRUE(drone.IsStreamed());
    const Ref<AudioSource> source = Play(drone, true);
    EXPECT_LT(Listen(0.5f, RIGHT).Loudness(), 0.01f);
    const Heard heard = Listen(12);
    EXPECT_NEAR(heard.Hertz(), 200, 2);
    EXPECT_LT(heard.LongestSilence(), 0.001f);
    // Two listens of 0.5 and 12 seconds and their two settling frames make about 12.53 seconds,
    // which is 1.53 into the second round of eleven.
    EXPECT_NEAR(source->PlaybackTime(), 1.53f, 0.02f);

    // From 1.53, another 9.5 seconds pass the end at eleven, where the source now stops.
    source->SetLoop(false);
    RunSeconds(9.5f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_LT(Listen(0.25f).Loudness(), SILENCE);
}

TEST_F(AudioTest, EveryWayOfStoppingIsSilent) {
    const std::pair<const char*, std::function<void(AudioSource&)>> ways[] = {
        {"stop", &AudioSource::Stop},
        {"pause", &AudioSource::Pause},
        {"no clip", [](AudioSource& source) { source.SetClip(nullptr); }},
        {"deactivate", [](AudioSource& source) { source.GetObject().SetActive(false); }},
        {"destroy", [](AudioSource& source) { source.GetObject().Destroy(); }},
        {"background", [](AudioSource&) { Input::Inject(PauseEvent{true}); }},
    };
    for (const auto& [name, stop] : ways) {
        for (const AudioClip* clip : {&beep, &drone}) {
            Launch();
            const Ref<AudioSource> source = Play(*clip, true);
            // Unloading the clip must not silence a source that is already playing it, whether it
            // is held in memory or streamed. The sound is heard first, so the silence after it can
            // only come from the stop.
            clip->Unload();
            EXPECT_GT(Listen(0.1f).Loudness(), 0.1f);
            stop(*source);
            EXPECT_LT(Listen(0.1f).Loudness(), SILENCE) << name << ", " << clip->Name();
        }
    }
}

TEST_F(AudioTest, ASourceKeepsRealTimeWithOrWithoutADevice) {
    for (const AudioMode mode : {AudioMode::None, AudioMode::Loopback}) {
        options.audio = mode;
        Launch();
        // Sound goes on while game time stands still. Without a device there is no output to
        // follow, and the position must come out the same.
        Time::SetScale(0);
        const Ref<AudioSource> source = Play(beep);
        RunSeconds(0.2f);
        source->Pause();
        RunSeconds(2);
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_NEAR(source->PlaybackTime(), 0.2f, 1e-3f);

        // Of the half second, 0.3 are left, and at half pitch they take 0.6: still playing after
        // 0.55, over after 0.65.
        source->SetPitch(0.5f);
        source->Resume();
        RunSeconds(0.55f);
        EXPECT_TRUE(source->IsPlaying());
        RunSeconds(0.1f);
        EXPECT_FALSE(source->IsPlaying());

        source->Pause();
        source->SetLoop(true);
        source->Resume();
        EXPECT_FALSE(source->IsPlaying()) << "what is over stays over";
    }
}

TEST_F(AudioTest, MoreSoundsThanTheDeviceTakesDoNoHarm) {
    // Every thirtieth sound is streamed, ten in all. Each source must report that it plays, even
    // if the device has no voice left for it.
    for (int i = 0; i < 300; ++i) EXPECT_TRUE(Play(i % 30 == 29 ? drone : beep)->IsPlaying());
    RunFrames();
    // The empty scene replaces all those sources. The new beep is heard only if their hold on the
    // device has been given up.
    LoadSceneText("objects: []");
    RunFrames();
    Play(beep);
    EXPECT_NEAR(Listen(0.4f).Hertz(), 440, 5);
}

TEST_F(AudioTest, ARawStreamGoesOnAfterRunningDry) {
    std::vector<std::int16_t> tone(4000);
    // A wave takes 8000 / 500 = 16 samples, so each half of 2000 holds 125 whole waves and the
    // pushed pieces join without a jump.
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = 10000 * std::sin(i * 2 * PI * 500 / 8000);

    AudioStream stream({.channels = 1, .rate = 8000});
    for (int round = 0; round < 2; ++round) {
        stream.Push(std::span(tone).first(2000));
        stream.Push(std::span(tone).last(2000));
        // The 4000 samples last half a second. Listening stops just short of that, the next 0.1
        // seconds run past the end, and the second round shows that new samples are taken up after
        // the silence.
        EXPECT_NEAR(Listen(0.45f).Hertz(), 500, 5);
        RunSeconds(0.1f);
        EXPECT_LT(Listen(0.1f).Loudness(), SILENCE);
    }
}

TEST_F(AudioTest, DataNamesBakedClips) {
    // The clip is named by its path and starts without a call to Play(), as playOnEnable is set.
    const Ref<Object> radio =
        Spawn("components: {AudioSource: {clip: music/lobby, output: Music, playOnEnable: true}}");
    EXPECT_GT(Listen(1).Loudness(), 0.01f);
    EXPECT_EQ(radio->GetComponent<AudioSource>()->Clip()->Name(), "lobby");
    EXPECT_THROW(Spawn("components: {AudioSource: {clip: music/nothing}}"), DataError);
}

}  // namespace
}  // namespace duskar
