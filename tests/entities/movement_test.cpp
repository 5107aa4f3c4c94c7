/*
 * Moves the player by simulated keys and stick, and other entities by direct calls, then compares
 * where they end up with their speed. The cases cover input timing, walls, nested stops, the speed
 * floor, dashes and knockbacks, and where the player faces. Distances are measured as displacement
 * over a span of game time, so signs carry the direction and a stop must measure exactly zero.
 */
#include "dungeon/flow/game_manager.h"
#include "entities/player/player_input.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "support/game/arena_test.h"

namespace duskar {
namespace {

class MovementTest : public ArenaTest {
protected:
    /// Where the player gets to from where they stand.
    Vec2 Travel(float seconds) {
        const Vec2 start = GetPlayer()->Position();
        RunSeconds(seconds);
        return GetPlayer()->Position() - start;
    }
};

TEST_F(MovementTest, ThePlayerRunsAtOneSpeedOnKeysAndOnAHalfPushedStick) {
    const float speed = GetPlayer()->CurrentSpeed();
    EXPECT_FALSE(GetPlayer()->HasMoved());

    Hold(Key::A);
    Hold(Key::W);
    // Left and up together must cover the same ground as one key, speed times half a second, and
    // not the 1.41 times that adding both axes would give.
    const Vec2 diagonal = Travel(0.5f);
    EXPECT_NEAR(Length(diagonal), speed / 2, 0.15f);
    EXPECT_NEAR(diagonal.x, -diagonal.y, 0.01f);
    EXPECT_TRUE(GetPlayer()->Mirrored());
    EXPECT_TRUE(GetPlayer()->HasMoved());
    EXPECT_EQ(GetPlayer()->EntityAnimator()->StateName(), "Run");
    EXPECT_TRUE(PlayerPart<AudioSource>()->IsPlaying());

    Release(Key::A);
    Release(Key::W);
    // The body lags behind the input by a frame, so it gets time to halt before an exact zero is
    // demanded.
    RunFrames(2);
    EXPECT_EQ(Travel(0.2f), Vec2(0));
    EXPECT_EQ(GetPlayer()->EntityAnimator()->StateName(), "Idle");

    // Half a push still gives full speed: the stick sets the direction and not the pace.
    PushStick({0.5f, 0});
    EXPECT_NEAR(Travel(0.5f).x, speed / 2, 0.15f);
    EXPECT_FALSE(GetPlayer()->Mirrored());
}

TEST_F(MovementTest, AKeyIsAnsweredInTheFrameThatSeesItAndTheBodyMovesInTheNext) {
    const Vec2 start = GetPlayer()->Position();
    Hold(Key::A);
    // No frames are run between Hold and these checks, so facing and animation must have answered
    // by the time it returns. Only the position is given more frames.
    EXPECT_TRUE(GetPlayer()->Mirrored());
    EXPECT_TRUE(GetPlayer()->EntityAnimator()->GetBool("IsRunning"));
    RunFrames(2);
    EXPECT_LT(GetPlayer()->Position().x, start.x);

    Release(Key::A);
    EXPECT_FALSE(GetPlayer()->EntityAnimator()->GetBool("IsRunning"));
    RunFrames(2);
    const Vec2 stopped = GetPlayer()->Position();
    RunFrames(3);
    EXPECT_EQ(GetPlayer()->Position(), stopped);
}

TEST_F(MovementTest, ThePlayerSlidesAlongAWall) {
    // Just below the upper wall. The upward half of the diagonal is blocked, while the sideways
    // half must keep its share, speed divided by the root of 2, instead of sticking or speeding
    // up.
    GetPlayer()->GetObject().SetPosition({-6, 4.6f});
    Hold(Key::W);
    Hold(Key::D);
    const Vec2 slide = Travel(2);
    EXPECT_LT(slide.y, 0.15f);
    EXPECT_NEAR(slide.x, 2 * GetPlayer()->CurrentSpeed() / std::sqrt(2.0f), 0.2f);
}

TEST_F(MovementTest, StopsAreCountedAndNeverOwed) {
    Hold(Key::D);
    GetPlayer()->StopActions(true);
    GetPlayer()->StopActions(true);
    // Two stops and one release leave one stop in force, although the key is held throughout.
    GetPlayer()->StopActions(false);
    EXPECT_EQ(Travel(0.2f), Vec2(0));
    EXPECT_EQ(GetPlayer()->EntityAnimator()->StateName(), "Idle");

    GetPlayer()->StopActions(false);
    // One release more than there were stops. The count must not drop below zero, or the single
    // stop that follows would be cancelled out and the player would keep running.
    GetPlayer()->StopActions(false);
    EXPECT_GT(Travel(0.2f).x, 0.5f);
    GetPlayer()->StopActions(true);
    EXPECT_EQ(Travel(0.2f), Vec2(0));

    GetPlayer()->StopActions(false);
    GameManager::Instance->StopGameLogic(true);
    EXPECT_EQ(Travel(0.2f), Vec2(0));
}

TEST_F(MovementTest, SpeedHasAFloor) {
    const auto body = SpawnTarget()->GetComponent<Entity>();
    EXPECT_EQ(body->CurrentSpeed(), 2.5f);
    // Adds half of the base: 2.5 times 1.5 is 3.75. With a base of 0 the result is lifted to 1.9,
    // so an entity cannot be slowed to a standstill this way.
    body->IncreaseVelocityAdditional(0.5f, true);
    EXPECT_EQ(body->CurrentSpeed(), 3.75f);
    body->SetSpeedMovement(0);
    EXPECT_EQ(body->CurrentSpeed(), 1.9f);
}

TEST_F(MovementTest, AKnockbackReplacesADashAndLeavesNoStopBehind) {
    // Five seconds is far longer than the test, so the dash would still carry the player upward if
    // the push did not replace it. The zero in y below proves that it did.
    GetPlayer()->DashEntity({.duration = 5}, {0, 1});
    EXPECT_GT(Travel(0.05f).y, 0);

    // Without a direction it goes against the aim, which starts to the right.
    GetPlayer()->PushEntity(DashArgs{});
    const Vec2 pushed = Travel(0.6f);
    EXPECT_NEAR(pushed.x, -2.3f, 0.4f);
    EXPECT_EQ(pushed.y, 0);
    EXPECT_FALSE(GetPlayer()->IsDashed());
    EXPECT_FALSE(GetPlayer()->IsStopped());

    GetPlayer()->GetHealthSystem()->SetInvulnerable(true);
    GetPlayer()->PushEntity(DashArgs{});
    EXPECT_EQ(Travel(0.2f), Vec2(0));
}

TEST_F(MovementTest, AnEntityDisabledInMidDashComesBackFree) {
    const auto body = SpawnTarget()->GetComponent<Entity>();
    body->DashEntity(DashArgs{}, {1, 0});
    RunFrames(2);
    body->GetObject().SetActive(false);
    // No frame runs after this, so the dash and its stop must be cleared by the switching itself
    // and not by a later update.
    body->GetObject().SetActive(true);
    EXPECT_FALSE(body->IsDashed());
    EXPECT_FALSE(body->IsStopped());
}

TEST_F(MovementTest, WithASwordThePlayerSwingsAheadWhileWalkingAndAtTheTargetWhenStill) {
    SpawnTarget({.position = {3, 0}});
    Hold(Key::A);
    // The target stands to the right while the player walks left, so the two rules give opposite
    // directions.
    RunSeconds(0.3f);
    EXPECT_EQ(GetPlayer()->LookDir(), Vec2(-1, 0));

    Release(Key::A);
    RunFrames(2);
    EXPECT_NEAR(GetPlayer()->LookDir().x, 1, 0.01f);
}

}  // namespace
}  // namespace duskar
