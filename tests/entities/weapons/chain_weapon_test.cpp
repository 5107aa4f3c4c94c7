#include "support/game/game_test.h"

namespace duskar {
namespace {

using ChainWeaponTest = GameTest;

TEST_F(ChainWeaponTest, HangsTogetherAndSwingsOutForOneImpulse) {
    LoadSceneText(R"(
objects:
  - name: Chain
    components:
      ChainWeapon: {chainNodes: [{chainNode: ./A}, {chainNode: ./B}, {chainNode: ./C}, {chainNode: ./End}]}
    children:
      - {name: A}
      - {name: B, position: [0, -0.12]}
      - {name: C, position: [0, -0.24]}
      - {name: End, position: [0, -0.36]}
)");
    const Ref<Object> end = FindObject("End");
    RunSeconds(2);
    EXPECT_NEAR(end->Position().y, -0.4f, 0.1f);

    Press(Key::Space);
    RunSeconds(0.2f);
    EXPECT_GT(end->Position().x, 0);
    // Were this one heard, it would put the first impulse back as the gravity when it ends.
    Press(Key::Space);
    RunSeconds(10);
    EXPECT_NEAR(end->Position().x, 0, 0.1f);
    EXPECT_NEAR(end->Position().y, -0.4f, 0.1f);
}

}  // namespace
}  // namespace duskar
