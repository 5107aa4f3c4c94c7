/*
 * Drives ordinary enemies through their states and checks when they attack, chase, wander, wait
 * for a turn or run a special attack. The tests spawn an enemy near the player, provoke it by
 * distance or by a hit, and run frames until a state or event appears. Special attacks are mostly
 * stood in for by ProbeBehaviour, which counts its starts and is told by the test when it is ready
 * or finished. Freezing the game, the shared attack turn and reuse from the pool are covered too,
 * and the last test compares an enemy with a boss.
 */
#include "ai/enemy_ai.h"

#include <list>
#include <set>

#include "ai/behaviours/dragon/dash_behaviour.h"
#include "ai/behaviours/golem/melee_behaviour.h"
#include "ai/behaviours/kamikaze_behaviour.h"
#include "ai/bodies/bot.h"
#include "ai/bodies/bot_input.h"
#include "ai/enemy_turns_manager.h"
#include "dungeon/flow/game_manager.h"
#include "entities/profile/entity_profile.h"
#include "entities/weapons/gun_behaviour.h"
#include "framework/pools/pool_manager.h"
#include "platform/animation/animator.h"
#include "platform/assets/assets.h"
#include "probe_behaviour.h"
#include "support/game/arena_test.h"
#include "support/game/boss_test.h"

namespace duskar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EnemyAITest : public ArenaTest {
protected:
    // Some tests run for many seconds under attack, so the player is made invulnerable and can't
    // die half way.
    void SetUp() override {
        ArenaTest::SetUp();
        GetPlayer()->GetHealthSystem()->SetInvulnerable(true);
    }

    /// The times of its plain attacks from now on.
    std::vector<double>& WatchAttacks(EnemyAI& enemy) {
        // The subscription and the caller both keep a reference to this vector, so it has to stay
        // in place while further enemies are watched.
        std::vector<double>& times = _attacks.emplace_back();
        enemy.OnAttackPressed.Subscribe(&enemy, [&times] { times.push_back(Time::Now()); });
        return times;
    }

private:
    // A list leaves its elements where they are when it grows; in a vector, watching a second
    // enemy could move the first one's times and break the references to them.
    std::list<std::vector<double>> _attacks;
};

TEST_F(EnemyAITest, WarnsBeforeItsFirstAttackAndKeepsAttacking) {
    const Ref<EnemyAI> archer = SpawnEnemy("plains/bandit_archer", {2, 0});
    archer->SetAttackCooldown(0.5f);
    const auto& attacks = WatchAttacks(*archer);

    ASSERT_TRUE(RunUntil([&] { return archer->IsAttack(); }));
    const double inReach = Time::Now();
    // Half of the 1 s warning, so the wind-up should be showing and no attack has come yet.
    RunSeconds(0.5f);
    EXPECT_EQ(archer->GetBot()->EntityAnimator()->StateName(), "WindUp");

    ASSERT_TRUE(RunUntil([&] { return attacks.size() == 2; }));
    EXPECT_NEAR(attacks[0] - inReach, 1, 0.05);
    // The slower of the cooldown and the gun's own rate decides, plus 0.5 s. With a fire rate of
    // 0.8 s, the second attack would come 1.3 s after the first.
    const float reload = std::max(0.5f, archer->GetBot()->GetGunBehaviour()->GunFireRate());
    EXPECT_NEAR(attacks[1] - attacks[0], reload + 0.5, 0.1);
}

TEST_F(EnemyAITest, RunsToWhereItLastSawThePlayerAndThenWandersHome) {
    const Ref<EnemyAI> bandit = SpawnEnemy("plains/bandit", {-7, 0});
    RunFrames();
    // The hit sets the bandit after the player from across the arena.
    bandit->GetBot()->GetHealthSystem()->Damage(1, {});
    ASSERT_TRUE(RunUntil([&] { return bandit->IsChase(); }));

    // The player vanishes on the spot.
    GetPlayer()->GetObject().SetLayer(Layer::Named("Default"));
    ASSERT_TRUE(RunUntil([&] { return bandit->State() == EntityState::Wandering; }));
    EXPECT_LT(Length(bandit->Position()), 1.5f);
    EXPECT_TRUE(RunUntil([&] { return bandit->Position().x < -5; }));
}

