/*
 * Tests the knight's sceptre strike and the guard that he summons. Timings come from running an
 * attack to its end, while the guard is read back from the summoning behaviour of the current
 * boss, so FaceBoss must come first. Readiness depends on the guard too: the summons stays unready
 * while they live and for a time after the last has fallen. The last tests cut his attacks short
 * and look at what remains.
 */
#include "ai/behaviours/knight/knight_cetro_behaviour.h"
#include "ai/behaviours/knight/knight_invocation_behaviour.h"
#include "ai/bosses/interrupted_boss_test.h"
#include "ai/enemy_ai.h"
#include "entities/profile/entity_profile.h"
#include "entities/profile/reference_so.h"
#include "entities/weapons/gun_behaviour.h"
#include "entities/weapons/weapon_list.h"
#include "platform/animation/animator.h"

namespace duskar {
namespace {

class KnightTest : public InterruptedBossTest {
protected:
    static const BossProfileSO& Kind() { return Assets::Load<BossProfileSO>("records/bosses/knight"); }
    std::vector<Ref<Object>> Guard() const { return Attack<KnightInvocationBehaviour>()->MinionsSummoned(); }
    // Guard returns a copy, so the loop is not disturbed if the behaviour drops minions from its
    // own list as they die.
    void KillGuard() const {
        for (const Ref<Object>& minion : Guard()) minion->GetComponent<HealthSystem>()->KillEntity();
    }
};

TEST_F(KnightTest, HisSceptreWindsUpTwiceAsFastOnceHeIsHurt) {
    // Hurt, he needs half of 1.19 s, which makes the whole strike 0.895 s instead of 1.49 s.
    for (const auto& [health, windUp] : {std::pair{1.0f, 1.19f}, {0.9f, 0.595f}}) {
        FaceBoss("knight", health, {1.5f, 0});
        KnightCetroBehaviour& strike = *Attack<KnightCetroBehaviour>();
        float elapsed = 0;
        float struck = -1;
        const float seconds = Perform(strike, [&] {
            elapsed += Time::Delta();
            // Keeps the first frame in which damage shows, so the blow is timed apart from the 0.3
            // s that follow it.
            if (struck < 0 && DamageTaken() > 0) struck = elapsed;
        });
        EXPECT_NEAR(seconds, windUp + 0.3f, 0.05f) << health;
        EXPECT_NEAR(struck, windUp, 0.1f) << health;
        EXPECT_FLOAT_EQ(boss->EntityAnimator()->Speed(), 1) << health;
    }
}

TEST_F(KnightTest, HisFirstKnightIsCalledUpWithHisOwnCry) {
    FaceBoss("knight");
    KnightInvocationBehaviour& summons = *Attack<KnightInvocationBehaviour>();
    // HeardUntil triggers the summons itself and leaves out clips that were already playing. The
    // sets must be equal, so a sound too many fails as well as one missing.
    EXPECT_EQ(HeardUntil(summons, [&] { return !Guard().empty(); }),
              (std::set{UtilsClass::GetReference<const AudioClip*>(Kind(), 0),
                        AudioManager::GetAudioClips(ActionType::SpawnEnemies).at(0)}));
}

TEST_F(KnightTest, HeCallsUpAGuardArmedWithHisSpareWeapons) {
    const std::vector<const WeaponBaseSO*>& weapons = Kind().weaponList->GetItemList();
    // The first weapon in the list is the sceptre that he holds, as checked below, and the rest
    // are the spares for his guard.
    const std::vector<const WeaponBaseSO*> spares(weapons.begin() + 1, weapons.end());
    // With four knights the summons takes 1 + 0.4 + 1.9 = 3.3 s, and with six 3.5 s.
    for (const auto& [health, guards, armed] : {std::tuple{1.0f, 4, 3}, {0.4f, 6, 4}}) {
        FaceBoss("knight", health);
        KnightInvocationBehaviour& summons = *Attack<KnightInvocationBehaviour>();
        EXPECT_EQ(boss->GetGunBehaviour()->GetWeaponObject()->Stats(), weapons.front()) << "he holds his sceptre";
        // 1 s of wind-up, 0.1 s between the knights, 1.9 s to recover.
        EXPECT_NEAR(Perform(summons), 1 + guards * 0.1f + 1.9f, 0.2f) << health;
        ASSERT_EQ(Guard().size(), static_cast<size_t>(guards)) << health;
        int withSpares = 0;
        for (const Ref<Object>& knight : Guard()) {
            EXPECT_NE(knight->GetComponent<EntityProfile>()->GetEntityProfileSO()->name.find("Knight"),
                      std::string::npos);
            const Ref<GunBehaviour> gun = knight->GetComponent<GunBehaviour>();
            // Weapons are matched by the address of their record. A knight may be unarmed, so
            // HasWeapon is asked before the weapon is read.
            if (gun->HasWeapon() && std::ranges::count(spares, gun->GetWeaponObject()->Stats())) ++withSpares;
        }
        EXPECT_GE(withSpares, armed) << health;
        EXPECT_FALSE(summons.IsReady);

        // Ready again 3 s after the last of them falls.
        KillGuard();
        // Looks just before and just after the 3 s mark, at 2.9 and 3.1 s, so that readiness
        // coming too early fails too.
        RunSeconds(2.9f);
        EXPECT_FALSE(summons.IsReady) << health;
        RunSeconds(0.2f);
        EXPECT_TRUE(summons.IsReady) << health;
    }
}

TEST_F(KnightTest, HisGuardDriftsBackToHimAlsoAfterARestart) {
    FaceBoss("knight");
    Perform(*Attack<KnightInvocationBehaviour>());
    // CutShort also sets him idle, so he does not start something of his own while the guard is
    // watched.
    CutShort("restart");
    boss->GetEntityAI()->TeleportPosition({-5, 3});
    RunSeconds(6.19f + 0.5f);
    for (const Ref<Object>& knight : Guard()) {
        // Compares the place each knight belongs to, not where it stands, so it need not have
        // walked there yet.
        EXPECT_EQ(knight->GetComponent<EnemyAI>()->StartPosition(), Vec2(-5, 3));
    }
}

TEST_F(KnightTest, NothingOfAnAttackOutlivesItsInterruption) {
    // Seconds from trigger to cut. The sceptre's wind-up takes 0.595 s here, so 0.4 falls within
    // it. The summons has 1 s of wind-up, so 0.5 comes before the first knight and 1.3 while they
    // appear 0.1 s apart.
    const std::array<std::pair<std::string_view, float>, 3> attacks{
        {{"sceptre", 0.4f}, {"summons", 0.5f}, {"guard", 1.3f}}};
    for (const std::string_view how : INTERRUPTIONS) {
        for (const auto& [attack, after] : attacks) {
            FaceBoss("knight", 0.9f, {1.5f, 0});
            const Ref<BossEntity> knight = boss;
            // A summoning that has never begun has not ended either, and a restart leaves it so.
            Attack<KnightInvocationBehaviour>()->OnEndBehaviour = true;
            if (attack == "sceptre") Attack<KnightCetroBehaviour>()->TriggerBehaviour();
            if (attack != "sceptre") Attack<KnightInvocationBehaviour>()->TriggerBehaviour();
            RunSeconds(after);
            CutShort(how);
            // A summoning goes on through a restart, to its end.
            RunSeconds(attack == "sceptre" ? 0.5f : 3.5f);

            const std::string context = fmt::format("{} during the {}", how, attack);
            ExpectLeftClean(knight, context);
            if (!knight || knight->GetHealthSystem()->IsDead()) continue;
            // The animation must be back at its normal pace, or later moves would play too fast or
            // too slow.
            EXPECT_FLOAT_EQ(knight->EntityAnimator()->Speed(), 1) << context;
        }
    }
}

}  // namespace
}  // namespace duskar
