/*
 * Bakes small recipes, scores and recordings and checks the results, then checks the sounds baked
 * next to the test program. The first fixture writes sources into a temporary tree, bakes it and
 * reads back the files, the sound table or the thrown message. The score test parses its text in
 * memory, with no files. The last fixture bakes nothing and only reads the folder beside the
 * executable, which must therefore be filled before the tests run.
 */
#include "bake/sound/sound_baker.h"

#include <numbers>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "bake/common/files.h"
#include "bake/sound/ogg.h"
#include "bake/sound/score.h"

namespace duskar::bake {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// How strongly a frequency sounds between two times.
double StrengthOf(const Audio& audio, double hertz, double from, double to) {
    // Sums the first channel against a sine and a cosine of the frequency; taking the length of
    // both together makes the phase of the tone irrelevant. The sum is not divided by the number
    // of frames, so compare only results taken over equally long spans.
    double sine = 0;
    double cosine = 0;
    for (std::size_t i = ToFrames(from); i < ToFrames(to); ++i) {
        const double angle = 2 * std::numbers::pi * hertz * static_cast<double>(i) / audio.rate;
        sine += audio.channels[0].at(i) * std::sin(angle);
        cosine += audio.channels[0].at(i) * std::cos(angle);
    }
    return std::hypot(sine, cosine);
}

class SoundBakerTest : public testing::Test {
protected:
    // Tests in one process share the same path, so each must leave it empty or the next would find
    // files already baked.
    void TearDown() override { fs::remove_all(_root); }

    void Write(const std::string& name, std::string_view text) { WriteFile(_root / "source" / name, text); }
    std::size_t Bake() { return BakeSounds(_root / "source", _root / "baked"); }
    fs::path Baked(const std::string& name) { return _root / "baked/sound" / (name + ".ogg"); }

