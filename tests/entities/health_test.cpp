/*
 * Drives entities through hits, revivals and debuffs in a running arena, then reads back what a
 * player would notice: health and shield, the body's tint and flash, and the numbers that pop up.
 * The two helpers fetch those visuals from the scene, while the tests act through HealthSystem and
 * let game time pass between steps. Most timing checks come in pairs, one before and one after a
 * limit, so the durations used depend on each other. Targets are spawned within the tests, and
 * several lives or cases may run in one arena.
 */
#include "entities/feedback/damage_visual.h"
#include "entities/feedback/entity_damage_glow.h"
#include "entities/player/player_health_system.h"
#include "platform/animation/animator.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text/text.h"
#include "progression/statistics/statistics_manager.h"
#include "support/game/arena_test.h"

namespace duskar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The entity needs this child path and a sprite renderer on it, since nothing here checks for
// null. The material comes back by reference and follows later changes, so a test that compares
// tints over time first copies the Color.
const Material& LookOf(const Component& entity) {
    return *entity.GetObject().Find("Graphics/Figure/SPR_Body")->GetComponent<SpriteRenderer>()->GetMaterial();
}

std::vector<std::string> Popups() {
    std::vector<std::string> texts;
    for (const auto& popup : Scenes::FindComponents<DamageVisual>()) {
        texts.push_back(popup->GetObject().GetComponentInChildren<Text>()->GetText());
    }
    return texts;
}

using HealthTest = ArenaTest;
using DebuffTest = ArenaTest;

TEST_F(HealthTest, TheShieldTakesAHitFirst) {
    struct Case {
        int hit, absorbed, shieldLeft, healthLeft;
    };
    // With 5 shield and 10 health, a hit of 8 loses 5 to the shield and passes 3 on, which leaves
    // 7 health. The hit of 99 shows that health stops at 0 instead of going negative.
    for (const Case& c : {Case{3, 3, 2, 10}, {5, 5, 0, 10}, {8, 5, 0, 7}, {99, 5, 0, 0}}) {
        // A new target for each case keeps the refusal time after one hit from swallowing the
        // next.
        const auto target = SpawnTarget({.health = 10, .shield = 5});
        std::vector<int> raised;
        // Both events write to one list, so the check covers their order as well: the shield
        // reports first, with what it absorbed, then OnDamage reports the whole hit. A hit of 8
        // gives 5, 8 and not 5, 3.
        target->OnShieldDamaged.Subscribe(target.Get(), [&](int amount) { raised.push_back(amount); });
        target->OnDamage.Subscribe(target.Get(), [&](int amount) { raised.push_back(amount); });

        EXPECT_TRUE(target->Damage(c.hit, {}));
        EXPECT_THAT(raised, ElementsAre(c.absorbed, c.hit));
        EXPECT_EQ(target->Shield(), c.shieldLeft);
        EXPECT_EQ(target->Health(), c.healthLeft);
        EXPECT_EQ(target->IsDead(), c.healthLeft == 0);
    }
}

TEST_F(HealthTest, HitsAreRefusedTooSoonAfterAnotherAndWhileInvulnerableOrDead) {
    const auto target = SpawnTarget();
    EXPECT_TRUE(target->Damage(1, {}));
    // The wait between accepted hits lies between these two points: 0.1 s after the first hit is
    // too soon, 0.22 s is enough.
    RunSeconds(0.1f);
    EXPECT_FALSE(target->Damage(1, {}));
    RunSeconds(0.12f);
    EXPECT_TRUE(target->Damage(1, {}));

    // Outlasts that wait, so the next refusal can only come from being invulnerable. The 18 below
    // is the default 20 less the two hits that counted.
    RunSeconds(0.3f);
    target->SetInvulnerable(true);
    EXPECT_FALSE(target->Damage(1, {}));
    EXPECT_EQ(target->Health(), 18);

    target->SetInvulnerable(false);
    target->KillEntity();
    EXPECT_FALSE(target->Damage(1, {}));
}

