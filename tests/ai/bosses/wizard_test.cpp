/*
 * Casts a boss's spells directly and checks their timing, number of shots, look and debuff, as
 * well as the counter that pauses while he casts. CastAndCount runs one spell to its end and
 * counts projectiles by watching pooled objects from frame to frame. Spells change the weapon he
 * holds and the sprite of his hand, so several tests read both during a cast and again after it.
 * The timing checks build on three signs, of 0.285 s each at full health and 0.19 s when he is
 * hurt.
 */
#include <map>

#include "ai/behaviours/bases/counter_behaviour.h"
#include "ai/behaviours/wizard/mage_combinations_behaviour.h"
#include "ai/bosses/interrupted_boss_test.h"
#include "ai/enemy_ai.h"
#include "entities/profile/entity_profile_so.h"
#include "entities/weapons/distance_weapon_so.h"
#include "entities/weapons/gun_behaviour.h"
#include "entities/weapons/weapon_list.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"

namespace duskar {
namespace {

class WizardTest : public InterruptedBossTest {
protected:
    /// The spell's seconds, and the shots that it fired.
    std::pair<float, int> CastAndCount(MageCombination spell) {
        MageCombinationsBehaviour& mage = *Attack<MageCombinationsBehaviour>();
        // Where each shot was; one that is new, or taken again at once after it hit something, has jumped.
        std::map<const Object*, Vec2> seen;
        int shots = 0;
        // Called once per frame. Since pooled objects are reused, an address alone doesn't
        // identify a shot: the count rises for an object not in the last sample, and for one that
        // moved more than 1 unit since then.
        const auto count = [&] {
            std::map<const Object*, Vec2> now;
            for (const Ref<Object>& shot : InUse(PoolObject::Projectile)) {
                now[shot.Get()] = shot->Position();
                if (!seen.contains(shot.Get()) || Distance(seen[shot.Get()], shot->Position()) > 1) ++shots;
            }
            // Replaces the old sample instead of adding to it, so a shot that went back to the
            // pool counts as new when it is fired again.
            seen = std::move(now);
        };
        // Cleared by hand because Cast is called directly; a true left over from an earlier attack
        // would end the loop before its first frame.
        mage.OnEndBehaviour = false;
        float seconds = 0;
        mage.Cast(spell);
        while (!mage.OnEndBehaviour && seconds < 20) {
            count();
            RunFrames();
            seconds += Time::Delta();
        }
        // The loop stops before sampling its last frame, so one more count picks up shots fired in
        // it.
        count();
        return {seconds, shots};
    }

