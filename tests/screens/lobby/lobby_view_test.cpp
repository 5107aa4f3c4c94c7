#include "dungeon/flow/game_manager.h"
#include "entities/player/player.h"
#include "platform/render/camera/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scenes.h"
#include "support/game/run_test.h"

namespace duskar {
namespace {

class LobbyViewTest : public RunTest {
protected:
    /// Of the screen's height, what the key hints take at its bottom.
    static constexpr float HINTS_SHARE = 0.1f;
};

TEST_F(LobbyViewTest, TheDoorsAndTheStandsOfTheBottomRowAreInViewWhereThePlayerStarts) {
    EnterLobby();
    RunSeconds(1);
    const Rect view = Camera::Main()->ViewRect();
    // The arches' pictures have room above them, so their foot and their middle stand for the whole.
    for (const char* door : {"Doors/Door/Arch", "Doors/Locked Door/Arch"}) {
        const Rect arch = Scenes::FindPath(door)->GetComponent<SpriteRenderer>()->Bounds();
        EXPECT_TRUE(view.Contains(arch.min) && view.Contains(arch.Center())) << door;
    }
    // The podiums and the pets' beds of the bottom row, whole, and above the strip of key hints along the bottom.
    const float hints = view.Size().y * HINTS_SHARE;
    for (const char* stand : {"Stands/Sage Podium/Podium", "Stands/Vesper Podium/Podium", "Stands/Pup Bed/Bed"}) {
        const Rect bounds = Scenes::FindPath(stand)->GetComponent<SpriteRenderer>()->Bounds();
        EXPECT_TRUE(view.Contains(bounds.max) && bounds.min.y > view.min.y + hints)
            << stand << " " << bounds.min.y << ".." << bounds.max.y << " in " << view.min.y << ".." << view.max.y;
    }
}

TEST_F(LobbyViewTest, StraightUpFromTheRugThePlayerWalksToTheDoorsWithoutBumpingIntoAnything) {
    EnterLobby();
    RunSeconds(1);
    const Ref<Object> player(&Game().GetPlayer()->GetObject());
    const float start = player->Position().y;
    const float doors = Scenes::FindPath("Doors/Door/Arch")->Position().y;
    Hold(Key::W);
    RunSeconds(3);
    Release(Key::W);
    EXPECT_GT(player->Position().y, Scenes::FindPath("Stands/Furniture/Signpost")->Position().y + 1)
        << "from " << start;
    EXPECT_GT(player->Position().y, doors - 3) << "from " << start;
}

TEST_F(LobbyViewTest, TheFlailByTheDummyWhipsOutAtTheSpaceKeyAndHangsAgain) {
    EnterLobby();
    RunSeconds(2);
    const Ref<Object> hook = Scenes::FindPath("Stands/Furniture/Flail/Chain");
    const Ref<Object> ball = Scenes::FindPath("Stands/Furniture/Flail/Chain/Ball");
    const Vec2 hanging = ball->Position();
    EXPECT_NEAR(hanging.x, hook->Position().x, 0.05f);
    EXPECT_LT(hanging.y, hook->Position().y - 0.5f);

    Press(Key::Space);
    RunSeconds(0.3f);
    EXPECT_GT(ball->Position().x, hanging.x + 0.3f);
    RunSeconds(10);
    EXPECT_NEAR(ball->Position().x, hanging.x, 0.1f);
    EXPECT_NEAR(ball->Position().y, hanging.y, 0.1f);
}

}  // namespace
}  // namespace duskar
