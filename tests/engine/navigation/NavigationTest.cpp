/*
 * Builds navigation meshes from small scenes of box colliders and lets agents walk on them in
 * simulated time. Most tests add their objects to a shared yard, give an agent a destination and
 * run until its remaining distance is exactly zero, then check where it stands. The rest ask the
 * mesh directly which points can be walked on, or check how it follows changes of the scene.
 */
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Scenes.h"
#include "support/SceneTest.h"

namespace quarry {
namespace {

/// A wall across x = 0 from z = -6 to 6, and a tower that nobody can climb.
constexpr const char* kYard = R"(
Yard:
  NavMeshSurface: {}
  children:
    Ground: {position: [0, -0.5, 0], BoxCollider: {size: [30, 1, 30]}}
Wall: {position: [0, 1.5, 0], BoxCollider: {size: [1, 3, 12]}}
Tower: {position: [10, 3, 10], BoxCollider: {size: 6}}
)";

class NavigationTest : public SceneTest {
protected:
    void OpenYard(const std::string& objects) { OpenObjects(kYard + objects); }
    NavMeshAgent& Agent(std::string_view name = "Agent") { return Named<NavMeshAgent>(name); }
    Vec3 PositionOf(std::string_view name = "Agent") { return Named(name).transform().Position(); }
    bool Arrives(std::string_view name = "Agent") {
        // Compares with exactly 0, so an agent that hovers near its goal without settling fails at
        // the time limit.
        return Until([&] { return Agent(name).RemainingDistance() == 0; }, 20);
    }
};

TEST_F(NavigationTest, AnAgentWalksRoundAWallAndEndsAtExactlyZero) {
    // The second agent brakes weakly from a high speed and the third doesn't brake ahead at all.
    // Both could overshoot, and yet must end at rest on the point.
    for (const char* settings : {"", "speed: 10, acceleration: 2", "speed: 12, autoBraking: false"}) {
        SCOPED_TRACE(settings);
        OpenYard(fmt::format("Agent: {{position: [-5, 0, 0], AI.NavMeshAgent: {{{}}}}}", settings));
        ASSERT_TRUE(Agent().SetDestination({5, 0, 0}));
        // Straight through the wall would be 10. Hugging its corners at x = -0.5 and 0.5, z = 6
        // takes 7.5 + 1 + 7.5 = 16, and the agent's clearance adds the rest.
        EXPECT_NEAR(Agent().RemainingDistance(), 17.5f, 1);
        EXPECT_TRUE(Until([&] {
            // Checked all along the way: the wall ends at 0.5 in x and 6 in z, so the agent's
            // centre keeps at least 0.2 from it.
            EXPECT_TRUE(std::abs(PositionOf().x) > 0.7f || std::abs(PositionOf().z) > 6.2f);
            return Agent().RemainingDistance() == 0;
        }));
        EXPECT_EQ(Agent().Velocity(), kZero);
        EXPECT_THAT(PositionOf(), Near({5, 0, 0}, 0.01f));
        EXPECT_GT(Named("Agent").transform().Forward().x, 0.1f);
    }
}

TEST_F(NavigationTest, AnAgentStopsResumesKeepsItsDistanceAndWarps) {
    OpenYard("Agent: {position: [-5, 0, -12], AI.NavMeshAgent: {stoppingDistance: 4}}");
    Agent().SetDestination({-5, 0, 12});
    Seconds(1);
    EXPECT_NEAR(Length(Agent().Velocity()), 3.5f, 0.01f);
    Agent().Stop();
    Seconds(1);
    EXPECT_EQ(Agent().Velocity(), kZero);
    // Stop keeps the path: of 24 units only a few have been walked, and Resume goes on without a
    // new destination.
    EXPECT_GT(Agent().RemainingDistance(), 15);

    Agent().Resume();
    ASSERT_TRUE(Arrives());
    // The goal is at z = 12 and the stopping distance is 4, so the agent rests at z = 8, where the
    // remaining distance already reads 0.
    EXPECT_THAT(PositionOf(), Near({-5, 0, 8}, 0.05f));

    EXPECT_TRUE(Agent().Warp({5, 0.5f, 0}));
    // No mesh is near this point, so the warp is refused and the agent stays where the first warp
    // put it, lowered from y = 0.5 to the ground.
    EXPECT_FALSE(Agent().Warp({500, 0, 0}));
    Seconds(0.5f);
    EXPECT_FALSE(Agent().HasPath());
    EXPECT_THAT(PositionOf(), Near({5, 0, 0}, 0.01f));
}

TEST_F(NavigationTest, AFlyerFollowsWaypointsInTheAirAtItsBaseOffset) {
    OpenYard("Agent: {position: [-10, 0, -10], AI.NavMeshAgent: {speed: 10}}");
    // The mesh is at y = 0 while the agent's own position is 24 above it. A waypoint at that
    // height must be matched to the ground below, and arrival must not wait for a height
    // difference to vanish.
    Agent().baseOffset = 24;
    ASSERT_TRUE(Agent().SetDestination({-10, 24, -3}));
    ASSERT_TRUE(Arrives());
    EXPECT_THAT(PositionOf(), Near({-10, 24, -3}, 0.01f));
}

TEST_F(NavigationTest, AnUnreachableDestinationEndsAsNearAsItCan) {
    OpenYard("Agent: {position: [10, 0, -5], AI.NavMeshAgent: {}}");
    // This point on the tower's top is on the mesh but not joined to the ground. The call still
    // succeeds, and the path leads to the nearest ground that can be reached.
    ASSERT_TRUE(Agent().SetDestination({10, 6, 9}));
    ASSERT_TRUE(Arrives());
    EXPECT_NEAR(PositionOf().y, 0, 0.01f);
    EXPECT_LT(Distance(PositionOf(), Vec3(10, 0, 9)), 4.5f);
}

TEST_F(NavigationTest, AgentsPassEachOtherAndKeepApart) {
    OpenYard(R"(
Agent: {position: [-8, 0, -8], AI.NavMeshAgent: {}}
Other: {position: [-8, 0, 8], AI.NavMeshAgent: {}}
)");
    Agent().SetDestination({-8, 0, 8});
    Agent("Other").SetDestination({-8, 0, -8});
    // Each has 16 units to go, about 4.6 seconds at the default speed of 3.5, so a limit of 7
    // leaves little time for dithering in the middle.
    EXPECT_TRUE(Until(
        [&] {
            EXPECT_GT(Distance(PositionOf(), PositionOf("Other")), 0.8f);
            return !Agent().HasPath() && !Agent("Other").HasPath();
        },
        7));

    // Puts both agents on the same spot, where there is no direction between them to push along,
    // and they must still separate.
    Agent("Other").Warp(PositionOf());
    Seconds(1);
    EXPECT_GT(Distance(PositionOf(), PositionOf("Other")), 0.95f);
}

TEST_F(NavigationTest, OnlyStaticSolidCollidersShapeTheMesh) {
    // All three boxes rest on the ground, but one has a body, one is a trigger and one is
    // inactive, so the ground beneath them stays walkable.
    OpenYard(R"(
Crate: {position: [-10, 2, -10], Rigidbody: {isKinematic: true}, BoxCollider: {size: 4}}
Zone: {position: [-10, 2, 0], BoxCollider: {size: 4, isTrigger: true}}
Hidden: {position: [-10, 2, 10], active: false, BoxCollider: {size: 4}}
)");
    for (Vec3 open : {Vec3(-10, 0, -10), Vec3(-10, 0, 0), Vec3(-10, 0, 10), Vec3(10, 6, 10)}) {
        EXPECT_THAT(NavMesh::SamplePosition(open + kUp * 0.5f, 1), testing::Optional(Near(open, 0.01f)));
    }
    // The tower's sides are 3 units from its middle, so a reach of 2 finds no ground outside.
    EXPECT_FALSE(NavMesh::SamplePosition({10, 0, 10}, 2)) << "inside the tower";
    EXPECT_FALSE(NavMesh::SamplePosition({40, 0, 0}, 4));
}

// Each pose within what content may give, and yet far out once the parent's scale carries it there.
TEST_F(NavigationTest, AColliderBeyondTheMeshsReachIsNamed) {
    // The parent's scale carries the pillar to x = 10 * 10000 = 100000, well past the limit of
    // 20000.
    OpenYard("Stretch: {scale: 10000, children: {Pillar: {position: [10, 0, 0], BoxCollider: {}}}}");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(
                                  testing::HasSubstr("the collider of \"Pillar\" reaches more than 20000 units out")));
}

