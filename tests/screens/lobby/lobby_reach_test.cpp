#include "dungeon/lobby/interactable_npc.h"
#include "dungeon/pickups/player_interaction.h"
#include "platform/assets/assets.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/world_canvas.h"
#include "progression/shops/item_shop_so.h"
#include "screens/lobby/individual_shop_ui.h"
#include "support/game/run_test.h"

namespace duskar {
namespace {

/// Walking about the lobby's stands: what the prompt names, and what the use button opens.
class LobbyReachTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        EnterLobby();
    }

    /// The stands whose prompt shows, by name.
    std::vector<std::string> Prompted() {
        std::vector<std::string> names;
        for (const Ref<Object>& stand : FindObject("Stands")->Children()) {
            const Ref<Object> prompt = stand->Find("Prompt");
            if (prompt && prompt->IsActive()) names.emplace_back(stand->Name());
        }
        return names;
    }

    static const ItemShopListSO* ListOf(const Ref<Object>& stand) {
        return stand->GetComponent<InteractableNPC>()->GetItemShopListSO();
    }
};

TEST_F(LobbyReachTest, BesideTheWardrobesKeeperTheSmithIsOutOfReach) {
    const auto& rowan = Assets::Load<ItemShopListSO>("records/shops/characters/rowan");
    const std::vector<std::string> closet{"Closet"};
    // Walking up from the middle of the room to her right, above her and below her, and a step further right.
    const struct {
        Vec2 spot;
        std::vector<std::string> prompted;
    } cases[] = {
        {{-9.6f, 0.7f}, closet}, {{-9.9f, 1.3f}, closet}, {{-10.4f, 0.0f}, closet},
        {{-8.8f, 0.6f}, {}},     {{-9.0f, 1.0f}, {}},
    };
    for (const auto& [spot, prompted] : cases) {
        ASSERT_TRUE(WalkTo(Vec2(-7.0f, 0.5f)));
        ASSERT_TRUE(WalkTo(spot));
        RunSeconds(0.5f);
        EXPECT_EQ(Prompted(), prompted) << spot.x << "," << spot.y;
        if (prompted != closet) continue;
        Press(Key::E);
        RunSeconds(1);
        EXPECT_THAT(rowan.itemShopList, testing::Contains(IndividualShopUI::Instance->ShownItem()))
            << "the looks of the character worn, at " << spot.x << "," << spot.y;
        Press(Key::Escape);
        RunSeconds(1);
    }
}

TEST_F(LobbyReachTest, TheWardrobesPromptSitsOverTheWardrobeClearOfTheSmithsThings) {
    const Ref<Object> stands = FindObject("Stands");
    const Ref<Object> closet = FindObject("Closet");
    const Ref<Object> prompt = closet->Find("Prompt");
    ASSERT_TRUE(WalkTo(closet->Position() + Vec2(0, -1.2f)));
    RunSeconds(1);
    ASSERT_TRUE(prompt->IsActive());
    const Rect wardrobe = closet->Find("Wardrobe")->GetComponent<SpriteRenderer>()->Bounds();
    for (const char* part : {"Sign/Plate", "Sign/Glyph"}) {
        // The sign's sizes are in its own units, about its object.
        const Rect units = RectTransform::Of(*prompt->Find(part)).ScreenRect();
        const Vec2 sign = prompt->Find("Sign")->Position();
        const Rect shown{sign + units.min / WorldCanvas::UNITS_PER_TILE,
                         sign + units.max / WorldCanvas::UNITS_PER_TILE};
        EXPECT_TRUE(shown.min.x < wardrobe.max.x && shown.max.x > wardrobe.min.x)
            << part << " is not over the wardrobe";
        for (const Ref<SpriteRenderer>& picture : Scenes::FindComponents<SpriteRenderer>()) {
            const Object& owner = picture->GetObject();
            if (owner.IsUnder(*closet) || !owner.IsUnder(*stands)) continue;
            EXPECT_FALSE(shown.Overlaps(picture->Bounds())) << part << " lies over " << owner.Path();
        }
    }
}

TEST_F(LobbyReachTest, BetweenTheSmithsCounterAndTheMerchantsThereIsNoRoomForThePlayersFeet) {
    const Ref<Collider> feet = Hero().Find("Footing")->GetComponent<Collider>();
    const float radius = feet->Bounds().Size().x / 2;
    const LayerMask solids = LayerMask::Named({"Default", "Obstacle", "Prop"});  // what the feet stop at
    const float smith = FindObject("Stands/Smith/Counter")->GetComponent<Collider>()->Bounds().max.x;
    const Rect merchant = FindObject("Stands/Merchant/Counter")->GetComponent<Collider>()->Bounds();
    // Along the counters' front and a little into the mouth between them, every spot meets something solid.
    for (float y = merchant.min.y - 0.2f; y <= merchant.min.y + 0.2f; y += 0.1f) {
        for (float x = smith; x <= merchant.min.x; x += 0.05f) {
            EXPECT_FALSE(Physics::OverlapCircle({x, y}, radius * 0.95f, solids).empty()) << "room at " << x << "," << y;
        }
    }
    // And the player who walks up to the anvil walks away again.
    ASSERT_TRUE(WalkTo(Vec2(-7.5f, 2.0f)));
    for (int frame = 0; frame < 40; ++frame) PushStick(Normalized(Vec2(-1, 1)));
    for (int frame = 0; frame < 40; ++frame) PushStick(Vec2(0, -1));
    EXPECT_LT(Hero().Position().y, 1.5f);
}

}  // namespace
}  // namespace duskar
