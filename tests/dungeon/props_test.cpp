/*
 * Checks the things that stand about in a level: breakable props, decorations, doors, portals, the
 * jungle backdrop and the qelm. Props are placed in the arena, hit, walked into or simply left to
 * run, and the result is read from the navigation mesh, the sprites, the debris on the floor and
 * the statistics. What a prop does often depends on the phase, so arenaPhase and LoadArena have to
 * come before the prop is created.
 */
#include <set>

#include "dungeon/flow/game_manager.h"
#include "dungeon/generation/loading_manager.h"
#include "dungeon/generation/navmesh_manager.h"
#include "dungeon/loot_test.h"
#include "dungeon/pickups/interactable_coin.h"
#include "dungeon/props/destroyable_particle.h"
#include "dungeon/props/object_params.h"
#include "dungeon/props/qelm_entity.h"
#include "entities/feedback/damage_visual.h"
#include "platform/navigation/nav_surface.h"
#include "platform/render/effects/particle_effect.h"
#include "platform/render/sprite_renderer.h"
#include "progression/achievements/achievement_manager.h"

namespace duskar {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

/// A crate that is sure to hold a coin.
constexpr std::string_view RICH_CRATE = R"(
use: templates/props/breakable
position: [6, 2]
components:
  ObjectParams:
    forceObjectParams: true
    objectParamsSO:
      use: records/props/crate
      lootTableSO: {lootTableList: [{lootTableType: Silver, poolObject: SelectableCoin}]}
)";

using PropTest = LootTest;

TEST_F(PropTest, ABreakableBlocksTheWayUntilASwordBreaksIt) {
    const Vec2 spot(1.2f, 0);
    const Ref<Object> prop = Place("templates/props/breakable", spot);
    // The mesh is built once the prop stands, so that its footprint is cut out. The check that
    // follows finds no walkable point within 0.1 of its centre.
    NavmeshManager::Instance->GetComponent<NavSurface>()->Build();
    EXPECT_FALSE(NavSurface::SamplePosition(spot, 0.1f));
    Hold(Key::D);
    RunSeconds(1);
    Release(Key::D);
    // A second of walking to the right ends before half the distance to the prop at 1.2, so its
    // body stops the player.
    EXPECT_LT(GetPlayer()->Position().x, 0.6f);

    Hold(Key::Space);
    // The ref turns false when the prop is destroyed, which is the sign that the sword has done
    // its work.
    ASSERT_TRUE(RunUntil([&] { return !prop; }));
    RunFrames(2);
    // The mesh is not built again here, so breaking the prop must itself open the way.
    EXPECT_TRUE(NavSurface::SamplePosition(spot, 0.1f));
    EXPECT_EQ(CountOf("Objects_Destroyed"), 1);
}

TEST_F(PropTest, HitsWobbleItBackIntoPlaceAndItsDebrisFades) {
    const Ref<Object> crate = Spawn(RICH_CRATE);
    RunFrames();
    // The hits come 0.22 seconds apart, and the crate is still out of place at that moment, so the
    // second one starts in the middle of the first wobble.
    for (int hit = 0; hit < 2; ++hit) {
        crate->GetComponent<HealthSystem>()->Damage(1, {});
        RunSeconds(0.22f);
        EXPECT_NE(crate->Position(), Vec2(6, 2));
    }
    RunSeconds(0.2f);
    // The match is exact. Had the second wobble taken the shifted position for its resting place,
    // the crate would settle beside its spot.
    EXPECT_EQ(crate->Position(), Vec2(6, 2)) << "the second hit came during the first wobble";
    EXPECT_EQ(crate->LocalScale(), Vec3(1));

    crate->GetComponent<HealthSystem>()->Damage(99, {});
    RunSeconds(4);
    // The player at the origin is too far away to draw the coin in, so it still lies there after
    // four seconds.
    EXPECT_THAT(Lying<InteractableCoin>(), SizeIs(1));
    ASSERT_THAT(Lying<DestroyableParticle>(), SizeIs(5));
    const Object& piece = Lying<DestroyableParticle>().front()->GetObject();
    // The pieces fade out over about five seconds. After four of them 1 - 4/5 = 0.2 of the opacity
    // is left, and at 5.1 seconds the pieces are gone.
    EXPECT_NEAR(piece.GetComponentInChildren<SpriteRenderer>()->GetColor().a, 0.2f, 0.02f);
    RunSeconds(1.1f);
    EXPECT_THAT(Lying<DestroyableParticle>(), IsEmpty());
}

TEST_F(PropTest, DecorationsAndTheLobbysPropsBreakForNothing) {
    Place("templates/props/decoration", FAR_AWAY)->GetComponent<HealthSystem>()->Damage(5, {});
    EXPECT_THAT(Lying<DamageVisual>(), IsEmpty());
    EXPECT_THAT(Lying<DestroyableParticle>(), SizeIs(4));

    arenaPhase = DungeonPhase::Counter;
    LoadArena();
    const Ref<Object> crate = Spawn(RICH_CRATE);
    RunFrames();
    crate->GetComponent<HealthSystem>()->Damage(99, {});
    // In the lobby the crate still shows that it was hit, unlike the decoration above, but it
    // yields no coin, although its loot table holds nothing else, and it is not counted.
    EXPECT_THAT(Lying<DamageVisual>(), SizeIs(1));
    EXPECT_THAT(Lying<InteractableCoin>(), IsEmpty());
    EXPECT_EQ(CountOf("Objects_Destroyed"), 0);
}