TEST_F(NavigationTest, TheMeshAndItsAgentsFollowAShiftOfTheWorld) {
    OpenYard("Agent: {position: [-5, 0, -10], AI.NavMeshAgent: {}}");
    Agent().SetDestination({-5, 0, 0});
    Seconds(1);
    // Moves the surface and the agent alike in mid-walk. The destination isn't given again, so it
    // has to move with them, from x = -5 to 695.
    for (const Handle<Object>& root : Scenes::Roots()) root->transform().Translate({700, 0, 0}, Space::World);
    ASSERT_TRUE(Arrives());
    EXPECT_THAT(PositionOf(), Near({695, 0, 0}, 0.01f));
}

using NavigationThreadedTest = NavigationTest;

TEST_F(NavigationThreadedTest, ABackgroundLoadOpensWithItsMeshAndTheNextSceneDropsIt) {
    OpenObjects("Agent: {AI.NavMeshAgent: {}}");
    // The scene has no surface and so no mesh, and a destination is refused.
    EXPECT_FALSE(Agent().SetDestination(kForward));

    const SceneLoad load = Scenes::LoadTextInBackground(
        "Field", "objects: {Ground: {NavMeshSurface: {}, BoxCollider: {size: [9, 2, 9]}}}");
    ASSERT_TRUE(Until([&] { return load->done; }));
    // The box is 2 high and centred on the origin, so its top is at y = 1, right at kUp. The mesh
    // must be there as soon as the load is done.
    EXPECT_TRUE(NavMesh::SamplePosition(kUp, 0.1f));

    OpenObjects("Nothing: {}");
    // Even with a reach of 100 nothing is found, so the old mesh went with its scene.
    EXPECT_FALSE(NavMesh::SamplePosition(kUp, 100));
}

}  // namespace
}  // namespace quarry