TEST_F(EnemyAITest, StandsWhileTheGameIsFrozen) {
    const Ref<EnemyAI> bandit = SpawnEnemy("plains/bandit", {6, 0});
    RunSeconds(0.3f);
    GameManager::Instance->StopGameLogic(true);
    // A few frames let the stop take effect; from then on the position must not change at all.
    RunFrames(3);
    const Vec2 stoppedAt = bandit->Position();
    RunSeconds(1);
    EXPECT_EQ(bandit->Position(), stoppedAt);
    EXPECT_EQ(bandit->GetBot()->EntityAnimator()->StateName(), "Idle");

    GameManager::Instance->StopGameLogic(false);
    EXPECT_TRUE(RunUntil([&] { return Distance(bandit->Position(), stoppedAt) > 0.5f; }));
}

TEST_F(EnemyAITest, TurnTakersAttackOneAtATimeAndAllGetATurn) {
    std::vector<Ref<EnemyAI>> archers;
    for (const Vec2 position : {Vec2(2, 0), Vec2(-2, 0), Vec2(0, 2)}) {
        archers.push_back(SpawnEnemy("castle/knight_archer", position, {.takesTurns = true}));
    }
    // A set, so an archer that attacks several times counts once, and its size tells whether they
    // all had a turn.
    std::set<EnemyAI*> attackers;
    for (const auto& archer : archers) {
        archer->OnAttackPressed.Subscribe(archer.Get(), [&attackers, archer] { attackers.insert(archer.Get()); });
    }
    for (int frame = 0; frame < 30 * 60; ++frame) {
        RunFrames();
        // Checked on each frame, because an overlap of two attacks could be brief. No attacker at
        // all is allowed, as between two turns.
        ASSERT_LE(std::ranges::count_if(archers, [](const auto& archer) { return archer->IsAttack(); }), 1);
    }
    EXPECT_EQ(attackers.size(), archers.size());
}

