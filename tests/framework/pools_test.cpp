/*
 * Checks how pooled objects are taken, released and recalled. The first fixture loads a scene
 * whose PoolManager keeps at most two Rock and two Fire, and its tests go through
 * PoolManager::Instance; the arena tests cover what needs health or a player. A released object
 * turns inactive and is the next one served, so comparing references tells whether it really went
 * back.
 */
#include "entities/feedback/damage_visual.h"
#include "framework/pools/enemy_generic_object.h"
#include "framework/pools/pool_manager.h"
#include "framework/utils/world_effects.h"
#include "support/game/arena_test.h"

namespace duskar {
namespace {

class PoolsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadSceneText(R"(
            objects:
              - use: templates/scenes/services
              - use: templates/scenes/pools
                components:
                  PoolManager:
                    objectsToPool:
                      - {poolObject: Rock, maxPooledObjects: 2, objectToPool: {components: {GenericObject: {}}}}
                      - poolObject: Fire
                        maxPooledObjects: 2
                        objectToPool: {position: [3, 4], components: {GenericObject: {}}}
        )");
    }

    static Ref<GenericObject> Take(PoolObject kind) {
        return PoolManager::Instance->GetPooledObject<GenericObject>(kind);
    }
};

TEST_F(PoolsTest, AKindIsServedBeforeItsTurnToBeBuiltAndAMissingOneIsAnError) {
    // Asked for before the test has run a frame, and with false, so it comes inactive. It has the
    // x of its template but waits at y 1000 instead of 4.
    const Ref<Object> fire = PoolManager::Instance->GetPooledObject(PoolObject::Fire, false);
    EXPECT_FALSE(fire->IsActive());
    EXPECT_EQ(fire->Position(), Vec2(3, 1000));
    EXPECT_EQ(fire->Parent()->Path(), "/Pools/Fire");

    RunFrames(5);
    fire->GetComponent<GenericObject>()->Release();
    EXPECT_EQ(PoolManager::Instance->GetPooledObject(PoolObject::Fire), fire);

    EXPECT_FALSE(Take(PoolObject::Laser));
    ExpectError("no pool of Laser");
}

TEST_F(PoolsTest, ASecondReleaseIsIgnoredUntilTheObjectIsTakenAgain) {
    const Ref<GenericObject> rock = Take(PoolObject::Rock);
    rock->Release();
    rock->Release();
    // Had the second Release() stored the rock again, both of these calls would return it.
    EXPECT_EQ(Take(PoolObject::Rock), rock);
    EXPECT_NE(Take(PoolObject::Rock), rock);

    rock->Release();
    EXPECT_FALSE(rock->GetObject().IsActive());
}

TEST_F(PoolsTest, TheRecallReturnsWhatFitsAndDestroysTheRest) {
    // Four are taken from a pool that keeps two, so the recall stores two and destroys two. The
    // object placed by hand belongs to no pool and is destroyed as well.
    for (int i = 0; i < 4; ++i) Take(PoolObject::Rock);
    const Ref<Object> rocks = PoolManager::Instance->GetPoolParent(PoolObject::Rock);
    const Ref<Object> placedByHand = Spawn("components: {GenericObject: {}}");
    RunFrames(3);

    PoolManager::Instance->PoolCleaning();
    RunFrames();
    EXPECT_EQ(rocks->Children().size(), 2u);
    EXPECT_THAT(rocks->GetComponentsInChildren<GenericObject>(), testing::IsEmpty());
    EXPECT_FALSE(placedByHand);

    // With nothing in use there is no recall.
    const Ref<Object> another = Spawn("components: {GenericObject: {}}");
    PoolManager::Instance->PoolCleaning();
    RunFrames();
    EXPECT_TRUE(another);
}

using ArenaPoolsTest = ArenaTest;

TEST_F(ArenaPoolsTest, ALivingSummonIsKilledBeforeItIsTakenBack) {
    const Ref<HealthSystem> summon = SpawnTarget();
    ObjectPool pool({}, 1);
    const Ref<GenericObject> pooled = summon->GetObject().AddComponent<EnemyGenericObject>();
    pooled->myPool = &pool;

    // The first release finds the summon alive, kills it and stores nothing; the second finds it
    // dead and puts it in the pool.
    pooled->Release();
    EXPECT_TRUE(summon->IsDead());
    EXPECT_EQ(pool.CountInactive(), 0);
    pooled->Release();
    EXPECT_EQ(pool.CountInactive(), 1);
}

TEST_F(ArenaPoolsTest, NoDamageShowsNoNumber) {
    UtilsClass::PopupDamage(GetPlayer()->GetObject(), 0);
    EXPECT_FALSE(Scenes::FindComponent<DamageVisual>());
    UtilsClass::PopupDamage(GetPlayer()->GetObject(), 7);
    RunFrames();
    EXPECT_LT(Distance(Scenes::FindComponent<DamageVisual>()->Position(), GetPlayer()->Position()), 1.5f);
}

}  // namespace
}  // namespace duskar
