#include "platform/physics/physics.h"

#include "platform/physics/rigidbody.h"
#include "platform/physics/tile_collider.h"
#include "platform/render/tiles/tile.h"
#include "platform/render/tiles/tile_layer.h"
#include "support/harness.h"

namespace duskar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes "+Name" for each enter and "-Name" for each exit.
struct Listener : Component {
    void OnTriggerEnter(Collider& other) override {
        heard.push_back("+" + other.GetObject().Name());
        if (vanishOnEnter) GetObject().SetActive(false);
    }
    void OnTriggerExit(Collider& other) override { heard.push_back("-" + other.GetObject().Name()); }
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    bool vanishOnEnter = false;
};

class PhysicsTest : public EngineTest {
protected:
    void SetUp() override {
        Launch();
        Assets::Define("layers", "[Default, Wall, Shot, Ghost]");
        Assets::Define("collisions", "{Default: [Default, Wall], Shot: [Default, Wall]}");
    }

    void Step(int count = 1) {
        // A hair more than a step, so that rounding never leaves a frame without one.
        for (int i = 0; i < count; ++i) engine->Frame(Time::FIXED_STEP * 1.0001f);
    }

    Ref<Object> Make(std::string_view name, Vec2 position, std::string_view components,
                     std::string_view layer = "Default") {
        return Spawn(fmt::format("{{name: {}, layer: {}, components: {{{}}}}}", name, layer, components),
                     {.position = position});
    }

    /// Rows from the top; the lower left cell is (0, 0).
    Ref<Object> MakeTiles(std::string name, const std::vector<std::string>& rows, bool trigger = false) {
        const Ref<Object> object = Object::Create(std::move(name));
        object->SetLayer(Layer::Named("Wall"));
        const Ref<TileLayer> layer = object->AddComponent<TileLayer>();
        for (int y = 0; y < int(rows.size()); ++y) {
            for (int x = 0; x < int(rows[y].size()); ++x) {
                if (rows[y][x] == '#') layer->SetTile({x, int(rows.size()) - 1 - y}, &_tile);
            }
        }
        object->AddComponent<TileCollider>()->SetTrigger(trigger);
        return object;
    }

    /// Holds the velocity as a walker does.
    void Drive(const Ref<Object>& object, Vec2 velocity, int steps) {
        for (int i = 0; i < steps; ++i) {
            object->GetComponent<Rigidbody>()->SetVelocity(velocity);
            Step();
        }
    }

    static std::vector<std::string> Names(const std::vector<Ref<Collider>>& colliders) {
        std::vector<std::string> names;
        names.reserve(colliders.size());
        for (const Ref<Collider>& collider : colliders) names.push_back(collider->GetObject().Name());
        return names;
    }

private:
    Tile _tile;
};

constexpr std::string_view BOX_BODY = "Rigidbody: {}, BoxCollider: {size: 0.6}";
constexpr std::string_view ROUND_BODY = "Rigidbody: {}, CircleCollider: {radius: 0.3}";
constexpr std::string_view SHOT = "Rigidbody: {}, CircleCollider: {radius: 0.05, trigger: true}";
constexpr std::string_view ZONE = "BoxCollider: {trigger: true}";

TEST_F(PhysicsTest, BodiesSlideAlongTilesAndRowsOfBoxesWithoutCatching) {
    MakeTiles("Wall", {std::string(20, '#')});
    for (int x = 0; x < 20; ++x) Make("Crate", {float(x) + 0.5f, 2.5f}, "BoxCollider: {}");

    for (std::string_view body : {BOX_BODY, ROUND_BODY}) {
        for (float push : {-5.0f, 5.0f}) {
            const Ref<Object> walker = Make("Walker", {1, 1.5f}, body);
            Drive(walker, {5, push}, 150);
            EXPECT_NEAR(walker->Position().x, 16, push < 0 ? 0.05 : 0.5) << body << " pushing " << push;
            EXPECT_NEAR(walker->Position().y, push < 0 ? 1.3 : 1.7, 0.03);
            walker->SetActive(false);
        }
    }
}

TEST_F(PhysicsTest, ADashNeverLeavesARoomWithThinWalls) {
    MakeTiles("Wall", {"######", "#    #", "#    #", "#    #", "######"});
    const Ref<Object> dasher = Make("Dasher", {40, 40}, BOX_BODY);
    for (int degrees = 0; degrees < 360; degrees += 15) {
        dasher->SetPosition({1.4f, 2.5f});
        Drive(dasher, DirectionOf(float(degrees)) * 55.0f, 10);
        EXPECT_TRUE((Rect{{1.25f, 1.25f}, {4.75f, 3.75f}}.Contains(dasher->Position()))) << degrees;
    }
}

