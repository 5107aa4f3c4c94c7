/*
 * Checks tweens by letting time run in steps and comparing the object's x with the value worked
 * out by hand. The fixture gives each test one object and a completion counter that callbacks
 * raise. ExpectXAfter advances the clock itself, so the times in successive calls add up.
 */
#include "platform/tween/tween.h"

#include "support/probe.h"

namespace duskar {
namespace {

class TweenTest : public ProbeTest {
protected:
    void SetUp() override {
        ProbeTest::SetUp();
        object = Object::Create("A");
    }

    // Linear easing keeps x proportional to time, so expected positions can be worked out in the
    // head.
    Tween MoveTo(float x, float seconds) { return Tweens::LocalMoveX(*object, x, seconds).SetEase(Ease::Linear); }

    void ExpectXAfter(float seconds, float x) {
        RunSeconds(seconds);
        EXPECT_NEAR(object->Position().x, x, 1e-3f) << "at " << Time::RealNow();
    }

    Ref<Object> object;
    int completions = 0;
};

TEST(EaseTest, EveryCurveRunsSmoothlyFromZeroToOne) {
    for (const Ease ease : EnumValues<Ease>()) {
        for (int i = 0; i < 1000; ++i) {
            ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.05f) << EnumName(ease) << ' ' << i;
        }
    }
    EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
    // A cubic ease-in-out gives 4t³ in its first half: 4 × 0.25³ = 0.0625.
    EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25f), 0.0625f);
}

TEST_F(TweenTest, StartsFromWhereItsTargetStandsAfterTheDelayAndEasesOut) {
    Tweens::MoveX(*object, 12, 1).SetDelay(0.5f).OnComplete([&] { ++completions; });
    // Moved after the tween was made but before its delay is over, so the tween has to start from
    // 4 and not from where the object first stood.
    object->SetPosition({4, 0});
    ExpectXAfter(0.5f, 4);
    // Half of the time covers three quarters of the way with the default ease: 4 + 8 × 0.75 = 10.
    ExpectXAfter(0.5f, 10);
    ExpectXAfter(0.5f, 12);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, AYoyoComesBackAndOnlyRealTimePlaysWhilePaused) {
    Time::SetScale(0);
    Tweens::DelayedCall(*object, 0.1f, [&] { ++completions; });
    const Tween yoyo = MoveTo(4, 1).SetLoops(2, LoopType::Yoyo).SetRealTime();
    // One second takes it to 4, and a quarter of the way back leaves 3. The delayed call follows
    // scaled time and so never fires.
    ExpectXAfter(1.25f, 3);
    ExpectXAfter(1, 0);
    EXPECT_FALSE(yoyo.IsActive());
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ASequencePlaysItsPartsInTurnAndLoops) {
    // One round lasts 2 s: the joined scale stretches the first step to 1 s, the callback follows,
    // then 0.5 s of rest and 0.5 s of moving from 2 to 6. The checks fall at 0.25, 1.25, 1.75 and
    // 2.25 s, the last being 0.25 s into the second round, where x has started from 0 again.
    Tweens::Sequence(*object)
        .Append(MoveTo(2, 0.5f))
        .Join(Tweens::ScaleY(*object, 3, 1))
        .AppendCallback([&] { ++completions; })
        .AppendInterval(0.5f)
        .Append(MoveTo(6, 0.5f))
        .SetLoops(2);
    ExpectXAfter(0.25f, 1);
    ExpectXAfter(1, 2);
    EXPECT_EQ(object->LocalScale().y, 3);
    EXPECT_EQ(completions, 1);
    ExpectXAfter(0.5f, 4);
    ExpectXAfter(0.5f, 1);
    ExpectXAfter(3, 6);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, AnEndlessPartHoldsUpItsSequence) {
    Tweens::Sequence(*object).Append(MoveTo(1, 1).SetLoops(Tween::FOREVER)).Append(MoveTo(9, 1)).OnComplete([&] {
        ++completions;
    });
    ExpectXAfter(5.5f, 0.5f);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, OnlyCompletionRunsTheCallback) {
    const auto count = [&] { ++completions; };
    MoveTo(10, 1).OnComplete(count);
    RunSeconds(0.5f);
    Tweens::KillAll(*object);
    ExpectXAfter(1, 5);

    // Complete() jumps to the end value and runs the callback once. The two seconds after it show
    // that it does not run again.
    MoveTo(7, 1).OnComplete(count).Complete();
    ExpectXAfter(2, 7);
    EXPECT_EQ(completions, 1);

    MoveTo(0, 1).OnComplete(count);
    object->Destroy();
    RunSeconds(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ARotationTakesTheShortestWayUnlessToldOtherwise) {
    // From 0 to 330 the short way is -30, so halfway is -15. The full turn passes 165.
    for (const auto& [turn, halfway] : {std::pair{Tweens::Turn::Shortest, -15.0f}, {Tweens::Turn::Full, 165.0f}}) {
        object->SetLocalRotation(0);
        Tweens::Rotate(*object, {0, 0, 330}, 1, turn).SetEase(Ease::Linear);
        RunSeconds(0.5f);
        EXPECT_NEAR(DeltaAngle(halfway, object->LocalRotation()), 0, 0.01f);
        // Lets the turn finish, so that it cannot disturb the next round's rotation.
        RunSeconds(1);
    }
}

}  // namespace
}  // namespace duskar