TEST_F(EnemyAITest, AnAttackCutShortFreesTheTurn) {
    // Ways to end an attack from outside. The freeze comes last because nothing lifts it again,
    // and an archer spawned after it would not get as far as attacking.
    const std::pair<const char*, void (*)(EnemyAI&)> interruptions[] = {
        {"another state", [](EnemyAI& enemy) { enemy.SetIdle(); }},
        {"switched off", [](EnemyAI& enemy) { enemy.GetObject().SetActive(false); }},
        {"death", [](EnemyAI& enemy) { enemy.GetBot()->GetHealthSystem()->KillEntity(); }},
        {"game frozen", [](EnemyAI&) { GameManager::Instance->StopGameLogic(true); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        const Ref<EnemyAI> archer = SpawnEnemy("plains/bandit_archer", {2, 0}, {.takesTurns = true});
        ASSERT_TRUE(RunUntil([&] { return archer->IsAttack(); })) << name;
        // Makes sure that the turn is really taken; otherwise finding it free afterwards would
        // prove nothing.
        ASSERT_FALSE(EnemyTurnsManager::IsTurnUnlocked()) << name;
        interrupt(*archer);
        RunFrames(2);
        EXPECT_TRUE(EnemyTurnsManager::IsTurnUnlocked()) << name;
    }
}

TEST_F(EnemyAITest, ClosesInForASpecialAttackPreparesRunsItAndRests) {
    const Ref<EnemyAI> archer = SpawnEnemy("plains/bandit_archer", {7, 0});
    const auto& plainAttacks = WatchAttacks(*archer);
    // From 7 units away this attack, with a reach of 10, could be used at once. As it isn't ready
    // it has to be passed over, and the archer closes in to 3 for the other one.
    const auto unready = ProbeBehaviour::AddTo(*archer, 10);
    unready->IsReady = false;
    const auto probe = ProbeBehaviour::AddTo(*archer, 3);
    // With a chance of 1 the choice is no longer random, and the special attack is picked over the
    // plain one.
    archer->SetChances(1);
    archer->SetTimeBetweenBehaviours(1);
    RunFrames();
    archer->GetBot()->GetHealthSystem()->Damage(1, {});

    ASSERT_TRUE(RunUntil([&] { return archer->State() == EntityState::TriggerBehaviour; }));
    EXPECT_NEAR(archer->Distance(), 3, 0.1f);
    // Still preparing after 0.4 s, so the behaviour has not been started.
    RunSeconds(0.4f);
    EXPECT_EQ(probe->starts, 0);
    // Long enough for preparation and more. The count stays at 1 because the probe has not
    // reported its end, so a running attack isn't started twice.
    RunSeconds(3);
    EXPECT_EQ(probe->starts, 1);

    probe->OnEndBehaviour = true;
    // Rest and preparation together must take longer than 1.3 s and be over by 1.7 s; the rest
    // alone was set to 1 s.
    RunSeconds(1.3f);
    EXPECT_EQ(probe->starts, 1);
    RunSeconds(0.4f);
    EXPECT_EQ(probe->starts, 2);
    EXPECT_EQ(unready->starts, 0);
    EXPECT_THAT(plainAttacks, testing::IsEmpty());
}

TEST_F(EnemyAITest, AFreezeCancelsAPreparationButNotARunningSpecialAttack) {
    const Ref<EnemyAI> bandit = SpawnEnemy("plains/bandit", {2, 0});
    // With a reach of 10 and the player 2 away, no approach is needed and the preparation starts
    // on the spot.
    const auto probe = ProbeBehaviour::AddTo(*bandit, 10);
    bandit->SetChances(1);
    ASSERT_TRUE(RunUntil([&] { return bandit->State() == EntityState::TriggerBehaviour; }));
    GameManager::Instance->StopGameLogic(true);
    RunSeconds(1);
    EXPECT_EQ(probe->starts, 0);

    GameManager::Instance->StopGameLogic(false);
    // The cancelled preparation begins again after the thaw and leads to the first start.
    ASSERT_TRUE(RunUntil([&] { return probe->starts == 1; }));
    GameManager::Instance->StopGameLogic(true);
    RunSeconds(1);
    // A running attack keeps its state through the freeze; the bandit goes back to the chase after
    // the thaw.
    EXPECT_EQ(bandit->State(), EntityState::TriggerBehaviour);
    GameManager::Instance->StopGameLogic(false);
    RunFrames(2);
    EXPECT_TRUE(bandit->IsChase());
}

TEST_F(EnemyAITest, APooledEnemyComesBackWithoutItsSpecialAttacksAndFightsAgain) {
    const auto summon = [&] {
        // The profile, health and place are set first and the object is switched on last, so it
        // doesn't act with what remains of its former life.
        const auto enemy = PoolManager::Instance->GetPooledObject<EnemyAI>(PoolObject::Enemy, false);
        const auto profile = enemy->GetComponent<EntityProfile>();
        profile->SetEntityAtStart(false);
        profile->SetEntityProfileSO(&Assets::Load<EntityProfileSO>("records/enemies/plains/bandit"));
        enemy->GetComponent<HealthSystem>()->ReviveMax(false);
        enemy->TeleportPosition({2, 0});
        enemy->GetObject().SetActive(true);
        return enemy;
    };
    const Ref<EnemyAI> first = summon();
    const auto probe = ProbeBehaviour::AddTo(*first, 10);
    first->SetChances(1);
    ASSERT_TRUE(RunUntil([&] { return probe->starts == 1; }));
    first->GetBot()->GetHealthSystem()->KillEntity();
    RunFrames(2);
    // The reference is empty because the added attack was removed when the enemy died.
    EXPECT_FALSE(probe);

    const Ref<EnemyAI> second = summon();
    // The pool must return the same object, or the rest would say nothing about reuse.
    ASSERT_EQ(second, first);
    const auto& attacks = WatchAttacks(*second);
    EXPECT_TRUE(RunUntil([&] { return !attacks.empty(); }));
}

TEST_F(EnemyAITest, AStaticBodyWalksOnlyWhileItsInputIsToldToFollow) {
    // Swaps the body's usual input for a static one and starts the AI idle, so movement can come
    // only from the state given to the input.
    const Ref<Object> statue = Spawn(R"(
use: templates/entities/enemy
position: [-7, 0]
components: {BasicFollowBotInput: remove, StaticBotInput: {}, EnemyAI: {idleAtBeggining: true}}
)");
    const auto input = statue->GetComponent<BotInput>();
    auto follow = std::make_unique<FollowBotState>(*input);
    // The target is set before the state is handed over, because ChangeState takes ownership and
    // the local pointer is empty afterwards.
    follow->SetFollowTarget(&GetPlayer()->GetObject());
    input->ChangeState(std::move(follow));
    ASSERT_TRUE(RunUntil([&] { return statue->Position().x > -6; }));

    // With the empty state the body must stay put, even though its AI is told to wander. It has
    // just passed x = -6, hence the small tolerance.
    input->ChangeState(BaseBotState::Empty(*input));
    statue->GetComponent<EnemyAI>()->SetWandering();
    RunSeconds(1);
    EXPECT_NEAR(statue->Position().x, -6, 0.1f);
}

TEST_F(EnemyAITest, AKindAddsItsSpecialAttacksInFlagOrderBesideThoseItHas) {
    // Listed with melee first, while dash is expected first below: the order of the flags decides,
    // not that of the record. The second record shows that a single name works without a list.
    Assets::Define("records/test_dasher",
                   "{use: records/enemies/plains/bandit, behaviours: [MeleeBehaviour, DashBehaviour]}");
    Assets::Define("records/test_bomber", "{use: records/enemies/plains/bandit, behaviours: KamikazeBehaviour}");
    const Ref<EnemyAI> bandit = SpawnEnemy("plains/bandit", {6, 0});
    const auto attacks = [&] {
        std::vector<std::string> names;
        for (const auto& attack : bandit->GetObject().GetComponents<EntityBehaviour>()) {
            if (attack.As<DashBehaviour>()) names.push_back("dash");
            if (attack.As<MeleeBehaviour>()) names.push_back("melee");
            if (attack.As<KamikazeBehaviour>()) names.push_back("kamikaze");
        }
        return names;
    };
    EXPECT_THAT(attacks(), IsEmpty());

    const Ref<EntityProfile> profile = bandit->GetComponent<EntityProfile>();
    profile->SetEntityProfileSO(&Assets::Load<EntityProfileSO>("records/test_dasher"));
    EXPECT_THAT(attacks(), ElementsAre("dash", "melee"));
    // Changing the profile again adds to the attacks and removes none, so those of the first
    // record are still there.
    profile->SetEntityProfileSO(&Assets::Load<EntityProfileSO>("records/test_bomber"));
    EXPECT_THAT(attacks(), ElementsAre("dash", "melee", "kamikaze"));
}

TEST_F(EnemyAITest, ABodyWithNothingToLookAtNeitherShootsNorTurns) {
    const Ref<EnemyAI> archer = SpawnEnemy("castle/knight_archer", {6, 0});
    RunFrames();
    const Ref<GunBehaviour> gun = archer->GetBot()->GetGunBehaviour();
    // The blind case comes first, while the gun has not fired; a shot by then would show in its
    // fire rate.
    for (const bool sees : {false, true}) {
        archer->GetBot()->SetLookTarget(sees ? &GetPlayer()->GetObject() : Ref<Object>());
        // Points the gun upwards again in both rounds. The archer stands at x = 6 with the player
        // to its left, so a turn towards the player brings x close to -1, and without one it stays
        // at 0.
        gun->SetLastDir({0, 1});
        archer->OnAttackPressed.Raise();
        EXPECT_EQ(gun->GetWeaponObject()->Data()->FireRateInitiated(), sees);
        EXPECT_EQ(gun->LastDir().x < -0.9f, sees);
    }
}

using WakeTest = BossTest;

TEST_F(WakeTest, AHitWakesAnIdleEnemyButNotAnIdleBoss) {
    FaceBoss("goblin");
    boss->GetHealthSystem()->Damage(1, {});
    // The boss gets a frame to react and must still be idle. The bandit below is checked with no
    // frame in between, so the hit itself has to wake it.
    RunFrames();
    EXPECT_TRUE(boss->GetEntityAI()->IsIdle());

    const Ref<EnemyAI> bandit = SpawnEnemy("plains/bandit", {-6, 0});
    RunFrames();
    bandit->SetIdle();
    bandit->GetBot()->GetHealthSystem()->Damage(1, {});
    EXPECT_TRUE(bandit->IsAttack());
}

}  // namespace
}  // namespace duskar