    // The process id keeps test programs that run at the same time out of each other's files.
    const fs::path _root = fs::temp_directory_path() / fmt::format("duskar-sound-{}", getpid());
};

TEST_F(SoundBakerTest, BakesOnlyWhatChangedAndRemovesWhatIsGone) {
    Write("sfx/a.recipe", "sound hit variants=2\n  noise len=.1\nsound beep\n  sine len=.1\ninstrument pipe\n  sine");
    Write("music/tune.score", "track lead pipe\nsection a\n  chords C\n  lead 1 3 5 8\nloop a");
    // Four files: hit_1, hit_2, beep and tune. The instrument gets none of its own.
    EXPECT_EQ(Bake(), 4);
    EXPECT_NE(ReadFile(Baked("sfx/hit_1")), ReadFile(Baked("sfx/hit_2")));
    EXPECT_EQ(Bake(), 0);

    // Three edits at once: hit is dropped, beep gets only other spacing, and pipe turns from sine
    // to saw. The one bake expected is the tune, whose score is untouched but whose instrument is
    // not.
    Write("sfx/a.recipe", "# The tune's instrument changes.\nsound beep\n  sine   len=.1\ninstrument pipe\n  saw");
    EXPECT_EQ(Bake(), 1);
    EXPECT_FALSE(fs::exists(Baked("sfx/hit_1")));

    // A missing output is reason enough to bake, even with unchanged sources. The table must then
    // still list both beep and the tune.
    fs::remove(Baked("sfx/beep"));
    EXPECT_EQ(Bake(), 1);
    EXPECT_EQ(ReadSoundTable(_root / "baked").size(), 2);
}

TEST_F(SoundBakerTest, ARecordingReplacesARecipeAsItIs) {
    // 22050 frames at 44100 a second last 0.5 s, while the recipe of the same name asks for 0.1 s,
    // so the length in the table tells which of the two was used.
    const std::string recording = EncodeOgg({.channels = {Samples(22050, 0.25f)}, .rate = 44100});
    Write("sfx/a.recipe", "sound beep\n  sine len=.1");
    Write("sfx/beep.ogg", recording);
    Bake();
    EXPECT_EQ(ReadFile(Baked("sfx/beep")), recording);
    EXPECT_DOUBLE_EQ(ReadSoundTable(_root / "baked").at("sfx/beep").seconds, 0.5);

    Write("sfx/beep.ogg", "not a sound");
    EXPECT_THAT([&] { Bake(); }, ThrowsMessage<std::runtime_error>(HasSubstr("beep.ogg")));
}

TEST_F(SoundBakerTest, EveryWavePlaysInTuneAndInTime) {
    for (std::string wave : {"sine", "tri", "square", "pulse", "saw", "pluck"}) {
        Write("band.recipe", "instrument pipe\n  " + wave);
        Write("tune.score", "song tempo=120\ntrack lead pipe\nsection a\n  chords C\n  lead A4 E5\nloop a");
        Bake();
        const Audio tune = DecodeOgg(Baked("tune"));
        // At 120 beats a minute the one bar of four beats lasts 2 s. Its two signs share it
        // evenly: A4 (440 Hz) from 0 s and E5 (659.26 Hz) from 1 s.
        EXPECT_EQ(tune.Frames(), ToFrames(2));
        for (auto [hertz, start] : {std::pair{440.0, 0.0}, {659.26, 1.0}}) {
            // One percent off 440 Hz is 4.4 Hz, which over the half second measured drifts by
            // about two cycles and mostly cancels out. A note that is out of tune, or that starts
            // late, loses its lead over these neighbours.
            for (double wrong : {0.99, 1.01}) {
                EXPECT_GT(StrengthOf(tune, hertz, start, start + 0.5),
                          2 * StrengthOf(tune, hertz * wrong, start, start + 0.5))
                    << wave << " at " << hertz;
            }
        }
    }
}

TEST_F(SoundBakerTest, AMistakeNamesItsFileAndLine) {
    const std::string song = "track lead pipe\nsection a\n  chords C | F\n";
    const std::array<std::string, 3> cases[] = {
        {"bad.recipe", "sound a\n\n  sin len=1", ":3: error: unknown wave 'sin'"},
        {"bad.recipe", "sound a\n  sine len=1 pich=3", ":2: error: unknown setting 'pich'"},
        {"bad.recipe", "sound a\n  sine len=1 pitch=200>", ":2: error: '' is not a number"},
        {"bad.recipe", "sound a\n  sine", ":2: error: a layer needs 'len'"},
        {"bad.recipe", "sound a_1\n  sine len=1\nsound a variants=2\n  saw len=1", ":3: error: 'a_1' is made twice"},
        {"bad.score", "track lead tuba", ":1: error: unknown instrument 'tuba'"},
        {"bad.score", song + "  lead H4\nloop a", ":4: error: 'H4' is not a note"},
        {"bad.score", song + "  lead 1 | 1 3 5 3 1\nloop a", ":4: error: bar 2 has 5 signs"},
        {"bad.score", song + "  lead 1 | 3 | 5\nloop a", ":4: error: 3 bars do not fit a section of 2"},
        {"bad.score", song + "  lead 1\nloop a b", ":5: error: unknown section 'b'"},
        {"bad.score", song + "  lead 1", ":2: error: nothing is played"},
    };
    // Stays in place for all cases, so that the scores find their pipe and fail only for the
    // mistake under test.
    Write("band.recipe", "instrument pipe\n  sine");
    for (const auto& [file, text, error] : cases) {
        Write(file, text);
        EXPECT_THAT([&] { Bake(); }, ThrowsMessage<std::runtime_error>(HasSubstr(file + error)));
        // Otherwise the last bad.recipe would still be there when the bad.score cases begin, and
        // its error could come first.
        fs::remove(_root / "source" / file);
    }
}

TEST(ScoreTest, PartsFollowTheChordsAndSectionsInherit) {
    // Section a lasts two bars, so its one bar of lead is played twice. Over Am, 3 is C4 (60),
    // held by the dash to length 2; the dot is a rest, and 5 is E4 (64) on beat 3. Over F the root
    // F3 would lie below low=A3, so it moves up to F4 and 3 becomes A4 (69). Section c is silent
    // from beat 8 to 16. In b, the sign c strikes the whole chord, held over the bar line for 4 +
    // 2 beats.
    const Score score = ParseScore("tune.score",
                                   "track lead pipe low=A3\n"
                                   "section a\n  chords Am | F C\n  lead 3 - . 5\n"
                                   "section b from=a\n  lead c | - F#4\n"
                                   "section c from=a\n  lead off\n"
                                   "once a c b",
                                   {{"pipe", {}}});
    std::vector<std::tuple<double, double, int>> notes;
    for (const ScoreNote& note : score.tracks.at(0).notes) notes.emplace_back(note.start, note.length, note.pitch);
    const decltype(notes) expected = {{0, 2, 60},  {3, 1, 64},  {4, 2, 69},  {7, 1, 67},
                                      {16, 6, 57}, {16, 6, 60}, {16, 6, 64}, {22, 2, 66}};
    EXPECT_EQ(notes, expected);
    EXPECT_EQ(score.beats, 24);
}

/// The game's own sounds, as the build baked them.
class GameSoundsTest : public testing::Test {
protected:
    // With an empty table the loops below would check nothing and pass.
    void SetUp() override { ASSERT_FALSE(_table.empty()); }
    Audio Decode(const std::string& name) const { return DecodeOgg(_baked / "sound" / (name + ".ogg")); }

