/*
 * Plays cutscenes and checks their typing, pauses, song and callbacks, then how a real run decides
 * to show them. The first fixture builds small records in code, mostly with typing so fast that
 * only pauses and fades take time, and hands them to the manager or straight to the typing
 * routine. The second fixture loads the dungeon and uses settings as marks for cutscenes already
 * seen. Holding Space stands for an impatient player and shortens the waits.
 */
#include "platform/audio/audio_source.h"
#include "platform/storage/settings.h"
#include "platform/ui/image.h"
#include "platform/ui/text/text.h"
#include "platform/ui/text/utf8.h"
#include "screens/cutscenes/cutscene_manager.h"
#include "screens/cutscenes/cutscene_so.h"
#include "screens/cutscenes/in_game_cutscene_manager.h"
#include "screens/cutscenes/type_write_effect_util.h"
#include "screens/windows/pause_manager.h"
#include "support/game/interface_test.h"
#include "support/game/run_test.h"

namespace duskar {
namespace {

/// A scene that plays cutscenes and has no run to freeze, as the intro scene.
class CutsceneTest : public InterfaceTest {
protected:
    void Launch() override {
        InterfaceTest::Launch();
        Spawn("use: templates/cutscenes/cutscene");
        RunFrames();
    }

    static CutsceneManager& Manager() { return *CutsceneManager::Instance; }
    // Refers to the live text, so the value changes from frame to frame while the typing goes on.
    static const std::string& Caption() { return Manager().CutsceneText()->GetText(); }
    static AudioSource& Song() { return *Manager().GetObject().Find("Song")->GetComponent<AudioSource>(); }

    /// Characters a second, which the test can make so high that only the pauses take time.
    static CutsceneSO& Record(std::vector<std::string> texts, float speed = 10'000, float skipSpeed = 10'000) {
        auto& record = *records.emplace_back(std::make_unique<CutsceneSO>());
        for (std::string& text : texts) record.steps.push_back({.text = std::move(text), .image = {}});
        record.cutsceneSong = &AudioClip::Get("music/cutscene");
        record.tipewritterSpeed = speed;
        record.tipewritterSkipSpeed = skipSpeed;
        record.fadeDuration = 0.5f;
        record.timeToStart = 0.25f;
        return record;
    }

    /// Types the text, and gives the seconds it took.
    float TypingSeconds(const std::string& text) {
        // The object is switched on by hand, since no cutscene is started here to do it.
        Manager().GetObject().SetActive(true);
        Manager().StartRoutine(TypeWriteEffectUtil::TypeText(&Manager(), &Record({}), text));
        float seconds = 0;
        // Gives up after 5 seconds, so text that never completes fails on its time instead of
        // hanging the test.
        while (Caption() != text && seconds < 5) {
            RunFrames();
            seconds += FRAME_SECONDS;
        }
        return seconds;
    }