    // Read from the weapon in his hand, where a spell puts its debuff for as long as it lasts.
    StatsDebuffs HeldDebuff() const {
        return boss->GetGunBehaviour()->GetWeaponObject()->GetRarityChanges().statsDebuffs;
    }
    SpriteRenderer& Hand() const {
        return *boss->EntityAnimator()->GetObject().Find("SPR_RightArm")->GetComponent<SpriteRenderer>();
    }
};

TEST_F(WizardTest, TheWorseHeIsHurtTheFasterHisSignsAndTheMoreVolleysFollow) {
    // The expected times come to 1.855, 3.57, 3.82 and 5.32 s. One cross is 5 x 4 = 20 shots, and
    // the lower health steps add 20, 12 and 20 more.
    struct Case {
        float health;
        float seconds;
        int shots;
    };
    // Three signs 0.285 s apart (0.19 s when hurt); a cross is five volleys of four, 0.2 s apart.
    for (const auto [health, seconds, shots] : {Case{1, 3 * 0.285f + 1, 20}, Case{0.9f, 3 * 0.19f + 3, 40},
                                                Case{0.6f, 3 * 0.19f + 3.25f, 52}, Case{0.3f, 3 * 0.19f + 4.75f, 72}}) {
        FaceBoss("wizard", health, {6, 0});
        const auto [took, fired] = CastAndCount(MageCombination::horizontal);
        EXPECT_NEAR(took, seconds, 0.1f) << health;
        EXPECT_EQ(fired, shots) << health;
        RunSeconds(3);
    }
    FaceBoss("wizard", 1, {6, 0});
    EXPECT_EQ(CastAndCount(MageCombination::round).second, 12) << "a ring of twelve";
    // After a floor fire he waits 3 s more before he goes on.
    FaceBoss("wizard", 1, {6, 0});
    // The floor fire is timed by its signs and the wait: 3.855 s at full health and 3.57 s when he
    // is hurt.
    EXPECT_NEAR(CastAndCount(MageCombination::fireball).first, 3 * 0.285f + 3, 0.1f);
    FaceBoss("wizard", 0.9f, {6, 0});
    EXPECT_NEAR(CastAndCount(MageCombination::fireball).first, 3 * 0.19f + 3, 0.1f);
}

TEST_F(WizardTest, HisCrossesParalyseOrPoisonAndTheHandShowsTheSigns) {
    for (const auto& [spell, debuff] : {std::pair{MageCombination::horizontal, StatsDebuffs::Paralysis},
                                        {MageCombination::vertical, StatsDebuffs::Poison},
                                        {MageCombination::round, StatsDebuffs::None}}) {
        FaceBoss("wizard", 1, {6, 0});
        MageCombinationsBehaviour& mage = *Attack<MageCombinationsBehaviour>();
        // The hand is hidden outside a spell, so seeing it 0.1 s into the cast is due to the
        // signs.
        EXPECT_FALSE(Hand().IsEnabled());
        mage.Cast(spell);
        RunSeconds(0.1f);
        EXPECT_TRUE(Hand().IsEnabled());
        EXPECT_EQ(HeldDebuff(), debuff) << static_cast<int>(spell);
        // His shots wear the look of the spell, and sound like it.
        const auto& looks = Assets::Load<BossProfileSO>("records/bosses/wizard").weaponList->GetItemList();
        // Entry 0 of the list is skipped: a spell with value 0 takes entry 1, and so on, so the
        // list must keep the order of the enum. The cast to a reference throws if the entry is not
        // a distance weapon.
        const auto& look = dynamic_cast<const DistanceWeaponSO&>(*looks.at(1 + static_cast<size_t>(spell)));
        const auto* held = boss->GetGunBehaviour()->GetWeaponObject()->StatsAs<DistanceWeaponSO>();
        EXPECT_EQ(held->spriteProjectileLibraryAsset, look.spriteProjectileLibraryAsset);
        EXPECT_EQ(held->shootAudio, look.shootAudio);
        ASSERT_TRUE(RunUntil([&] { return mage.OnEndBehaviour; }, 5));
        EXPECT_EQ(HeldDebuff(), StatsDebuffs::None);
        EXPECT_FALSE(Hand().IsEnabled());
    }
}

TEST_F(WizardTest, HisFloorFireFollowsThePlayerForThreeSecondsAndThenBursts) {
    for (const auto& [health, fuse] : {std::pair{1.0f, 0.5f}, {0.4f, 0.25f}}) {
        FaceBoss("wizard", health, {6, 0});
        Attack<MageCombinationsBehaviour>()->Cast(MageCombination::fireball);
        ASSERT_TRUE(RunUntil([] { return !InUse(PoolObject::FireballFloorFollower).empty(); }, 2));
        const Ref<Object> fire = InUse(PoolObject::FireballFloorFollower).front();
        // Fetched while the fire is still following; whether this collider is enabled is what
        // tells the warning from the burst.
        const Ref<Collider> burning = fire->GetComponentInChildren<Collider>(Object::Search::All);
        GetPlayer()->GetObject().SetPosition({-3, 2});
        RunSeconds(2.5f);
        // The fire lies half a unit below the player's position, so for a player at y = 2 it is
        // expected at 1.5.
        EXPECT_LT(Distance(fire->Position(), Vec2(-3, 1.5f)), 0.3f) << "under the player's feet";
        GetPlayer()->GetObject().SetPosition({0, 0});
        // With the 2.5 s above this makes 2.95 s plus the fuse, just short of the burst. At full
        // health that is 3.45 s against 3.5 s, and the 0.1 s below carries it over.
        RunSeconds(0.45f + fuse);
        EXPECT_FALSE(burning->IsEnabled()) << health;
        EXPECT_EQ(DamageTaken(), 0) << health;
        RunSeconds(0.1f);
        EXPECT_TRUE(burning->IsEnabled()) << health;
        EXPECT_LT(Distance(fire->Position(), Vec2(0, -0.5f)), 0.3f) << "where the player last stood";
    }
}

TEST_F(WizardTest, HisCounterRestsWhileHeCastsAndAnswersAfterwards) {
    FaceBoss("wizard", 1, {2, 0});
    MageCombinationsBehaviour& mage = *Attack<MageCombinationsBehaviour>();
    mage.Cast(MageCombination::round);
    // The hit lands during the signs, which take 0.855 s. The check at 0.8 s still comes before
    // the ring is fired, so any damage by then would have to be the counter's.
    RunSeconds(0.3f);
    boss->GetHealthSystem()->Damage(1, {});
    RunSeconds(0.5f);
    EXPECT_EQ(DamageTaken(), 0) << "no answer during a spell";
    ASSERT_TRUE(RunUntil([&] { return mage.OnEndBehaviour; }, 5));
    RunSeconds(1);
    // The ring may have hurt the player already, so the answer is measured as an increase.
    const int before = DamageTaken();
    boss->GetHealthSystem()->Damage(1, {});
    RunSeconds(0.3f);
    EXPECT_GT(DamageTaken(), before) << "within 2.81 a hit is answered 0.12 s later";
}

TEST_F(WizardTest, ARestartCallsOffNoAnswerThatIsOnItsWay) {
    FaceBoss("wizard", 1, {2, 0});
    boss->GetHealthSystem()->Damage(1, {});
    Interrupt("restart");
    // Nothing has landed yet at this point, which shows that the answer was still pending when the
    // restart came.
    EXPECT_EQ(DamageTaken(), 0);
    RunSeconds(0.3f);
    EXPECT_GT(DamageTaken(), 0) << "the answer lands 0.12 s after the hit";
}

TEST_F(WizardTest, NothingOfASpellOutlivesItsInterruption) {
    // At this health the signs end after 0.57 s. The cuts therefore fall during the signs at 0.4
    // s, among the volleys at 1.5 s, and while the floor fire is out at 2 s.
    const std::array<std::pair<std::string_view, float>, 3> spells{{{"signs", 0.4f}, {"cross", 1.5f}, {"fire", 2}}};
    for (const std::string_view how : INTERRUPTIONS) {
        for (const auto& [spell, after] : spells) {
            FaceBoss("wizard", 0.3f, {6, 0});
            // Outlives the interruption as a reference that can be tested; it is false once the
            // boss is gone.
            const Ref<BossEntity> wizard = boss;
            Attack<MageCombinationsBehaviour>()->Cast(spell == "fire" ? MageCombination::fireball
                                                                      : MageCombination::horizontal);
            RunSeconds(after);
            CutShort(how);
            RunSeconds(0.5f);

            const std::string context = fmt::format("{} during the {}", how, spell);
            EXPECT_TRUE(InUse(PoolObject::FireballFloorFollower).empty()) << context;
            ExpectLeftClean(wizard, context);
            // The checks below reach his hand, weapon and counter through the boss, so they are
            // skipped when he is dead.
            if (!wizard || wizard->GetHealthSystem()->IsDead()) continue;
            EXPECT_FALSE(Hand().IsEnabled()) << context;
            EXPECT_EQ(HeldDebuff(), StatsDebuffs::None) << context;
            // The counter is off during a spell, so an interrupted one has to switch it on again.
            EXPECT_TRUE(Attack<CounterBehaviour>()->IsEnabled()) << context;
        }
    }
}

}  // namespace
}  // namespace duskar