TEST_F(PhysicsTest, WhatStopsABodyFollowsLayersTypesAndChanges) {
    const std::vector<std::pair<std::function<void(Object & walker, Object & wall)>, float>> cases{
        {[](Object&, Object&) {}, 1.7f},
        {[](Object& walker, Object&) { walker.SetLayer(Layer::Named("Ghost")); }, 5},
        {[](Object& walker, Object&) { walker.GetComponent<Collider>()->SetExcludeLayers(LayerMask::Named({"Wall"})); },
         5},
        {[](Object& walker, Object&) { walker.GetComponent<Rigidbody>()->SetType(BodyType::Kinematic); }, 5},
        {[](Object& walker, Object&) { walker.GetComponent<Rigidbody>()->SetType(BodyType::Static); }, 0},
        {[](Object& walker, Object&) { walker.SetLocalScale(Vec3(-2, 2, 0)); }, 1.4f},
        {[](Object&, Object& wall) {
             wall.SetPosition({1, 0});
         },
         2.7f},
        {[](Object&, Object& wall) { wall.GetComponent<Collider>()->SetEnabled(false); }, 5},
        {[](Object&, Object& wall) {
             wall.GetComponent<TileLayer>()->SetTile({2, 0}, nullptr);
         },
         3.7f},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Ref<Object> wall = MakeTiles("Wall", {"  # #"});
        const Ref<Object> walker = Make("Walker", {0, 0.5f}, BOX_BODY);
        Step();
        cases[i].first(*walker, *wall);
        Drive(walker, {5, 0}, 50);
        EXPECT_NEAR(walker->Position().x, cases[i].second, 0.03) << "case " << i;
        wall->Destroy();
        walker->Destroy();
        Step();
    }
}

TEST_F(PhysicsTest, AHeavyBodyIsHardToPushByACollidingChild) {
    const Ref<Object> heavy = Make("Heavy", {1, 0}, "Rigidbody: {mass: 1000}, BoxCollider: {}");
    const Ref<Object> light = Make("Light", {1, 5}, "Rigidbody: {mass: 0.1}, BoxCollider: {}");
    const Ref<Object> pusher = Spawn(
        "{name: Pusher, components: {Rigidbody: {}}, children: [{name: Feet, components: {CircleCollider: {}}}]}");
    Drive(pusher, {3, 0}, 50);
    EXPECT_LT(heavy->Position().x, 1.2);
    pusher->SetPosition({0, 5});
    Drive(pusher, {3, 0}, 50);
    EXPECT_GT(light->Position().x, 3.5);
}

TEST_F(PhysicsTest, BodiesAreDrawnMovingEvenlyBetweenStepsButJumpWhenTeleported) {
    const Ref<Object> shot = Make("Shot", {0, 0}, SHOT);
    shot->GetComponent<Rigidbody>()->SetVelocity({6, 0});
    RunFrames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = shot->DrawPosition().x;
        RunFrames();
        EXPECT_NEAR(shot->DrawPosition().x - before, 6 * FRAME_SECONDS, 1e-3);
    }
    shot->SetPosition({50, 0});
    engine->Frame(0);
    EXPECT_EQ(shot->DrawPosition(), Vec2(50, 0));
}

TEST_F(PhysicsTest, AFloorOfManyTilesGivesOneEnterAndOneExit) {
    const Ref<Listener> floor = MakeTiles("Floor", {"# #  #", "######", "## ###"}, true)->AddComponent<Listener>();
    const Ref<Object> walker = Make("Walker", {-1, 1.9f}, BOX_BODY);
    const Ref<Listener> listener = walker->AddComponent<Listener>();
    Drive(walker, {5, 0}, 60);
    EXPECT_THAT(floor->heard, ElementsAre("+Walker"));
    Drive(walker, {5, 0}, 40);
    EXPECT_THAT(floor->heard, ElementsAre("+Walker", "-Walker"));
    EXPECT_THAT(listener->heard, ElementsAre("+Floor", "-Floor"));
}

TEST_F(PhysicsTest, TriggersFollowTeleportsPoolingAndDestruction) {
    Make("B", {10, 0}, ZONE);
    Make("Between", {5, 0}, ZONE);
    const Ref<Listener> zone = Make("A", {0, 0}, ZONE)->AddComponent<Listener>();
    const Ref<Object> visitor = Make("Visitor", {0, 0}, SHOT);
    const Ref<Listener> listener = visitor->AddComponent<Listener>();
    Step(3);
    visitor->SetPosition({10, 0});
    Step(3);
    EXPECT_THAT(listener->Take(), ElementsAre("+A", "-A", "+B"));

    visitor->SetActive(false);
    EXPECT_THAT(listener->Take(), ElementsAre("-B"));
    visitor->SetActive(true);
    Step(3);
    EXPECT_THAT(listener->Take(), ElementsAre("+B"));

    visitor->SetPosition({0, 0});
    Step();
    zone->Take();
    visitor->Destroy();
    Step(2);
    EXPECT_THAT(zone->Take(), ElementsAre("-Visitor"));
}

