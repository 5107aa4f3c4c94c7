/*
 * Checks where the camera comes to rest relative to the player and how strongly it shakes. The
 * resting place depends on the enemy being framed and on the device in use: a mouse pulls the view
 * towards itself and a gamepad does not. Positions are read after the camera has had time to
 * settle, shakes at chosen moments around their end.
 */
#include "platform/render/camera/camera.h"

#include "framework/camera/camera_manager.h"
#include "framework/camera/cm_camera_shake.h"
#include "platform/render/camera/virtual_camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "support/game/arena_test.h"

namespace duskar {
namespace {

class CameraRigTest : public ArenaTest {
protected:
    // A mark is a material on the shadow with some hit blend. A shadow without a material counts
    // as unmarked.
    static bool IsMarked(const Component& entity) {
        const MaterialPtr& material = entity.GetObject().Find("Shadow")->GetComponent<SpriteRenderer>()->GetMaterial();
        return material && material->hitBlend > 0;
    }

    /// From the player, once the camera has come to rest.
    Vec2 SettledOffset() {
        RunSeconds(2);
        return Camera::Main()->Position() - GetPlayer()->Position();
    }
};

TEST_F(CameraRigTest, OnlyTheLatestEnemyIsMarkedAndFramed) {
    // Switching to the gamepad keeps the mouse from adding its own pull to the offset.
    Press(PadButton::Left);
    // On the player's side, so that the player does not pick a target by itself.
    const auto first = SpawnTarget({.position = {-3, 0}, .team = TeamEnum::Pet});
    const auto second = SpawnTarget({.position = {3, 0}, .team = TeamEnum::Pet});
    CameraManager::Instance->AddEnemyTarget(&first->GetObject());
    CameraManager::Instance->AddEnemyTarget(&second->GetObject());
    EXPECT_TRUE(IsMarked(*GetPlayer()));
    EXPECT_FALSE(IsMarked(*first));
    EXPECT_TRUE(IsMarked(*second));
    // The camera moves 1 unit towards the target at x = 3. Were the one at -3 framed as well, an
    // equal pull would cancel this out.
    EXPECT_NEAR(SettledOffset().x, 1, 0.1f);

    CameraManager::Instance->RemoveTarget();
    EXPECT_FALSE(IsMarked(*second));
    EXPECT_NEAR(SettledOffset().x, 0, 0.01f);
}

TEST_F(CameraRigTest, TheMouseLeadsTheCameraNoFurtherThanItsRadiusAndTheGamepadTakesItBack) {
    EXPECT_LT(Length(SettledOffset()), 0.01f);

    MoveMouse(Vec2(Screen::Size()) * Vec2(0.55f, 0.99f));
    const Vec2 lead = SettledOffset();
    // The pointer is almost at the upper edge, yet the lead is only about 1.2 long: the root of
    // 0.2² + 1.19².
    EXPECT_NEAR(lead.x, 0.2f, 0.02f);
    EXPECT_NEAR(lead.y, 1.19f, 0.01f);

    Press(PadButton::Left);
    EXPECT_LT(Length(SettledOffset()), 0.01f);
}

TEST_F(CameraRigTest, ANewShakeReplacesTheRunningOne) {
    const Ref<VirtualCamera> camera = Scenes::FindComponent<VirtualCamera>();
    CmCameraShake::ShakeCamera(0.7f, 30, 0.5f);
    RunSeconds(0.2f);
    CmCameraShake::ShakeCamera(0.3f, 30, 0.5f);
    // It is now 0.65 s since the first shake, which would have ended at 0.5 s. Its end must not
    // silence the second one, which runs from 0.2 to 0.7 s.
    RunSeconds(0.45f);
    EXPECT_EQ(camera->GetNoise().amplitudeGain, 0.3f);
    RunSeconds(0.1f);
    EXPECT_EQ(camera->GetNoise().amplitudeGain, 0);
}

}  // namespace
}  // namespace duskar