    static inline std::vector<std::unique_ptr<CutsceneSO>> records;
};

TEST_F(CutsceneTest, ThePausesComeAfterTheLastOfARunOfPunctuationAndNeverAtTheEnd) {
    // A sentence mark costs 0.6 seconds and a comma, semicolon or colon 0.3. In "a...b" only the
    // last dot counts, giving 0.6. "No! Yes? Ok." pauses twice, 1.2, as its final dot ends the
    // text. The opening Spanish marks cost nothing, so "¿Qué?¡Ah!" pauses once.
    for (auto [text, pause] : {std::pair{"ab...", 0.0f},
                               {"a...b", 0.6f},
                               {"Hi, you", 0.3f},
                               {"No! Yes? Ok.", 1.2f},
                               {"a;b:c", 0.6f},
                               {"¿Qué?¡Ah!", 0.6f}}) {
        EXPECT_NEAR(TypingSeconds(text), pause, 2.5f * FRAME_SECONDS) << text;
    }
    // Starts at a value the function does not give, which shows that it writes the wait even when
    // the answer is no.
    float wait = -1;
    EXPECT_FALSE(TypeWriteEffectUtil::IsPunctuation(U'¿', wait));
    EXPECT_EQ(wait, 0);
    EXPECT_TRUE(TypeWriteEffectUtil::IsPunctuation(U'?', wait));
    EXPECT_EQ(wait, 0.6f);
}

TEST_F(CutsceneTest, TypingGoesByCharactersAndQuickensWhileAttackIsHeld) {
    // Kept as whole characters, because an accented letter takes more than one byte in UTF-8 and
    // counting bytes would spoil the speeds below.
    const std::u32string text = Utf8::Decode("¿Señor Ñandú y el búho tomarán más café o té esta mañana");
    Manager().GetObject().SetActive(true);
    Manager().StartRoutine(TypeWriteEffectUtil::TypeText(&Manager(), &Record({}, 12, 120), Utf8::Encode(text)));

    size_t shown = 0;
    // Runs the given time and returns how many characters were added. The count in shown carries
    // over, so each call measures only its own stretch.
    const auto typeFor = [&](float seconds) {
        const size_t before = shown;
        for (float t = 0; t < seconds; t += FRAME_SECONDS) {
            RunFrames();
            const std::u32string now = Utf8::Decode(Caption());
            // The caption must be the beginning of the text in every frame. A letter cut between
            // its bytes would break this.
            EXPECT_EQ(now, text.substr(0, now.size())) << "not whole letters: " << Caption();
            shown = now.size();
        }
        return shown - before;
    };
    // At 12 characters a second, half a second gives 6.
    EXPECT_NEAR(static_cast<float>(typeFor(0.5f)), 6, 1);
    Hold(Key::Space);
    // At 120 a second, 0.2 seconds give about 24, far above the 2 or 3 of the normal speed.
    EXPECT_GT(typeFor(0.2f), 15u);
    Release(Key::Space);
    // Back at 12 a second, a quarter of a second gives about 3.
    EXPECT_LT(typeFor(0.25f), 6u);
}

TEST_F(CutsceneTest, OnAPhoneAFingerHeldAnywhereTypesQuicker) {
    LaunchOnPhone();
    Manager().StartCutscene(&Record({"One"}), {});
    RunSeconds(0.5f);
    // The point lies on no button of interest; the touch itself is what quickens the typing.
    MoveMouse({640, 360});
    Hold(MouseButton::Left);
    EXPECT_TRUE(Manager().TipewritterBool());
    Release(MouseButton::Left);
    EXPECT_FALSE(Manager().TipewritterBool());
}

TEST_F(CutsceneTest, ACutscenePlaysItsSlidesOnceAtATimeAndEachStartsItsSongAtFullVolume) {
    // Read before any cutscene has played, so it is the volume that each start has to bring back.
    const float fullVolume = Song().Volume();
    CutsceneSO& story = Record({"One", "Two"});
    int ended = 0;
    Manager().StartCutscene(&story, [&] { ++ended; });
    EXPECT_TRUE(Song().IsPlaying());
    // A second one while it runs is ignored, and so is its callback.
    Manager().StartCutscene(&Record({"Other"}), [] { ADD_FAILURE() << "an ignored cutscene called back"; });

    ASSERT_TRUE(RunUntil([] { return Caption() == "One"; }));
    EXPECT_TRUE(Manager().DialogueStarted());
    ASSERT_TRUE(RunUntil([] { return Caption() == "Two"; }));
    // The song is still loud on the last slide, as its fade only comes after that slide's text.
    EXPECT_EQ(Song().Volume(), fullVolume);
    ASSERT_TRUE(RunUntil([] { return !Manager().GetObject().IsActive(); }));
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Manager().DialogueStarted());