TEST_F(HealthTest, AHitFlashesAndShowsItsNumberForAWhile) {
    const auto target = SpawnTarget();
    target->Damage(12, {});
    EXPECT_TRUE(LookOf(*target).white);
    // The flash must stay on the target's own material; one shared between entities would whiten
    // the player too.
    EXPECT_FALSE(LookOf(*GetPlayer()).white);
    EXPECT_THAT(Popups(), ElementsAre("12"));

    RunSeconds(0.25f);
    EXPECT_FALSE(LookOf(*target).white);
    RunSeconds(1.6f);
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(HealthTest, TheDummyShowsHitsAndLosesNothing) {
    const auto dummy = Spawn("{name: Dummy, components: {DummySystem: {team: Enemy, body: .}}}");
    RunFrames();
    const auto health = dummy->GetComponent<HealthSystem>();
    health->SetInvulnerable(true);
    // Unlike an ordinary target, the dummy accepts a hit while invulnerable. The wait between hits
    // still holds, so the second is refused and adds no popup.
    EXPECT_TRUE(health->Damage(50, {}));
    EXPECT_FALSE(health->Damage(50, {}));
    EXPECT_FALSE(health->IsDead());
    EXPECT_THAT(Popups(), ElementsAre("50"));

    RunSeconds(0.2f);
    // The hit stretches the dummy to about 1.2 in height, and half a second after the hit the
    // scale must be exactly 1 again, with no remainder to add up over many hits.
    EXPECT_NEAR(dummy->LocalScale().y, 1.2f, 0.05f);
    RunSeconds(0.3f);
    EXPECT_EQ(dummy->LocalScale(), Vec3(1));
}

TEST_F(HealthTest, ThePlayersShieldGrowsBackButNotTheirHealth) {
    const auto health = PlayerPart<PlayerHealthSystem>();
    EXPECT_FALSE(health->HasBeenAttacked());
    // Four points more than the shield can hold, so exactly 4 reach the health. After 14 seconds
    // the shield has 2 back and the health still lacks those 4.
    health->Damage(health->MaxShield() + 4, {});
    EXPECT_TRUE(health->HasBeenAttacked());
    RunSeconds(14);
    EXPECT_EQ(health->Shield(), 2);
    EXPECT_EQ(health->Health(), health->MaxHealth() - 4);
}

TEST_F(HealthTest, ThePlayerFallsStaysDownAndGetsUpWhenRevived) {
    const auto health = PlayerPart<PlayerHealthSystem>();
    // Being revived while standing must not cut the next death short.
    health->ReviveMax(false);
    // Gives the death a running debuff to end, which the IsAnyRunning check then looks for.
    health->Effect(StatsDebuffs::Acid, {});
    health->Damage(999, {});
    RunSeconds(0.8f);
    EXPECT_EQ(GetPlayer()->EntityAnimator()->StateName(), "Die");
    EXPECT_FALSE(health->GetDebuffObject().IsAnyRunning());
    EXPECT_EQ(StatisticsManager::Instance->GetStatistics(StatisticGroupType::General, "Number_of_Deaths")
                  ->statistic->StatisticCount(),
              1);

    health->ReviveMax(true);
    EXPECT_TRUE(RunUntil([this] { return GetPlayer()->EntityAnimator()->StateName() == "Idle"; }, 1));
    EXPECT_EQ(health->Health(), health->MaxHealth());
    EXPECT_EQ(health->Shield(), health->MaxShield());
}

TEST_F(DebuffTest, PoisonWearsDownButNeverKills) {
    // Poison takes ten points at most here and stops at 1: from 20 it leaves 10, from 3 it takes
    // two, and from 1 it takes nothing.
    for (auto [health, left] : {std::pair{20, 10}, {3, 1}, {2, 1}, {1, 1}}) {
        const auto target = SpawnTarget({.health = health});
        target->Effect(StatsDebuffs::Poison, {});
        RunSeconds(8);
        EXPECT_EQ(target->Health(), left) << "from " << health;
        EXPECT_EQ(LookOf(*target).tint, Color::White());
    }
}

TEST_F(DebuffTest, FireBurnsFiveTimesAndHandsItsTintBackToAcid) {
    const auto target = SpawnTarget({.health = 10});
    target->Effect(StatsDebuffs::Fire, {});
    // Counted from the fire's start, acid joins at 5.5 s and takes over the tint. At 6.5 s a burn
    // has changed it, at 7.8 s acid has it back, and at 8.8 s both are over. Acid costs no health,
    // so the 5 points lost are the five burns.
    RunSeconds(5.5f);
    target->Effect(StatsDebuffs::Acid, {});
    const Color acid = LookOf(*target).tint;
    RunSeconds(1);
    EXPECT_NE(LookOf(*target).tint, acid);
    RunSeconds(1.3f);
    EXPECT_EQ(LookOf(*target).tint, acid);
    RunSeconds(1);
    EXPECT_EQ(LookOf(*target).tint, Color::White());
    EXPECT_EQ(target->Health(), 5);
}

TEST_F(DebuffTest, ASecondDoseStartsOverAndDoesNotStack) {
    const auto target = SpawnTarget();
    const auto body = target->GetComponent<Entity>();
    for (const StatsDebuffs debuff : {StatsDebuffs::Acid, StatsDebuffs::Paralysis}) target->Effect(debuff, {});
    // Acid ends between 2.8 and 3.1 s after the second dose. Had the first dose's clock kept
    // running, full speed would be back before the check at 3.6 s. Stacked doses would show as a
    // ninth of the speed instead of a third.
    RunSeconds(0.8f);
    for (const StatsDebuffs debuff : {StatsDebuffs::Acid, StatsDebuffs::Paralysis}) target->Effect(debuff, {});

    RunSeconds(0.8f);
    EXPECT_TRUE(body->IsParalyzed() && body->IsStopped());
    RunSeconds(2);
    EXPECT_FALSE(body->IsParalyzed() || body->IsStopped());
    EXPECT_FLOAT_EQ(body->SpeedMovement(), 2.5f / 3);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(body->SpeedMovement(), 2.5f);
}

TEST_F(DebuffTest, NoDebuffFollowsAnEnemyIntoItsNextLife) {
    const auto target = SpawnTarget({.health = 1});
    const auto body = target->GetComponent<Entity>();
    target->OnDead.Subscribe(target.Get(), [](HealthSystem& dead) { dead.GetObject().SetActive(false); });
    target->Effect(StatsDebuffs::Acid, {});
    target->Effect(StatsDebuffs::Paralysis, {});
    // Fire comes last because its first burn lands within the call and kills a target with 1
    // health, while acid and paralysis are still active.
    target->Effect(StatsDebuffs::Fire, {});
    ASSERT_TRUE(target->IsDead());

    target->GetObject().SetActive(true);
    target->ReviveMax(false);
    // A speed unlike the old 2.5, so that an acid ending late would be seen putting the former
    // value back. The 4 seconds below outlast acid, and a leftover burn would kill at 1 health.
    body->SetSpeedMovement(4);
    EXPECT_EQ(LookOf(*target).tint, Color::White());
    EXPECT_FALSE(body->IsParalyzed());
    RunSeconds(4);
    EXPECT_EQ(body->SpeedMovement(), 4);
    EXPECT_FALSE(target->IsDead());
}

TEST_F(DebuffTest, ADeathWhitensTheFallenOnceMoreAMomentLaterAndNoOneElse) {
    const auto other = SpawnTarget();
    const auto health = PlayerPart<HealthSystem>();
    // Without a shield and with 1 health, the fire's first burn kills the player inside the call.
    health->SetShield(0);
    health->SetHealth(1);
    health->Effect(StatsDebuffs::Fire, {});
    ASSERT_TRUE(health->IsDead());
    // A tint that the frame of the death still gives, and another target that is then the manager's current one.
    health->GetComponent<EntityDamageGlow>()->SetColor(Color{1, 0, 0, 1});
    other->Effect(StatsDebuffs::Acid, {});
    RunSeconds(0.1f);
    EXPECT_EQ(LookOf(*health).tint, Color::White());
    EXPECT_NE(LookOf(*other).tint, Color::White());
}

TEST_F(DebuffTest, TheLaterWhiteningSparesADebuffThatStartedMeanwhile) {
    const auto target = SpawnTarget({.health = 1});
    target->OnDead.Subscribe(target.Get(), [](HealthSystem& dead) { dead.GetObject().SetActive(false); });
    target->Effect(StatsDebuffs::Fire, {});
    ASSERT_TRUE(target->IsDead());
    // Taken from its pool again at once, and splashed with acid.
    target->GetObject().SetActive(true);
    target->ReviveMax(false);
    target->Effect(StatsDebuffs::Acid, {});
    const Color acid = LookOf(*target).tint;
    // If acid gave no tint, the last comparison would hold even after a whitening.
    ASSERT_NE(acid, Color::White());
    RunSeconds(0.1f);
    EXPECT_EQ(LookOf(*target).tint, acid);
}

TEST_F(DebuffTest, ImmunityEndsADebuffAndKeepsItOffUntilTakenBack) {
    const auto target = SpawnTarget();
    target->Effect(StatsDebuffs::Fire, {});
    target->AddCounterDebuff(StatsDebuffs::Fire);
    // Time for further burns, had the fire gone on. The 19 is the burn that landed before the
    // immunity; neither the old fire nor the refused dose takes more.
    RunSeconds(2);
    target->Effect(StatsDebuffs::Fire, {});
    EXPECT_EQ(target->Health(), 19);

    target->RemoveCounterDebuff(StatsDebuffs::Fire);
    target->Effect(StatsDebuffs::Fire, {});
    EXPECT_EQ(target->Health(), 18);
}

}  // namespace
}  // namespace duskar
