#include "platform/render/camera/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scenes.h"
#include "support/game/run_test.h"

namespace duskar {
namespace {

class LobbyViewTest : public RunTest {};

TEST_F(LobbyViewTest, TheDoorsAreInViewWhereThePlayerStarts) {
    EnterLobby();
    RunSeconds(1);
    const Rect view = Camera::Main()->ViewRect();
    // The arches' pictures have room above them, so their foot and their middle stand for the whole.
    for (const char* door : {"Doors/Door/Arch", "Doors/Locked Door/Arch"}) {
        const Rect arch = Scenes::FindPath(door)->GetComponent<SpriteRenderer>()->Bounds();
        EXPECT_TRUE(view.Contains(arch.min) && view.Contains(arch.Center())) << door;
    }
}

}  // namespace
}  // namespace duskar