TEST_F(PropTest, BreakablesAreOfThePhasesKinds) {
    arenaPhase = DungeonPhase::Phase_5;
    LoadArena();
    // The kind is drawn at random for each prop, so forty of them make it very likely that every
    // kind of the phase turns up.
    for (int i = 0; i < 40; ++i) Spawn("{use: templates/props/breakable, position: [7, 3]}");
    RunFrames();
    std::set<std::string> looks;
    for (const auto& prop : Lying<ObjectParams>()) {
        looks.insert(prop->GetObject().GetComponentInChildren<SpriteRenderer>()->GetSprite()->name);
    }
    // The set drops repeated names and sorts the rest, which is why the expected names stand in
    // alphabetical order.
    EXPECT_THAT(looks, testing::ElementsAre("props/barrel", "props/bone_pile", "props/ember_urn"));
}

TEST_F(PropTest, ADoorFiresForThePlayerOnceALevelAndIsNotSpentWhileTheGameIsFrozen) {
    // Each firing emits one particle, and with a lifetime of 99 none dies during the test. The
    // particle count is therefore the number of firings so far.
    const Ref<Object> door = Spawn(R"(
use: templates/props/door
position: [4, 0]
components: {OnTriggerAction: {onTrigger: '.:Emit(1)'}, ParticleEffect: {lifetime: 99}})");
    // Puts the player on the door and back at the origin, with a few frames at each place so that
    // both entering and leaving are noticed. The result is a running total, not the firings of
    // this visit alone.
    const auto firingsAfterAVisit = [&] {
        for (const Vec2 position : {door->Position(), Vec2(0)}) {
            GetPlayer()->GetObject().SetPosition(position);
            RunFrames(4);
        }
        return door->GetComponent<ParticleEffect>()->ParticleCount();
    };
    GameManager::Instance->StopGameLogic(true);
    // The total goes 0, 1, 1, 2: the frozen visit neither fires the door nor uses it up, the next
    // one fires it, a repeat does nothing, and a new level arms it again.
    EXPECT_EQ(firingsAfterAVisit(), 0);
    GameManager::Instance->StopGameLogic(false);
    EXPECT_EQ(firingsAfterAVisit(), 1);
    EXPECT_EQ(firingsAfterAVisit(), 1);
    LoadingManager::Instance->OnGenerate.Raise();
    EXPECT_EQ(firingsAfterAVisit(), 2);
}

TEST_F(PropTest, APortalTurnsRedInAHardRunOnly) {
    for (const auto& [hard, phase, arch] : {std::tuple{false, DungeonPhase::Phase_1, "props/portal"},
                                            {true, DungeonPhase::Phase_1, "props/portal_hard"},
                                            {true, DungeonPhase::Counter, "props/portal"}}) {
        arenaPhase = phase;
        LoadArena();
        // Set before the portal is placed, because the look of the arch is read right afterwards.
        // The last row shows that the lobby keeps the plain arch even with hard mode on.
        GameManager::HardModeActive = hard;
        const Ref<Object> portal = Place("templates/props/portal", FAR_AWAY);
        EXPECT_EQ(portal->Find("Arch")->GetComponent<SpriteRenderer>()->GetSprite()->name, arch);
    }
}

TEST_F(PropTest, TheJungleBackdropFollowsInWholePeriods) {
    const Ref<Object> backdrop = Spawn("{use: templates/props/jungle_background, active: true}");
    // The backdrop moves in steps of 10 and rounds towards zero. At x = 19.9 it stays at 10 and at
    // 20 it jumps to 20, while y = -0.5 gives 0 and not -10, and -10.1 gives -10.
    for (const auto& [player, expected] : {std::pair{Vec2(19.9f, -0.5f), Vec2(10, 0)}, {{20, -10.1f}, {20, -10}}}) {
        GetPlayer()->GetObject().SetPosition(player);
        RunFrames(2);
        EXPECT_EQ(backdrop->Position(), expected);
    }
}

TEST_F(PropTest, TheQelmSeldomStaysAndShowsItselfBriefly) {
    // The ref is already empty when Place returns, so this one has removed itself.
    EXPECT_FALSE(Place("templates/props/qelm", FAR_AWAY));

    // Invoked directly after spawning, so the case does not hang on whether the object would have
    // stayed. The apparition is there at 1.8 seconds and gone at 2.
    Spawn("use: templates/props/qelm")->GetComponent<QelmEntity>()->InvokeQelm();
    RunSeconds(1.8f);
    EXPECT_TRUE(Scenes::FindNamed("Apparition"));
    EXPECT_TRUE(AchievementManager::Instance->GetAchievement("QELM_FOUND")->IsUnlocked());
    RunSeconds(0.2f);
    EXPECT_FALSE(Scenes::FindNamed("Apparition"));
}

}  // namespace
}  // namespace duskar
