/*
 * Drives an animator through a small state machine written in YAML and checks what its clips do to
 * a child object. The tests set a parameter or trigger, run a counted number of frames and then
 * read the child's pose and components, the state's name and the journal of calls. Setup leaves
 * the rig resting in Idle with an empty journal.
 */
#include "platform/animation/animator.h"

#include "platform/render/sprite_renderer.h"
#include "support/probe.h"

namespace duskar {
namespace {

// Remembers whether its state is the current one. The controller names it under "hooks", hence its
// entry in the registry.
class Watcher : public StateHook {
public:
    void OnStateEnter(Animator&) override { inside = true; }
    void OnStateExit(Animator&) override { inside = false; }
    bool inside = false;
};

class AnimatorTest : public ProbeTest {
protected:
    void RegisterClasses(Registry& registry) override {
        ProbeTest::RegisterClasses(registry);
        registry.Add<Watcher>();
    }

    void SetUp() override {
        ProbeTest::SetUp();
        // Tip is missing from the rig on purpose, for the rebinding test. Pace is 0 until a test
        // sets it, so Run stands still on its first keys, and "rest" holds the alpha that the
        // sprite returns to after Swing.
        rig = Spawn(R"yaml(
name: Rig
components:
  Probe: {}
  Animator:
    controller:
      states:
        Idle:
          transitions: [{to: Run, when: IsRunning, fade: 0.5}]
        Run:
          loop: true
          speedParameter: Pace
          tracks: {Hand:offset: {0: [0, 4], 1: [0, 8]}, Tip:rotation: 90}
          calls: {0.5: Note(step)}
          transitions: [{to: Idle, unless: IsRunning}]
        Swing:
          tracks:
            Hand:Probe.enabled: {0: false, 0.25: true}
            Hand:SpriteRenderer.frame: {0: 0, 0.5: 3}
            Hand:SpriteRenderer.alpha: {0: 0, 1: 1}
          hooks: [Watcher]
          next: Idle
      anyState: [{to: Swing, trigger: Attack}]
      rest: {Hand:SpriteRenderer.alpha: 0.25}
children:
  - {name: Arm, children: [{name: Hand, position: [1, 0], components: {Probe: {enabled: false}, SpriteRenderer: {}}}]}
)yaml");
        animator = rig->GetComponent<Animator>();
        hand = rig->Find("Arm/Hand");
        // Lets the rig start up and then drops what it noted meanwhile, so a test finds only its
        // own calls in the journal.
        RunFrames();
        TakeJournal();
    }

    Ref<Object> rig;
    Ref<Object> hand;
    Ref<Animator> animator;
};

TEST_F(AnimatorTest, ATriggerPlaysAClipOnceAndWhatItDroveGoesBackToRest) {
    const Ref<SpriteRenderer> sprite = hand->GetComponent<SpriteRenderer>();
    const Ref<Watcher> watcher = animator->GetHooks<Watcher>().at(0);
    animator->SetSpeed(2);
    animator->SetTrigger("Attack");
    // One frame takes the trigger. Twelve more at double speed, 60 to the second, make 0.4 seconds
    // of clip: past the key at 0.25 that enables the Probe, short of the one at 0.5 that changes
    // the frame.
    RunFrames(1 + 12);
    EXPECT_TRUE(watcher->inside);
    EXPECT_TRUE(hand->GetComponent<Probe>()->IsEnabled());
    EXPECT_EQ(sprite->Frame(), 0);
    EXPECT_NEAR(sprite->GetColor().a, 0.4f, 1e-3f);

    // Thirty frames at double speed complete the one-second clip. Alpha returns to the 0.25 under
    // "rest" and the Probe is disabled again, but the sprite keeps the last frame it was given.
    RunFrames(18);
    EXPECT_EQ(animator->StateName(), "Idle");
    EXPECT_FALSE(watcher->inside);
    EXPECT_FALSE(hand->GetComponent<Probe>()->IsEnabled());
    EXPECT_EQ(sprite->Frame(), 3);
    EXPECT_EQ(sprite->GetColor().a, 0.25f);
}

TEST_F(AnimatorTest, ABoolFadesIntoALoopThatMakesItsCallsEachTimeRound) {
    animator->SetBool("IsRunning", true);
    // Fifteen frames are half of the 0.5 second fade. Half of Run's first offset (0, 4), added to
    // the hand's place at (1, 0), gives (1, 2).
    RunFrames(1 + 15);
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_LT(Distance(hand->Position(), {1, 2}), 0.01f) << "half way to a clip that stands still";

    // The clip ends 0.25 into its third round: 4 + 0.25 * 4 = 5. The call at 0.5 has been passed
    // in two rounds.
    animator->SetFloat("Pace", 1);
    RunSeconds(2.25f);
    EXPECT_LT(Distance(hand->Position(), {1, 5}), 0.01f);
    EXPECT_EQ(TakeJournal(), "Rig.step Rig.step");
}

TEST_F(AnimatorTest, DeactivationPutsThePoseBackAndRebindingFindsNewPieces) {
    animator->SetBool("IsRunning", true);
    RunSeconds(1);
    // Switching off drops the state and IsRunning with it. Had the parameter survived, two frames
    // would have begun the fade and moved the hand.
    rig->SetActive(false);
    rig->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(animator->StateName(), "Idle");
    EXPECT_EQ(hand->Position(), Vec2(1, 0));

    // A track without its object is listed and does not stop the others. Rebind() looks again, and
    // CrossFade() without a time applies the pose at once, with no frame run in between.
    EXPECT_EQ(animator->MissingTargets(), std::vector<std::string>{"Tip"});
    const Ref<Object> tip = Object::Create("Tip", hand);
    animator->Rebind();
    animator->CrossFade("Run");
    EXPECT_EQ(tip->LocalRotation(), 90);
}

}  // namespace
}  // namespace duskar