    // The last one faded its song out; the next starts loud again.
    Manager().StartCutscene(&story, [&] { ++ended; });
    // Checked at once after the start, before a frame has run, so the volume has to be set by the
    // call itself.
    EXPECT_EQ(Song().Volume(), fullVolume);
    ASSERT_TRUE(RunUntil([] { return Caption() == "Two"; }));
    // The song fades over twice fadeDuration, here 1 second, beginning about 1 second after the
    // last text. At 1.5 seconds it is half gone, and 0.45 seconds later almost silent.
    RunSeconds(1 + story.fadeDuration);
    EXPECT_NEAR(Song().Volume(), fullVolume / 2, 0.05f);
    RunSeconds(story.fadeDuration - 0.05f);
    EXPECT_LT(Song().Volume(), 0.1f);
    ASSERT_TRUE(RunUntil([] { return !Manager().GetObject().IsActive(); }));
    EXPECT_EQ(ended, 2);
}

TEST_F(CutsceneTest, ACutsceneWithoutSlidesOnlyWaits) {
    CutsceneSO& empty = Record({});
    bool ended = false;
    Manager().StartCutscene(&empty, [&] { ended = true; });
    // The two waits add up to 0.25 + 0.5 = 0.75 seconds. At 0.65 it has not ended, and at 0.85 it
    // must have.
    RunSeconds(empty.timeToStart + empty.fadeDuration - 0.1f);
    EXPECT_FALSE(ended);
    RunSeconds(0.2f);
    EXPECT_TRUE(ended);
}

/// The dungeon's own cutscenes, in the real run.
class InGameCutsceneTest : public RunTest {};

TEST_F(InGameCutsceneTest, APhaseShowsItsCutsceneUntilItHasBeenSeenToTheEnd) {
    EnterLobby();
    // Marks the cutscene of phase 0 as not seen, so that loading the dungeon plays it.
    Settings::SetInt("CutscenePhase_0", 0);
    LoadScene("SC_DungeonTesting");
    ASSERT_TRUE(RunUntil([] { return CutsceneManager::Instance && CutsceneManager::Instance->DialogueStarted(); }));
    EXPECT_TRUE(Game().GameLogicStopped());
    // The level is still loading behind the cutscene, and the game's logic stands still until both
    // are over.
    EXPECT_TRUE(LoadingManager::Instance->IsLoading());
    // Only the cutscene's song is heard.
    EXPECT_FALSE(DungeonPhaseManager::GetAudioSource()->IsPlaying());

    // Left before the end, it plays again.
    RunSeconds(2);
    Launch();
    // The mark is only set at the end of the cutscene, so leaving in the middle keeps it at 0.
    EXPECT_EQ(Settings::GetInt("CutscenePhase_0"), 0);
    LoadScene("SC_DungeonTesting");
    ASSERT_TRUE(RunUntil([] { return CutsceneManager::Instance && CutsceneManager::Instance->DialogueStarted(); }));
    Hold(Key::Space);
    WaitForLevel();
    EXPECT_EQ(Settings::GetInt("CutscenePhase_0"), 1);
    EXPECT_FALSE(CutsceneManager::Instance->GetObject().IsActive());
    EXPECT_TRUE(DungeonPhaseManager::GetAudioSource()->IsPlaying());
    // Seen to the end now, so asking again starts nothing and answers false.
    EXPECT_FALSE(InGameCutsceneManager::Instance->CheckNewPhaseShowCutScene(0));
    // The other phases have theirs still to come; past the last phase, there is none.
    EXPECT_EQ(InGameCutsceneManager::GetPhaseCutscene(3), "CutscenePhase_3");
    EXPECT_FALSE(InGameCutsceneManager::Instance->CheckNewPhaseShowCutScene(5));
}

TEST_F(InGameCutsceneTest, NoPauseOpensWhileTheLevelLoadsSoThePhasesCutsceneCanBeWatched) {
    EnterLobby();
    Settings::SetInt("CutscenePhase_0", 0);
    LoadScene("SC_DungeonTesting");
    // Escape pressed all through the loading, and then in the cutscene.
    ASSERT_TRUE(RunUntil([&] {
        // Pressed anew on each check, so that no moment of the loading is left out in which a
        // pause could slip in.
        Press(Key::Escape);
        EXPECT_FALSE(PauseManager::Instance->GameIsPaused());
        return CutsceneManager::Instance->DialogueStarted();
    }));
    Press(Key::Escape);
    EXPECT_FALSE(PauseManager::Instance->GameIsPaused());
    Hold(Key::Space);
    WaitForLevel();
    EXPECT_EQ(Settings::GetInt("CutscenePhase_0"), 1);
    // In the level the pause opens again.
    Press(Key::Escape);
    EXPECT_TRUE(PauseManager::Instance->GameIsPaused());
}

TEST_F(InGameCutsceneTest, TheEndingIsMarkedSeenAsSoonAsItStarts) {
    StartRun();
    Settings::SetInt("CutsceneEndGame", 0);
    ASSERT_TRUE(InGameCutsceneManager::Instance->CheckEndGameCutScene());
    EXPECT_EQ(Settings::GetInt("CutsceneEndGame"), 1);
    EXPECT_TRUE(Game().GameLogicStopped());
    // The first call has already set the mark, so a second one is refused even while the ending
    // still plays. A phase's cutscene is marked only at its end.
    EXPECT_FALSE(InGameCutsceneManager::Instance->CheckEndGameCutScene());
    Hold(Key::Space);
    ASSERT_TRUE(RunUntil([] { return !CutsceneManager::Instance->DialogueStarted(); }, 60));
    // The ending stopped the game's logic, and has to give it back when it is over.
    EXPECT_FALSE(Game().GameLogicStopped());
}

}  // namespace
}  // namespace duskar
