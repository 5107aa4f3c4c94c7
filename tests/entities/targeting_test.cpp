/*
 * Places targets and enemies around a player at the origin and asks who has noticed whom after the
 * selectors have had time to scan. The first tests follow the player's own selection through
 * distance, heading, cover and locking; the later ones ask the same of an enemy's sight. Sentries
 * are held still with a fixed look, so that position and angle are the only things that vary. A
 * scan has to pass after each change, as selections are not expected to follow at once.
 */
#include "ai/bodies/bot.h"
#include "ai/enemy_ai.h"
#include "entities/targeting/selection_target.h"
#include "entities/weapons/gun_behaviour.h"
#include "entities/weapons/weapon_base_so.h"
#include "progression/record/player_loaded_manager.h"
#include "support/game/arena_test.h"

namespace duskar {
namespace {

class TargetingTest : public ArenaTest {
protected:
    /// Long enough for every selector to have looked round.
    static constexpr float SCAN_SECONDS = 0.22f;

    // The two blocks stand between the origin and (0, 4), the spot that the tests below use as
    // behind cover. The constructor runs before the fixture's SetUp.
    TargetingTest() { arenaCover = {{-1, 2}, {0, 2}}; }

    bool PlayerAimsAt(const Ref<Component>& target) const { return GetPlayer()->LookTarget() == &target->GetObject(); }

