/*
 * Checks the decoding of a video file by itself, then the player component that shows and sounds
 * it inside a running engine. The videos are made on the spot with a chosen length and rate, so
 * that the expected frame follows from the time. VideoFile is moved on by the caller, while
 * VideoPlayer moves on with the engine's frames after Prepare and Play.
 */
#include "platform/video/video_file.h"

#include "platform/audio/audio_output.h"
#include "platform/storage/files.h"
#include "platform/video/video_player.h"
#include "support/harness.h"
#include "support/test_video.h"

namespace duskar {
namespace {

class VideoTest : public EngineTest {
protected:
    // The name is the same at each call, so a test that needs two videos at once must give one of
    // them another path.
    std::filesystem::path Made(TestVideo video = {}) {
        const std::filesystem::path file = DataDir() / "made.mp4";
        MakeTestVideo(file, video);
        return file;
    }
};

TEST_F(VideoTest, DecodesEveryPictureOnTimeWithItsSound) {
    VideoFile video(Made({.width = 64, .height = 36, .frames = 12, .framesPerSecond = 12}));
    EXPECT_EQ(video.Size(), Vec2Int(64, 36));
    EXPECT_EQ(video.FrameCount(), 12);

    // At 12 frames a second, half a second is frame 6, counted from 0.
    EXPECT_TRUE(video.AdvanceTo(0.5));
    EXPECT_EQ(video.Frame(), 6);
    const std::vector<int16_t> sound = video.ReadSoundUpTo(0.5);
    // The projection only decides which sample wins. The sample itself comes back with its sign,
    // so its size is taken again below.
    const auto loudest = std::ranges::max(sound, {}, [](int16_t sample) { return std::abs(sample); });
    EXPECT_NEAR(static_cast<double>(sound.size()), 0.5 * 48000 * 2, 48000 * 2 * 0.1) << "half a second in stereo";
    EXPECT_GT(std::abs(loudest), 3000) << "the tone is heard";

    // The video lasts one second. Going beyond it returns false, but leaves the last picture,
    // number 11, to be read.
    EXPECT_FALSE(video.AdvanceTo(2)) << "past the end";
    EXPECT_EQ(video.Frame(), 11);
    const Bitmap last = video.Picture({32, 18});
    EXPECT_EQ(last.Size(), Vec2Int(32, 18));
}

TEST_F(VideoTest, AFileThatIsNotAVideoIsRefused) {
    const std::filesystem::path garbage = DataDir() / "garbage.mp4";
    WriteFileAtomically(garbage, AsBytes(std::string(4096, '\x5a')));
    for (const std::filesystem::path& file : {garbage, DataDir() / "missing.mp4"}) {
        EXPECT_THROW(VideoFile{file}, std::runtime_error) << file;
    }
    const Ref<Object> object = Object::Create("Player");
    VideoPlayer& player = *object->AddComponent<VideoPlayer>();
    // Where VideoFile throws, the player returns false and logs a warning. Playing after that does
    // nothing, and adds no second warning.
    EXPECT_FALSE(player.Prepare(garbage));
    player.Play();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(TakeLogged(LogLevel::Warning, "not a video"), 1);
}

TEST_F(VideoTest, ThePlayerShowsThePicturesOnRealTimeAndStops) {
    const Ref<Object> object = Object::Create("Player");
    VideoPlayer& player = *object->AddComponent<VideoPlayer>();
    const TexturePtr target = Texture::Create(Bitmap({160, 90}), TextureFilter::Linear);
    player.SetTargetTexture(target);
    ASSERT_TRUE(player.Prepare(Made({.frames = 24, .framesPerSecond = 24})));
    player.Play();
    // Game time stands still from here on, so only real time can move the video forward.
    Time::SetScale(0);

    // The video has 24 frames in one second: half a second gives about frame 12, and one more
    // second runs past the end.
    RunSeconds(0.5f);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_NEAR(static_cast<double>(player.Frame()), 12, 2) << "at time scale 0 too";
    RunSeconds(1);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.Frame(), player.FrameCount() - 1);
}

class HeardVideoTest : public VideoTest {
protected:
    HeardVideoTest() { options.audio = AudioMode::Loopback; }
};

TEST_F(HeardVideoTest, ThePlayersSoundIsHeard) {
    const Ref<Object> object = Object::Create("Player");
    VideoPlayer& player = *object->AddComponent<VideoPlayer>();
    // Two seconds of video outlast the one second measured after Play, so that no silence after
    // its end lowers the result.
    ASSERT_TRUE(player.Prepare(Made({.frames = 48, .framesPerSecond = 24})));
    const auto loudness = [&](float seconds) {
        // Throws away what was mixed before, so that only the coming seconds are measured. The
        // result is the root mean square of the samples, or 0 for an empty mix.
        AudioOutput::Current()->TakeMix();
        RunSeconds(seconds);
        const std::vector<float> mix = AudioOutput::Current()->TakeMix();
        double sum = 0;
        for (const float sample : mix) sum += sample * sample;
        return mix.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(mix.size()));
    };
    EXPECT_LT(loudness(0.5f), 0.001) << "a prepared video is silent until it plays";
    player.Play();
    RunFrames();
    EXPECT_GT(loudness(1), 0.05) << "the tone";
}

}  // namespace
}  // namespace duskar
