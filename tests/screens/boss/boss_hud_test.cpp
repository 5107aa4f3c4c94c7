/*
 * Follows a boss fight on the screen and in the sound, from the slow-down at the meeting through
 * the introduction card to the wind after the boss's death. The card is the turning point: until
 * it shows, time slows and the boss cannot be hurt, and when it goes, game logic runs again. Tests
 * read states frame by frame inside RunUntil, and keep real time and scaled time apart because the
 * slow-down makes them differ.
 */
#include "dungeon/flow/dungeon_phase_manager.h"
#include "dungeon/flow/dungeon_phase_so.h"
#include "dungeon/flow/game_manager.h"
#include "entities/health/health_system.h"
#include "entities/profile/entity_profile_so.h"
#include "framework/audio/audio_manager.h"
#include "framework/localization/localization_system.h"
#include "platform/audio/audio_source.h"
#include "platform/core/time.h"
#include "screens/boss/boss_manager_ui.h"
#include "screens/boss/boss_presentation.h"
#include "support/game/boss_test.h"

namespace duskar {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class BossHudTest : public BossTest {
protected:
    // The card's object stays in the scene and is switched on and off, so being active means being
    // shown.
    static bool IsCardShown() { return BossPresentation::Instance->GetObject().IsActive(); }
    static const AudioClip* Music() { return DungeonPhaseManager::GetAudioSource()->Clip(); }
};

TEST_F(BossHudTest, TimeRunsDownToTheCardWhichGivesTheFightBack) {
    MeetBoss("goblin");
    const double realStart = Time::RealNow();
    // Both start at normal speed, so the first frame is compared with a scale of 1.
    float lowest = 1, last = 1;
    bool slowsSteadily = true, guardedUntilTheCard = true;
    ASSERT_TRUE(RunUntil([&] {
        // Tested before the rest, because the time scale is back at 1 once the card shows.
        // Comparing that frame too would look like time speeding up.
        if (IsCardShown()) return true;
        slowsSteadily = slowsSteadily && Time::Scale() <= last;
        last = Time::Scale();
        lowest = std::min(lowest, last);
        guardedUntilTheCard = guardedUntilTheCard && boss->GetHealthSystem()->Invulnerable();
        EXPECT_TRUE(GameManager::Instance->GameLogicStopped());
        return false;
    }));
    EXPECT_TRUE(slowsSteadily);
    EXPECT_LT(lowest, 0.1f);
    EXPECT_TRUE(guardedUntilTheCard);
    // Measured on the real clock, since scaled time hardly moves near the end of the slow-down.
    EXPECT_LT(Time::RealNow() - realStart, 1.2) << "the slow-down is timed in real seconds";

    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(boss->GetHealthSystem()->Invulnerable());
    EXPECT_TRUE(GameManager::Instance->GameLogicStopped()) << "while the card plays";
    EXPECT_THAT(ShownTexts(), Contains("Goblin"));

    ASSERT_TRUE(RunUntil([] { return !GameManager::Instance->GameLogicStopped(); }));
    // Its animation switches it off once it has faded, so that the next boss's card plays from its start.
    EXPECT_TRUE(RunUntil([] { return !IsCardShown(); }, 0.2f));
}

TEST_F(BossHudTest, EveryBossIsIntroducedByItsOwnNameUnderASubtitleInThePlayersLanguage) {
    for (const std::string& path : Assets::ListRecords("records/bosses")) {
        if (path.ends_with("/base")) continue;
        const auto& kind = Assets::Load<BossProfileSO>(path);
        for (Language language : EnumValues<Language>()) {
            const std::string shown = LocalizationSystem::GetLocalizedText(kind.bossSubnameKey, language);
            // A missing translation can show up in three ways: as nothing, as the key itself or as
            // the notice that there is none. Each of them fails.
            EXPECT_THAT(shown, Not(testing::AnyOf("", kind.bossSubnameKey, HasSubstr("NO HAY TRADUCCION")))) << path;
        }
    }

    for (const Language language : {Language::SPANISH, Language::ENGLISH}) {
        LocalizationSystem::SetLanguage(language);
        MeetBoss("nigromante");
        ASSERT_TRUE(RunUntil(IsCardShown));
        // The name is the same in both languages, while the subtitle below is looked up in the one
        // just set.
        EXPECT_THAT(ShownTexts(), Contains("Nigromante")) << "in " << EnumName(language);
        EXPECT_THAT(ShownTexts(), Contains(LocalizationSystem::GetLocalizedText("_BOSS_NIGROMANTE")));
    }
}

TEST_F(BossHudTest, TheBossMusicFollowsTheIntroductionInScaledTime) {
    MeetBoss("goblin");
    const DungeonPhaseSO& phase = *DungeonPhaseManager::GetDungeon();
    EXPECT_FALSE(DungeonPhaseManager::GetAudioSource()->IsPlaying()) << "the phase's song stops for the introduction";
    EXPECT_TRUE(AudioManager::Instance->GetAudioSourceByClip(phase.IntroMusic()));

    // Taken on the scaled clock at the meeting, so the slow-down stretches the wait in real
    // seconds without changing the expected value.
    const double scaledStart = Time::Now();
    ASSERT_TRUE(RunUntil([&] { return Music() == phase.BossMusic(); }));
    // Two frames of slack, because the change of clip is only noticed between frames.
    EXPECT_NEAR(Time::Now() - scaledStart, phase.TimeToStartBossMusic(), 2 * FRAME_SECONDS);
    EXPECT_TRUE(DungeonPhaseManager::GetAudioSource()->Loop());
}

TEST_F(BossHudTest, TheBarsShowWhatIsLeftAndTheWindBlowsAfterTheBoss) {
    FaceBoss("goblin");
    HealthSystem& health = *boss->GetHealthSystem();
    health.Damage(7, {});
    RunFrames(2);
    // The bar shows the health left as a bare number. The maximum may not appear in any text, not
    // even as part of one.
    EXPECT_THAT(ShownTexts(), Contains(std::to_string(health.Health())));
    EXPECT_THAT(ShownTexts(), Contains("0")) << "an empty shield";
    EXPECT_THAT(ShownTexts(), Not(Contains(HasSubstr(std::to_string(health.MaxHealth())))));

    // A copy, so that the boss's own stats stay as they are. It is passed on by pointer and
    // therefore has to live until the end of the test.
    EntityStats unshielded = *health.GetEntityStats();
    // With a maximum of 0 there is nothing to divide the shield by, and the bar must still come
    // out empty.
    unshielded.maxShield = 0;
    health.SetEntityStats(&unshielded);
    BossManagerUI::Instance->UpdateAllBars();
    RunFrames(1);
    EXPECT_THAT(ShownTexts(), Contains("0")) << "a shield that the boss never had is an empty bar too";
    EXPECT_THAT(ShownTexts(), Contains(std::to_string(health.Health())));

    health.KillEntity();
    const AudioClip* wind = AudioManager::GetAudioClip(ActionType::WindAfterBoss);
    // The wind starts some time after the death, hence the longer limit. Once it is heard, the
    // boss's song must have stopped.
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(AudioManager::Instance->GetAudioSourceByClip(wind)); }, 20));
    EXPECT_FALSE(DungeonPhaseManager::GetAudioSource()->IsPlaying()) << "the boss's song has faded out";
}

}  // namespace
}  // namespace duskar
