#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_modifier.h"
#include "support/harness.h"

namespace duskar {
namespace {

/// Two rooms with a closed door between them, and a long piece of cover in the left one.
constexpr std::string_view SCENE = R"(
objects:
  - {name: Surface, components: {NavSurface: {roots: [/Level], agentRadius: 0.5}}}
  - name: Level
    children:
      - {name: Left, position: [-10, 0], components: {NavModifier: {area: Walkable, size: [16, 12]}}}
      - {name: Right, position: [10, 0], components: {NavModifier: {area: Walkable, size: [16, 12]}}}
      - {name: Corridor, position: [0, 4], components: {NavModifier: {area: Walkable, size: [6, 2]}}}
      - {name: Door, position: [0, 4], components: {BoxCollider: {size: [1, 2]}, NavModifier: {}}}
      - {name: Cover, position: [-10, -1], components: {NavModifier: {size: [2, 6]}}}
  - {name: Elsewhere, position: [-15, 0], components: {NavModifier: {size: 4}}}
  - {name: Walker, position: [-15, 0], components: {NavAgent: {}}}
)";

MATCHER_P2(IsAt, x, y, "") { return Distance(arg, Vec2(x, y)) < 0.02f; }

class NavigationTest : public EngineTest {
protected:
    void SetUp() override {
        Launch();
        LoadSceneText(SCENE);
        surface = Scenes::FindComponent<NavSurface>();
        agent = Scenes::FindComponent<NavAgent>();
    }

    /// Steers along the path until the agent has none, and fails if that leaves the mesh.
    void Walk() {
        for (int step = 0; step < 1000 && agent->HasPath(); ++step) {
            agent->GetObject().Translate(Normalized(agent->Corners()[1] - agent->Corners()[0]) * 0.1f);
            ASSERT_TRUE(NavSurface::SamplePosition(agent->Position(), 0.1f));
            agent->SetNextPosition(agent->Position());
        }
        EXPECT_FALSE(agent->HasPath());
    }

    Ref<NavSurface> surface;
    Ref<NavAgent> agent;
};

TEST_F(NavigationTest, SamplingKeepsTheAgentRadiusFromEdgesAndObstacles) {
    EXPECT_FALSE(NavSurface::SamplePosition({-15, 0}, 100));
    surface->Build();
    EXPECT_THAT(NavSurface::SamplePosition({-15, 0}, 0.1f).value(), IsAt(-15, 0));
    EXPECT_THAT(NavSurface::SamplePosition({-10.5f, 0}, 2).value(), IsAt(-11.5f, 0));
    EXPECT_THAT(NavSurface::SamplePosition({-5000, 3}, INFINITY).value(), IsAt(-17.5f, 3));
    EXPECT_FALSE(NavSurface::SamplePosition({-17.7f, 0}, 0.1f));
}

TEST_F(NavigationTest, APathGoesRoundCoverAndEndsOnArrival) {
    agent->SetDestination({-5, 0});
    EXPECT_FALSE(agent->HasPath());
    surface->BuildAsync();
    EXPECT_THAT(agent->Corners(),
                testing::ElementsAre(IsAt(-15, 0), IsAt(-11.5f, 2.5f), IsAt(-8.5f, 2.5f), IsAt(-5, 0)));
    EXPECT_NEAR(agent->RemainingDistance(), 11.6, 0.05);
    EXPECT_EQ(agent->Position(), Vec2(-15, 0));
    Walk();
    EXPECT_LT(Distance(agent->Position(), {-5, 0}), 0.2);

    agent->SetStoppingDistance(2);
    agent->SetDestination({-5, -5});
    Walk();
    EXPECT_NEAR(agent->Position().y, -3, 0.15);
}

TEST_F(NavigationTest, APathWaitsAtADoorAndGoesThroughWhileItIsOpen) {
    surface->Build();
    const Ref<Object> door = Scenes::FindNamed("Door");
    agent->SetDestination({10, 4});
    EXPECT_THAT(agent->Corners().back(), IsAt(-1, 4));

    EXPECT_TRUE(surface->RemoveSource(*door));
    EXPECT_FALSE(surface->RemoveSource(*door));
    EXPECT_THAT(agent->Corners().back(), IsAt(10, 4));

    door->AddComponent<NavObstacle>();
    EXPECT_THAT(agent->Corners().back(), IsAt(-1, 4));
    door->SetPosition({0, -4});
    RunFrames();
    Walk();
    EXPECT_LT(Distance(agent->Position(), {10, 4}), 0.2);
}

TEST_F(NavigationTest, AnAgentStaysOnTheMeshAndFollowsATeleportAndARebuild) {
    surface->Build();
    agent->SetNextPosition({-19, 0});
    EXPECT_THAT(agent->NextPosition(), IsAt(-17.5f, 0));
    agent->GetObject().SetPosition({10, 0});
    EXPECT_THAT(agent->NextPosition(), IsAt(10, 0));

    Scenes::FindNamed("Right")->SetActive(false);
    surface->Build();
    EXPECT_THAT(agent->NextPosition(), IsAt(2.5f, 3.5f));
    agent->SetDestination({2, 4.4f});
    agent->Warp({-15, 0});
    EXPECT_FALSE(agent->HasPath());
}

TEST(NavRoute, ChasesMovingTargetsAmongPillarsWithFewSearches) {
    NavMesh mesh(0.375f);
    mesh.AddSource({{{{-12, -12}, {12, 12}}}, true});
    for (int x = -9; x <= 9; x += 3) {
        for (int y = -9; y <= 9; y += 3) mesh.AddSource({{Rect::Around({x + y / 4, y}, Vec2(1))}});
    }

    RandomGenerator random(1);
    int steps = 0;
    int searches = 0;
    for (int chase = 0; chase < 100; ++chase) {
        NavRoute route;
        NavPoint walker = mesh.Nearest(random.InsideUnitCircle() * 12.0f, INFINITY).value();
        Vec2 target = random.InsideUnitCircle() * 12.0f;
        const Vec2 flight = random.InsideUnitCircle() * 0.02f;
        for (int step = 0; step == 0 || route.Length() > 0.15f; ++step, ++steps) {
            ASSERT_LT(step, 600) << "chase " << chase;
            route.Update(mesh, walker, target += flight);
            const Vec2 next = walker.position + Normalized(route.Corners()[1] - route.Corners()[0]) * 0.08f;
            walker = mesh.Nearest(next, 0.1f, walker).value();
        }
        EXPECT_LT(Distance(walker.position, mesh.Nearest(target, INFINITY)->position), 0.25f);
        searches += route.Searches();
    }
    EXPECT_LT(searches, steps / 10);
}

}  // namespace
}  // namespace duskar