    /// An enemy that stands still and looks one way.
    Ref<EnemyAI> SpawnSentry(Vec2 position, Vec2 look, std::string_view kind = "plains/bandit") {
        const Ref<EnemyAI> sentry = SpawnEnemy(kind, position);
        sentry->SetIdle();
        sentry->StopMovement();
        // Automatic turning goes off before the look is set, so that the sentry does not turn away
        // from the direction given.
        sentry->GetBot()->SetUpdateDirection(false);
        sentry->GetBot()->SetLookDirection(look);
        return sentry;
    }
};

TEST_F(TargetingTest, ThePlayerAimsAtTheNearestAndPrefersWhatIsAhead) {
    const auto behind = SpawnTarget({.position = {-3, 0}});
    const auto ahead = SpawnTarget({.position = {3.5f, 0}});
    RunSeconds(SCAN_SECONDS);
    EXPECT_TRUE(PlayerAimsAt(behind));

    // Holds the player in place while the key still gives a heading. The distances stay 3 and 3.5,
    // so the switch to the farther target comes from the heading alone.
    GetPlayer()->StopEntityMovement(true);
    Hold(Key::D);
    RunSeconds(SCAN_SECONDS);
    EXPECT_TRUE(PlayerAimsAt(ahead));
}

TEST_F(TargetingTest, ATargetIsDroppedOnceItCannotBeHit) {
    // Each ending is applied to a target that the player already aims at, which the ASSERT in the
    // loop makes sure of. The spot out of range is about 9.7 from the player.
    const std::pair<const char*, void (*)(HealthSystem&)> endings[] = {
        {"behind cover",
         [](HealthSystem& target) {
             target.GetObject().SetPosition({0, 4});
         }},
        {"out of range",
         [](HealthSystem& target) {
             target.GetObject().SetPosition({8.6f, -4.5f});
         }},
        {"invulnerable", [](HealthSystem& target) { target.SetInvulnerable(true); }},
        {"dead", [](HealthSystem& target) { target.KillEntity(); }},
        {"switched off", [](HealthSystem& target) { target.GetObject().SetActive(false); }},
        {"destroyed", [](HealthSystem& target) { target.GetObject().Destroy(); }},
    };
    for (const auto& [name, end] : endings) {
        const auto target = SpawnTarget();
        RunSeconds(SCAN_SECONDS);
        ASSERT_TRUE(PlayerAimsAt(target)) << name;
        end(*target);
        RunSeconds(SCAN_SECONDS);
        EXPECT_FALSE(PlayerPart<SelectionTarget>()->HasSelection()) << name;
        EXPECT_FALSE(GetPlayer()->LookTarget()) << name;
        // The last ending has already destroyed the target, which leaves the Ref false. The others
        // must be cleared away, or the next round could select a leftover.
        if (target) target->GetObject().Destroy();
    }
}

TEST_F(TargetingTest, ALockedSelectionLastsUntilItLeavesTheRadius) {
    const auto locked = SpawnTarget({.position = {5, 0}});
    RunSeconds(SCAN_SECONDS);
    PlayerPart<SelectionTarget>()->SetCanChangeSelection(false);
    // At distance 2 against 5 this one would win at once if the selection were free.
    const auto nearer = SpawnTarget({.position = {-2, 0}});
    RunSeconds(SCAN_SECONDS);
    EXPECT_TRUE(PlayerAimsAt(locked));

    // The lock does not hold on to a target that is switched off, so the nearer one takes its
    // place without being unlocked.
    locked->GetObject().SetActive(false);
    RunSeconds(SCAN_SECONDS);
    EXPECT_TRUE(PlayerAimsAt(nearer));
}

TEST_F(TargetingTest, FightersWhoTouchStillSeeEachOther) {
    // The position doubles as the look, so each troll faces away from the player. It must be
    // noticed by closeness alone, from above and from below.
    for (const Vec2 position : {Vec2(0, 0.61f), Vec2(0, -0.61f)}) {
        const auto troll = SpawnSentry(position, position, "plains/troll");
        RunSeconds(SCAN_SECONDS);
        EXPECT_TRUE(PlayerAimsAt(troll)) << position.y;
        EXPECT_TRUE(troll->HasTarget()) << position.y;
        troll->GetObject().Destroy();
    }
}

TEST_F(TargetingTest, AnEnemyNoticesWhatIsInFrontOrNearOrHitsIt) {
    struct Case {
        const char* name;
        Vec2 position;
        Vec2 look;
        bool hit;
        bool notices;
    };
    // From (5, 0) the player lies at 180 degrees. A look of 205 is 25 degrees off and sees them,
    // 215 is 35 degrees off and does not. At distance 2 the look no longer matters, and a hit
    // gives the player away even through cover and from behind.
    for (const Case& each :
         {Case{"in front", {5, 0}, DirectionOf(205), false, true},
          Case{"at the side", {5, 0}, DirectionOf(215), false, false},
          Case{"right behind", {2, 0}, {1, 0}, false, true}, Case{"behind cover", {0, 4}, {0, -1}, false, false},
          Case{"hit from behind cover", {0, 4}, {0, 1}, true, true}}) {
        const auto sentry = SpawnSentry(each.position, each.look);
        RunFrames();
        if (each.hit) sentry->GetBot()->GetHealthSystem()->Damage(1, {});
        RunSeconds(SCAN_SECONDS);
        EXPECT_EQ(sentry->HasTarget(), each.notices) << each.name;
        sentry->GetObject().Destroy();
    }
}

TEST_F(TargetingTest, OnlyAShyEnemyLosesSightOfThePlayerWhileItAttacks) {
    // Both archers stand at the same spot with the same look and state, so the difference can only
    // come from their kind.
    for (const auto& [kind, keepsSight] : {std::pair{"plains/bandit_archer", false}, {"castle/knight_archer", true}}) {
        const auto archer = SpawnSentry({4, 0}, {1, 0}, kind);
        archer->SetState(EntityState::Attack);
        RunSeconds(SCAN_SECONDS);
        EXPECT_EQ(archer->HasTarget(), keepsSight) << kind;
        archer->GetObject().Destroy();
    }
}

TEST_F(TargetingTest, AimingAtAnEnemyPutsItsWeaponInTheBook) {
    PlayerLoadedManager& record = *PlayerLoadedManager::Instance;
    // The book is left alone until its sync is over, so that the sync cannot interfere with the
    // entry under test.
    ASSERT_TRUE(RunUntil([&] { return !record.IsSyncingPlayerBook(); }));
    const WeaponBaseSO* weapon = &Assets::Load<WeaponBaseSO>("records/weapons/ranged/storm_rod");
    SpawnSentry({4, 0}, {1, 0})->GetBot()->GetGunBehaviour()->EquipWeapon(weapon, false);
    RunSeconds(SCAN_SECONDS);
    record.SetCurrentBookWeapons();
    EXPECT_EQ(record.GetBookWeaponType(weapon->weaponNameKey), BookWeaponType::Known);
}

}  // namespace
}  // namespace duskar
