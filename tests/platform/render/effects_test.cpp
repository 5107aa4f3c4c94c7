/*
 * Checks particles and lines by running the engine for a set time, then counting what is alive or
 * reading single pixels from the screen. Expected counts and places follow from rate, lifetime and
 * speed, so changing a field in the data means working them out again.
 */
#include "platform/render/effects/line_renderer.h"
#include "platform/render/effects/particle_effect.h"
#include "render_test.h"

namespace duskar {
namespace {

class EffectsTest : public RenderTest {
protected:
    Ref<ParticleEffect> Particles(std::string_view fields) {
        return Spawn(fmt::format("components: {{ParticleEffect: {{{}}}}}", fields))->GetComponent<ParticleEffect>();
    }
};

TEST_F(EffectsTest, ParticlesOutliveAStopButNotADeactivationAndLeaveGameplayChanceAlone) {
    // This is a copy of the gameplay generator. If effects drew from the shared one, the two would
    // give different numbers at the end.
    RandomGenerator untouched = Random::Generator();
    const auto smoke = Particles("rate: 20, lifetime: 1, speed: [1, 2], playOnEnable: false");
    RunSeconds(1);
    EXPECT_FALSE(smoke->IsAlive());

    smoke->Play();
    RunSeconds(3);
    // 20 a second living one second each settle at 20, and half of them are left half a second
    // after the stop.
    EXPECT_NEAR(smoke->ParticleCount(), 20, 1);
    smoke->Stop();
    RunSeconds(0.5f);
    EXPECT_NEAR(smoke->ParticleCount(), 10, 1);
    RunSeconds(0.6f);
    EXPECT_FALSE(smoke->IsAlive());

    smoke->Emit(5);
    smoke->GetObject().SetActive(false);
    EXPECT_FALSE(smoke->IsAlive());
    EXPECT_EQ(Random::Generator().Next(), untouched.Next());
}

TEST_F(EffectsTest, ABurstFliesTheWayItsObjectFacesAndStaysBehindInTheWorld) {
    const auto spark = Particles(
        "burst: 1, looping: false, duration: 0.1, lifetime: 2, speed: 3, spread: 0, colorOverLife: ['#f00', '#00f']");
    spark->GetObject().SetPosition({2, 0});
    spark->GetObject().SetRotation(90);
    // The burst must leave from (2, 0) before the object moves away.
    RunFrames();
    spark->GetObject().SetPosition({100, 0});
    RunSeconds(1);
    // One second at speed 3 is three units up, and half of the two-second life is halfway from red
    // to blue.
    EXPECT_THAT(SeenAt({2, 3}), Shows("#800080"));
    EXPECT_TRUE(RunUntil([&] { return !spark->IsAlive(); }, 1.1f));
}

TEST_F(EffectsTest, ALineHasItsWidthAndRepeatsItsMaterialsSpriteUpToItsEnd) {
    const auto line = Spawn("{position: [100, 0], components: {LineRenderer: {color: '#0f0', widthMultiplier: 0.4}}}")
                          ->GetComponent<LineRenderer>();
    line->SetPoint(1, {0, 2.75f});
    EXPECT_EQ(SeenAt({0.15f, 2}), GREEN);
    EXPECT_NE(SeenAt({0.25f, 2}), GREEN);

    Bitmap stripes({32, 8}, RED);
    stripes.Paste(Bitmap({16, 8}, BLUE), {16, 0});
    line->EditMaterial().sprite = Sprite::Create(Texture::Create(stripes));
    // The colour multiplies the sprite, so the green line would turn both stripes black.
    line->SetColor(Color::White());
    // The 32-pixel sprite repeats every unit, so red turns to blue at 2.5 and the line ends at
    // 2.75.
    EXPECT_EQ(SeenAt({0, 2.4f}), RED);
    EXPECT_EQ(SeenAt({0, 2.6f}), BLUE);
    EXPECT_THAT(SeenAt({0, 2.8f}), Shows("#000"));
}

}  // namespace
}  // namespace duskar