TEST_F(PhysicsTest, TriggersNeedMeetingLayersButNoBodies) {
    const Ref<Listener> zone = Make("Zone", {0, 0}, ZONE, "Shot")->AddComponent<Listener>();
    const Ref<Listener> solid = Make("Solid", {0.9f, 0}, "BoxCollider: {}")->AddComponent<Listener>();
    Make("OtherSolid", {1.2f, 0}, "BoxCollider: {}");
    Make("SameLayer", {0, 0}, ZONE, "Shot");
    Make("Excluding", {-0.9f, 0}, "BoxCollider: {excludeLayers: Shot}");
    Make("NearTheCorner", {-0.9f, 0.9f}, "CircleCollider: {}");
    const Ref<Object> fighter = Spawn(
        "{name: Fighter, position: [9, 9], components: {Rigidbody: {}, BoxCollider: {}},"
        " children: [{name: OwnSword, components: {BoxCollider: {trigger: true}}}]}");
    const Ref<Listener> fighterListener = fighter->AddComponent<Listener>();
    Step(2);
    EXPECT_THAT(zone->heard, ElementsAre("+Solid"));
    EXPECT_THAT(solid->heard, ElementsAre("+Zone", "+SameLayer"));
    EXPECT_THAT(fighterListener->heard, IsEmpty());
}

TEST_F(PhysicsTest, AFastShotMeetsTheWallBeforeWhatStandsBehindIt) {
    const Ref<Listener> hidden = Make("Hidden", {6.6f, 0.5f}, "BoxCollider: {}")->AddComponent<Listener>();
    const Ref<Listener> wall = MakeTiles("Wall", {"     #"})->AddComponent<Listener>();
    for (float speed : {30.0f, 120.0f, 400.0f}) {
        const Ref<Object> shot = Make("Shot", {0, 0.5f}, SHOT, "Shot");
        const Ref<Listener> listener = shot->AddComponent<Listener>();
        listener->vanishOnEnter = true;
        shot->GetComponent<Rigidbody>()->SetVelocity({speed, 0});
        Step(20);
        EXPECT_THAT(listener->heard, ElementsAre("+Wall", "-Wall")) << speed;
        EXPECT_THAT(wall->Take(), ElementsAre("+Shot", "-Shot"));
    }
    EXPECT_THAT(hidden->heard, IsEmpty());
}

TEST_F(PhysicsTest, RaysHitInOrderAndIgnoreWhatTheyStartInside) {
    MakeTiles("Wall", {"##      # #"});
    Make("Zone", {6, 0.5f}, ZONE)->SetRotation(45);
    Make("Ball", {4, 0.5f}, "CircleCollider: {}");
    Make("AroundTheStart", {0.5f, 0.5f}, "CircleCollider: {}");
    Make("BoxAroundTheStart", {0.5f, 0.5f}, "BoxCollider: {}");
    const Vec2 start(0.5f, 0.5f);

    std::vector<std::string> hits;
    for (const RayHit& hit : Physics::RaycastAll(start, {3, 0}, INFINITY)) {
        hits.push_back(fmt::format("{} {:.2f}", hit.collider->GetObject().Name(), hit.point.x));
    }
    EXPECT_THAT(hits, ElementsAre("Ball 3.50", "Zone 5.29", "Wall 8.00"));

    const LayerMask walls = LayerMask::Named({"Wall"});
    EXPECT_FLOAT_EQ(Physics::Raycast(start, {1, 0}, 100, walls).value().distance, 7.5f);
    EXPECT_NEAR(Physics::Raycast({13.5f, 6}, {-1, -1}, 100, walls).value().point.x, 8.5f, 1e-4);
    EXPECT_FALSE(Physics::Raycast(start, {1, 0}, 2.9f));
    EXPECT_FALSE(Physics::Raycast(start, {-1, 0}, 100));
    EXPECT_FALSE(Physics::Raycast(start, {0, 0}, 100));
}

TEST_F(PhysicsTest, OverlapsSeeCollidersAsTheyStandNow) {
    const Ref<Object> zone = Make("Zone", {3, 3}, "BoxCollider: {trigger: true, offset: [2, 0]}");
    MakeTiles("Wall", {"#  ", "#  ", "###"});
    EXPECT_THAT(Names(Physics::OverlapCircle({2, 2}, 0.9f)), IsEmpty());
    EXPECT_THAT(Names(Physics::OverlapCircle({2, 2}, 3)), ElementsAre("Zone", "Wall"));
    EXPECT_THAT(Names(Physics::OverlapCircle({2, 2}, 3, LayerMask::Named({"Wall"}))), ElementsAre("Wall"));
    EXPECT_THAT(Names(Physics::OverlapBox({5, 1}, {4, 0.2f}, 90)), ElementsAre("Zone"));

    zone->SetLocalScale(Vec3(-0.5f, 1, 0));
    EXPECT_THAT(Names(Physics::OverlapPoint({2.2f, 3})), ElementsAre("Zone"));
    EXPECT_THAT(Names(Physics::OverlapPoint({2.3f, 3})), IsEmpty());
    zone->SetLayer(Layer::Named("Ghost"));
    EXPECT_THAT(Names(Physics::OverlapPoint({2, 3}, LayerMask::Named({"Ghost"}))), ElementsAre("Zone"));
    zone->SetActive(false);
    EXPECT_THAT(Names(Physics::OverlapPoint({2, 3})), IsEmpty());
}

}  // namespace
}  // namespace duskar