    // Found from the executable, so the directory the tests are started from does not matter. It
    // must be declared before the table, which is read from it.
    const fs::path _baked = fs::read_symlink("/proc/self/exe").parent_path() / "baked";
    const SoundTable _table = ReadSoundTable(_baked);
};

TEST_F(GameSoundsTest, NoneIsSilentClippedOrFarLouderThanTheRest) {
    for (const auto& [name, sound] : _table) {
        const Audio audio = Decode(name);
        const bool isMusic = name.starts_with("music/");
        EXPECT_LT(Peak(audio), -0.1f) << name;
        // Music must lie between -19.5 and -16.5, while other sounds may lie anywhere from -30 to
        // -12.
        EXPECT_THAT(Loudness(audio), isMusic ? testing::FloatNear(-18, 1.5f) : testing::FloatNear(-21, 9)) << name;
        EXPECT_TRUE(!isMusic || !sound.loops || audio.Seconds() >= 45) << name << " is too short a loop";
    }
}

TEST_F(GameSoundsTest, LoopsCloseWithoutAClickOrAGap) {
    for (const auto& [name, sound] : _table) {
        if (!sound.loops) continue;
        const Audio audio = Decode(name);
        for (const Samples& samples : audio.channels) {
            // The step across the seam must not stand out from those on either side of it.
            float steepest = 0;
            for (std::size_t i = 1; i < ToFrames(0.01); ++i) {
                // Takes the largest step between neighbouring samples in the first and in the last
                // hundredth of a second; the reversed iterator walks back from the final sample.
                steepest = std::max({steepest, std::abs(samples[i] - samples[i - 1]),
                                     std::abs(samples.rbegin()[i] - samples.rbegin()[i - 1])});
            }
            EXPECT_LE(std::abs(samples.front() - samples.back()), steepest) << name;

            // The last tenth of a second, measured as a sound of its own. A loop that fades out or
            // ends in silence would pass the seam check, but falls too far below the loudness of
            // the whole here.
            const Audio end{{Samples(samples.end() - ToFrames(0.1), samples.end())}};
            EXPECT_GT(Loudness(end), sound.loudness - 18) << name;
        }
    }
}

}  // namespace
}  // namespace duskar::bake
