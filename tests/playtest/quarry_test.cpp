#include "playtest/quarry.h"

#include "ai/enemy_ai.h"
#include "dungeon/rooms/dungeon_handler.h"
#include "entities/entity.h"
#include "entities/health/health_system.h"
#include "framework/pools/pool_manager.h"
#include "platform/layout_generator/room_template.h"
#include "support/game/run_test.h"

namespace duskar {
namespace {

class QuarryTest : public RunTest {};

// The bent room in which an assisted run once stood at a shut gate for good: the last spider wandered in the far arm,
// further off than the bot looked, and never saw the player either.
TEST_F(QuarryTest, TheLastEnemyOfTheRoomIsSoughtHoweverFarOffAndOthersOnlyWithinSight) {
    StartRun();
    const RoomTemplate& elbow = Assets::Load<RoomTemplate>("rooms/skirmishes/elbow");
    const Vec2 firstCell = Build(elbow).Position() - Vec2(elbow.GetLayout().size) / 2.0f + 0.5f;
    // The far end of the long arm, by the door on the right, and the enemy's mark at the top of the other arm.
    const Vec2 byTheDoor = firstCell + Vec2(19, 4);
    const Vec2 farArm = firstCell + Vec2(2, 10);
    ASSERT_GT(Distance(byTheDoor, farArm), SIGHT);

    Hero().SetPosition(byTheDoor);
    RunFrames(3);
    DetectionRoom& room = *DungeonHandler::Instance->CurrentRoom();
    ASSERT_EQ(room.Enemies().size(), 4u);
    Ref<Object> last;
    for (const Ref<Object>& enemy : room.Enemies()) {
        if (!last || Distance(enemy->Position(), farArm) < Distance(last->Position(), farArm)) last = enemy;
    }
    last->GetComponent<EnemyAI>()->SetEnabled(false);
    for (const Ref<Object>& enemy : std::vector(room.Enemies())) {
        if (enemy != last) enemy->GetComponent<HealthSystem>()->KillEntity();
    }
    // And one of another room, as far off.
    const Ref<Object> stranger = PoolManager::Instance->GetPooledObject(PoolObject::Enemy, false);
    stranger->GetComponent<EnemyAI>()->TeleportPosition(farArm + Vec2(1, 0));
    stranger->SetActive(true);
    RunFrames(2);
    stranger->GetComponent<EnemyAI>()->SetEnabled(false);
    ASSERT_FALSE(room.RoomCompleted());

    Perception oldHand({});
    oldHand.Look(static_cast<float>(Time::Now()));
    ASSERT_EQ(oldHand.Known().enemies.size(), 2u);
    const Perception::Enemy* quarry = ChooseQuarry(oldHand.Known().enemies, Hero().Position(), {});
    ASSERT_TRUE(quarry) << "the gates stay shut while it lives";
    EXPECT_EQ(&quarry->entity->GetObject(), last.Get());
    EXPECT_FALSE(ChooseQuarry(oldHand.Known().enemies, Hero().Position(), {quarry->entity.Get()}))
        << "one of another room beyond sight is left for later";

    last->GetComponent<HealthSystem>()->KillEntity();
    RunFrames();
    EXPECT_TRUE(room.RoomCompleted());
    oldHand.Look(static_cast<float>(Time::Now()));
    EXPECT_FALSE(ChooseQuarry(oldHand.Known().enemies, Hero().Position(), {}));
}

}  // namespace
}  // namespace duskar
