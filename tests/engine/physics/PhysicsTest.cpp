/*
 * Builds small scenes from text, steps the game and compares positions, velocities and contact
 * calls with values worked out by hand. PhysicsTest opens the scenes and finds their parts by
 * name; ContactLog, placed on objects in a scene, records the calls that reach it. Frames run at
 * 60 a second and physics steps at 50, so expected values count steps where a force acts and
 * frames where a transform is watched. Queries need no frame in between and must see the scene as
 * it stands. CharacterTest adds a walker that is moved frame by frame, and the last case drives a
 * car on wheel colliders.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Gravity.h"
#include "engine/physics/WheelCollider.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Mesh.h"
#include "support/SceneTest.h"

namespace quarry {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Writes down the contact calls its object gets, as a verb and the other collider's object name,
// such as "enter Visitor". Since the names come from the collider and not from its body, a test
// can tell a child's shape from the parent that carries it.
class ContactLog : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override { Hear("enter", other); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { Hear("exit", other); }
    void OnCollisionEnter(const Collision& collision) override {
        // Stored before Hear, which may destroy this object. A later hit overwrites it, so a test
        // reads the latest one.
        impact = collision;
        Hear("hit", *collision.collider);
    }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision& collision) override { Hear("leave", *collision.collider); }
    void OnControllerHit(const ControllerHit& hit) override {
        // A character's downward move also hits the ground; taking level moves alone leaves the
        // name of what stood in its way.
        if (hit.moveDirection.y == 0) bumped = hit.object().Name();
    }

    // Makes the object destroy itself within the call that reports an enter, exit, hit or leave.
    bool fragile = false;
    std::vector<std::string> heard;
    // Trigger and collision stays share one count, which grows by one for each other collider in
    // each step.
    int stays = 0;
    Collision impact;
    std::string bumped;

private:
    void Hear(const std::string& what, const Collider& other) {
        heard.push_back(what + " " + other.object().Name());
        // Must stay the last statement: the log goes with its object, so no member may be touched
        // afterwards.
        if (fragile) DestroyNow(object());
    }
};

// Lets scene text set the field, as in "ContactLog: {fragile: true}".
REFLECT(ContactLog, CONFIGURED(fragile));

class PhysicsTest : public SceneTest {
protected:
    // The floor is 1 thick and centered at -0.5, so its top lies at height 0 and a unit cube rests
    // on it at y = 0.5.
    void OpenOnFloor(const std::string& objects) {
        OpenObjects("Floor: {position: [0, -0.5, 0], BoxCollider: {size: [200, 1, 200]}}\n" + objects);
    }
    Rigidbody& BodyOf(std::string_view name) { return Named<Rigidbody>(name); }
    ContactLog& LogOf(std::string_view name) { return Named<ContactLog>(name); }
    Vec3 PositionOf(std::string_view name) { return Named(name).transform().Position(); }

    /// A row of flush unit blocks along x, from 0 on, with their tops at height 0.
    static std::string Blocks(int count, std::string_view collider = "BoxCollider: {}") {
        std::string row;
        for (int i = 0; i < count; ++i) {
            // Doubled braces come out as single ones. Block i is centered on x = i, so a row of 12
            // reaches from -0.5 to 11.5.
            row += fmt::format("Block {0}: {{position: [{0}, -0.5, 0], scale: [1, 1, 4], {1}}}\n", i, collider);
        }
        return row;
    }
    // Scene text gives these mesh colliders no mesh, so this has to follow OpenObjects and come
    // before any query or frame. Without mesh colliders in the scene it does nothing.
    void GiveCubeMeshes() {
        for (const auto& collider : FindAll<MeshCollider>())
            collider->SetSharedMesh(std::make_shared<Mesh>(Mesh::Cube()));
    }
};

std::string NameOfHit(const std::optional<RaycastHit>& hit) {
    return hit ? hit->object().Name() : "nothing";
}

// Keeps the order of the query, which the tests compare.
std::vector<std::string> Names(const std::vector<Handle<Collider>>& colliders) {
    std::vector<std::string> names;
    for (const auto& collider : colliders) names.push_back(collider->object().Name());
    return names;
}

TEST_F(PhysicsTest, EveryCastMeetsEveryShapeAtItsSurfaceAndPassesOverItFromInside) {
    for (const char* collider : {"BoxCollider: {}", "SphereCollider: {}", "CapsuleCollider: {direction: 0}",
                                 "MeshCollider: {}", "MeshCollider: {convex: true}"}) {
        SCOPED_TRACE(collider);
        OpenObjects(fmt::format("Target: {{position: [0, 0, 10], scale: 2, {}}}", collider));
        GiveCubeMeshes();
        // Far from unit length, so the distances below come out right only if the casts normalize
        // their direction.
        const Vec3 ahead = kForward * 0.001f;
        // The target's near face is at z = 9, and what is cast meets it early by its own reach:
        // 0.5 for the sphere, 1 + 0.5 for the capsule lying along z. The box's half-size of 3
        // along x is turned to face z, giving 9 - 3 = 6. The contact point stays on the target's
        // surface in all five.
        const std::pair<std::optional<RaycastHit>, float> casts[] = {
            {Physics::Raycast(kZero, ahead), 9},
            {Physics::Linecast(kZero, kForward * 9.5f), 9},
            {Physics::SphereCast(kZero, 0.5f, ahead), 8.5f},
            {Physics::CapsuleCast(kBack, kForward, 0.5f, ahead), 7.5f},
            {Physics::BoxCast(kZero, {3, 0.2f, 0.2f}, ahead, Euler(0, 90, 0)), 6},
        };
        for (const auto& [hit, distance] : casts) {
            ASSERT_TRUE(hit) << distance;
            EXPECT_NEAR(hit->distance, distance, 0.006);
            EXPECT_NEAR(hit->point.z, 9, 0.006);
            EXPECT_THAT(hit->normal, Near(kBack, 0.01f));
        }
        EXPECT_FALSE(Physics::Raycast(kZero, kForward, 8.9f));
        // The sphere's lowest point is at 1.1 and the target's top at 1, so it passes over.
        EXPECT_FALSE(Physics::SphereCast({0, 1.6f, 0}, 0.5f, kForward));
        EXPECT_FALSE(Physics::Raycast({0, 0, 10}, kForward));
        // 8.6 + 0.5 reaches past the face at 9, whereas the capsule in the next check ends at 8.4
        // + 0.5 = 8.9.
        EXPECT_THAT(Physics::OverlapSphere({0, 0, 8.6f}, 0.5f), SizeIs(1));
        EXPECT_THAT(Physics::OverlapCapsule({0, 0, 8}, {0, 0, 8.4f}, 0.5f), IsEmpty());
    }
}

TEST_F(PhysicsTest, QueriesFilterByLayerAndTriggerAndAnswerInAFixedOrder) {
    OpenObjects(R"(
Far: {position: [0, 0, 9], layer: 10, BoxCollider: {}}
Unseen: {position: [0, 0, 2], layer: 2, BoxCollider: {}}
Zone: {position: [0, 0, 4], BoxCollider: {isTrigger: true}}
Near: {position: [0, 0, 6], BoxCollider: {}}
)");
    // Triggers count by default, but layer 2 is left out, although Unseen is nearest.
    EXPECT_EQ(NameOfHit(Physics::Raycast(kZero, kForward)), "Zone");
    EXPECT_EQ(NameOfHit(Physics::Raycast(kZero, kForward, 50, LayerMask::All())), "Unseen");
    EXPECT_EQ(NameOfHit(Physics::Raycast(kZero, kForward, 50, LayerMask::Of({10}))), "Far");
    EXPECT_EQ(NameOfHit(Physics::Raycast(kZero, kForward, 50, Physics::kDefaultLayers, Triggers::Ignore)), "Near");
    // The sphere reaches from 3.1 to 3.7 and so starts out touching Zone, whose face is at 3.5; a
    // cast passes over what it overlaps at its start.
    EXPECT_EQ(NameOfHit(Physics::SphereCast({0, 0, 3.4f}, 0.3f, kForward)), "Near");

    std::vector<float> distances;
    for (const RaycastHit& hit : Physics::RaycastAll(kZero, kForward)) distances.push_back(hit.distance);
    EXPECT_THAT(distances, ElementsAre(3.5f, 5.5f, 8.5f));
    // Hits are sorted by distance, but overlaps come in the order of the scene text.
    EXPECT_THAT(Names(Physics::OverlapCapsule(kZero, kForward * 20.f, 1)), ElementsAre("Far", "Zone", "Near"));
}

TEST_F(PhysicsTest, TheNextQuerySeesEveryChange) {
    OpenObjects(R"(
Parent:
  children:
    Body: {Rigidbody: {useGravity: false}, children: {Wall: {position: [0, 0, 5], BoxCollider: {}}}}
)");
    const auto distance = [] {
        // No hit reads as -1, which can't be mistaken for a distance.
        return Physics::Raycast(kZero, kForward).value_or(RaycastHit{.distance = -1}).distance;
    };
    BoxCollider& wall = Named<BoxCollider>("Wall");
    EXPECT_EQ(Physics::Raycast(kZero, kForward)->rigidbody.Find(), &BodyOf("Body"));

    // No frame runs between the changes and the queries that follow, so each query has to pick up
    // pending changes itself. The near face starts at 4.5 and moves with the parent to 5.5.
    Named("Parent").transform().SetPosition({0, 0, 1});
    EXPECT_FLOAT_EQ(distance(), 5.5f);
    wall.transform().Translate({0, 0, 2});
    EXPECT_FLOAT_EQ(distance(), 7.5f);
    // The center is now at z = 8 and the depth 3, so the face is at 8 - 1.5 = 6.5. Doubling the
    // scale then makes the depth 6 and the face 8 - 3 = 5.
    wall.SetSize({1, 1, 3});
    EXPECT_FLOAT_EQ(distance(), 6.5f);
    wall.transform().SetLocalScale(Vec3(2));
    EXPECT_FLOAT_EQ(distance(), 5);
    EXPECT_THAT(wall.WorldBounds().min, Near({-1, -1, 5}));
    wall.SetEnabled(false);
    EXPECT_EQ(distance(), -1);
    wall.SetEnabled(true);
    // Destroys the component and not the object: the wall below it stays and can still be hit, now
    // without a body.
    DestroyNow(BodyOf("Body"));
    EXPECT_FLOAT_EQ(distance(), 5);
    EXPECT_FALSE(wall.AttachedBody());
    wall.object().SetLayer(Physics::kIgnoreRaycastLayer);
    EXPECT_EQ(distance(), -1);
}

TEST_F(PhysicsTest, BadNumbersAreRefused) {
    OpenOnFloor("Crate: {position: [0, 0.5, 0], Rigidbody: {}, BoxCollider: {}}");
    const Vec3 bad(NAN);
    BodyOf("Crate").AddForce(bad);
    BodyOf("Crate").SetVelocity(bad);
    BodyOf("Crate").SetMass(0);
    Physics::SetGravity(bad);
    EXPECT_FALSE(Physics::Raycast(bad, kDown));
    // One error for each of the five refused calls. The second that follows shows that none of the
    // bad values got into the simulation.
    EXPECT_THAT(TakeErrors(), SizeIs(5));
    Seconds(1);
    EXPECT_THAT(PositionOf("Crate"), Near({0, 0.5f, 0}, 0.01f));

    Named("Floor").transform().SetLocalScale(kZero);
    Seconds(1);
    // A collider without volume is reported once, not at each step, and no longer holds the crate
    // up.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Floor")));
    EXPECT_LT(PositionOf("Crate").y, -2);
}

TEST_F(PhysicsTest, ImpulsesActAtOnceAndForcesOverOneStep) {
    OpenObjects("Ball: {Rigidbody: {mass: 2, useGravity: false, angularDrag: 0}, SphereCollider: {radius: 1}}");
    Rigidbody& ball = BodyOf("Ball");
    // A step lasts 0.02 seconds. For the mass of 2, a force of 4 gives 4 / 2 × 0.02 = 0.04 and an
    // impulse 4 / 2 = 2. The sphere's inertia is 0.4 × 2 × 1² = 0.8, so the torque gives 4 / 0.8 ×
    // 0.02 = 0.1 and the angular impulse 4 / 0.8 = 5. The other two modes leave mass and inertia
    // out.
    const struct {
        ForceMode mode;
        float atOnce, later, spin;
    } cases[] = {{ForceMode::Force, 0, 0.04f, 0.1f},
                 {ForceMode::Acceleration, 0, 0.08f, 0.08f},
                 {ForceMode::Impulse, 2, 2, 5},
                 {ForceMode::VelocityChange, 4, 4, 4}};
    for (const auto& [mode, atOnce, later, spin] : cases) {
        // Sleeping also clears both velocities, so no case builds on the one before.
        ball.Sleep();
        ball.AddForce(kRight * 4.f, mode);
        ball.AddTorque(kUp * 4.f, mode);
        EXPECT_FLOAT_EQ(ball.Velocity().x, atOnce);
        // Six frames are five steps. A force that was not dropped after the first would end at
        // five times the expected speed.
        Frames(6);
        EXPECT_THAT(ball.Velocity(), Near(kRight * later, 1e-5f));
        EXPECT_THAT(ball.AngularVelocity(), Near(kUp * spin, 1e-5f));
    }

    ball.Sleep();
    // Distance counts from the nearest point of the collider: 6 - 1 = 5 of the radius of 10 leaves
    // half of 8, and 4 / 2 = 2. The next blast is 11 from the surface, out of range, and changes
    // nothing.
    ball.AddExplosionForce(8, ball.Position() + kLeft * 6.f, 10, 0, ForceMode::Impulse);
    EXPECT_THAT(ball.Velocity(), Near({2, 0, 0}));
    ball.AddExplosionForce(8, ball.Position() + kLeft * 12.f, 10, 0, ForceMode::Impulse);
    EXPECT_THAT(ball.Velocity(), Near({2, 0, 0}));
    // At the center there is no direction to push in except the upward one, and the full 8 / 2 = 4
    // goes there.
    ball.AddExplosionForce(8, ball.Position(), 10, 3, ForceMode::Impulse);
    EXPECT_THAT(ball.Velocity(), Near({2, 4, 0}));

    ball.Sleep();
    ball.SetFrozenPosition({.y = true});
    ball.FreezeRotation(true);
    // Pushing off center would also spin the ball. With y and rotation frozen, just the x part, 2
    // / 2 = 1, is left.
    ball.AddForceAtPosition({2, 2, 0}, ball.Position() + kForward, ForceMode::Impulse);
    EXPECT_THAT(ball.Velocity(), Near({1, 0, 0}));
    EXPECT_EQ(ball.AngularVelocity(), kZero);
}

TEST_F(PhysicsTest, AStackSettlesSleepsAndFallsWhenItsSupportGoes) {
    OpenOnFloor(R"(
Low: {position: [0, 0.6, 0], Rigidbody: {}, BoxCollider: {}}
Middle: {position: [0.1, 1.8, 0], Rigidbody: {}, BoxCollider: {}}
High: {position: [0, 3, 0.1], Rigidbody: {}, BoxCollider: {}}
)");
    Seconds(3);
    EXPECT_THAT(PositionOf("High"), Near({0, 2.5f, 0.1f}, 0.05f));
    EXPECT_TRUE(BodyOf("High").IsSleeping());
    // High does not touch Low, so the loss of support must wake it by way of Middle; a body left
    // asleep would hang at 2.5.
    Named("Low").SetActive(false);
    Seconds(2);
    EXPECT_NEAR(PositionOf("High").y, 1.5f, 0.02f);
}

TEST_F(PhysicsTest, MaterialsDecideSlidingAndBouncing) {
    OpenOnFloor(R"(
Rough: {position: [0, 0.5, 0], Rigidbody: {}, BoxCollider: {}}
Slick: {position: [0, 0.5, 3], Rigidbody: {}, BoxCollider: {material: {friction: 0}}}
Ball: {position: [0, 5.5, 6], Rigidbody: {}, SphereCollider: {material: {bounce: 0.5}}}
)");
    for (const char* name : {"Rough", "Slick"}) BodyOf(name).SetVelocity(kRight * 3.f);
    // The ball falls 5 units and lands at nearly 10 units a second, so half of that is left after
    // the bounce. Landing takes about a second, by which time Rough has come to rest.
    ASSERT_TRUE(Until([&] { return BodyOf("Ball").Velocity().y > 0; }, 2));
    EXPECT_NEAR(BodyOf("Ball").Velocity().y, 5, 0.4);
    // 3² / (2 × 0.6 × 9.81) = 0.76, the stopping distance at a friction of 0.6.
    EXPECT_NEAR(PositionOf("Rough").x, 0.76f, 0.1f);
    EXPECT_NEAR(BodyOf("Slick").Velocity().x, 3, 1e-3);
}

TEST_F(PhysicsTest, FrictionlessBodiesGlideOverSeams) {
    const std::pair<const char*, const char*> cases[] = {
        {"CapsuleCollider: {height: 1.5, center: [0, 0.75, 0], ", "BoxCollider: {}"},
        {"CapsuleCollider: {height: 1.5, center: [0, 0.75, 0], ", "MeshCollider: {}"},
        {"BoxCollider: {center: [0, 0.5, 0], ", "BoxCollider: {}"}};
    for (const auto& [slider, ground] : cases) {
        SCOPED_TRACE(std::string(slider) + ground);
        // The slider's text leaves its collider open, so the braces added here close the material,
        // the collider and the object.
        OpenObjects(Blocks(25, ground) + "Slider: {Rigidbody: {}, " + slider + "material: {friction: 0}}}");
        GiveCubeMeshes();
        Rigidbody& body = BodyOf("Slider");
        body.FreezeRotation(true);
        // Lets the slider settle, so that a change in velocity later on comes from a seam and not
        // from landing.
        Seconds(0.4f);
        body.SetVelocity(kRight * 9.3f);
        // 140 frames at 9.3 units a second cover 21.7 units, which ends short of the last block's
        // edge at 24.5.
        for (int frame = 0; frame < 140; ++frame) {
            Frames(1);
            ASSERT_THAT(body.Velocity(), Near(kRight * 9.3f, 0.05f)) << body.Position().x;
        }
    }
}

TEST_F(PhysicsTest, ACapsuleResizedEveryFrameKeepsItsOneContact) {
    OpenOnFloor("Walker: {position: [0, 1, 0], Rigidbody: {}, CapsuleCollider: {}, ContactLog: {}}");
    BodyOf("Walker").FreezeRotation(true);
    for (int frame = 1; frame <= 50; ++frame) {
        Named<CapsuleCollider>("Walker").SetHeight(2 + frame * 0.01f);
        Frames(1);
    }
    Seconds(0.3f);
    // The height has grown from 2 to 2.5, so the center rests at 1.25. Replacing the shape must
    // not end the contact, which would show in the log as a leave and another hit.
    EXPECT_NEAR(PositionOf("Walker").y, 1.25f, 0.01f);
    EXPECT_THAT(LogOf("Walker").heard, ElementsAre("hit Floor"));
}

TEST_F(PhysicsTest, AFastShellNeitherPassesAThinWallNorSkipsAThinTrigger) {
    for (const char* shape : {"SphereCollider: {radius: 0.05}", "BoxCollider: {size: 0.1}",
                              "CapsuleCollider: {radius: 0.02, height: 0.6, direction: 2}"}) {
        SCOPED_TRACE(shape);
        OpenObjects(fmt::format(R"(
Curtain: {{position: [0, 0, 5], BoxCollider: {{size: [9, 9, 0.02], isTrigger: true}}}}
Wall: {{position: [0, 0, 11], BoxCollider: {{size: [9, 9, 0.02]}}}}
Beyond: {{position: [0, 0, 11.5], BoxCollider: {{size: [9, 9, 0.02], isTrigger: true}}}}
Shell: {{Rigidbody: {{useGravity: false}}, {}, ContactLog: {{}}}}
)",
                                shape));
        // 100 units a second are 2 units a step, a hundred times the thickness of the wall, so
        // checking the end of each step alone would miss it.
        BodyOf("Shell").SetVelocity(kForward * 100.f);
        Seconds(0.3f);
        EXPECT_LT(PositionOf("Shell").z, 11);
        // A superset, because the shell may bounce back through the curtain and be heard there
        // again.
        EXPECT_THAT(LogOf("Shell").heard, testing::IsSupersetOf({"enter Curtain", "exit Curtain", "hit Wall"}));
        // Beyond is half a unit behind the wall and within reach of the same step; a trigger past
        // the point of impact must not be reported.
        EXPECT_THAT(LogOf("Shell").heard, testing::Not(testing::Contains("enter Beyond")));
    }
}

TEST_F(PhysicsTest, ContactsReachTheColliderAndItsBodyEachFromItsOwnSide) {
    OpenOnFloor(R"(
Cart:
  position: [0, 2, 0]
  Rigidbody: {}
  ContactLog: {}
  children: {Hull: {BoxCollider: {}, ContactLog: {}}}
)");
    Named("Floor").Add<ContactLog>();
    Seconds(0.9f);
    BodyOf("Cart").SetVelocity(kUp * 9.f);
    Seconds(0.2f);
    // Both the body's object and the child that holds the collider get the calls. The floor hears
    // of Hull, the collider's object, though the body it is given is Cart's.
    EXPECT_THAT(LogOf("Cart").heard, ElementsAre("hit Floor", "leave Floor"));
    EXPECT_THAT(LogOf("Hull").heard, ElementsAre("hit Floor", "leave Floor"));
    EXPECT_THAT(LogOf("Floor").heard, ElementsAre("hit Hull", "leave Hull"));
    EXPECT_GT(LogOf("Cart").stays, 10);

    const Collision &cart = LogOf("Cart").impact, &floor = LogOf("Floor").impact;
    // The normal points towards whoever receives the call, so the two sides see opposite ones.
    EXPECT_THAT(cart.contacts.at(0).normal, Near(kUp));
    EXPECT_THAT(floor.contacts.at(0).normal, Near(kDown));
    // Falling from 2 to the resting height of 0.5 gives √(2 × 9.81 × 1.5) = 5.4.
    EXPECT_NEAR(cart.relativeVelocity.y, 5.4f, 0.2f);
    EXPECT_EQ(floor.rigidbody.Find(), &BodyOf("Cart"));
}

TEST_F(PhysicsTest, TriggersNeedABodyOrACharacterOnOneSide) {
    // A plain collider that is moved by its transform goes unnoticed; a kinematic body, a trigger
    // with a body and a character each suffice.
    const std::pair<const char*, bool> cases[] = {
        {"BoxCollider: {}", false},
        {"BoxCollider: {}, Rigidbody: {isKinematic: true}", true},
        {"BoxCollider: {isTrigger: true}, Rigidbody: {useGravity: false}", true},
        {"CharacterController: {}", true}};
    for (const auto& [visitor, noticed] : cases) {
        SCOPED_TRACE(visitor);
        OpenObjects(fmt::format(
            "Zone: {{SphereCollider: {{isTrigger: true}}, ContactLog: {{}}}}\nVisitor: {{position: [5, 0, 0], {}}}",
            visitor));
        Named("Visitor").transform().SetPosition({0.5f, 0, 0});
        Seconds(1);
        // Here the side without a body moves away, and the exit has to be noticed all the same.
        Named("Zone").transform().SetPosition({9, 0, 0});
        Seconds(0.1f);
        const std::vector<std::string> visit{"enter Visitor", "exit Visitor"};
        EXPECT_EQ(LogOf("Zone").heard, noticed ? visit : std::vector<std::string>());
        // One second has 50 steps, and the first brings the enter call instead of a stay.
        EXPECT_NEAR(LogOf("Zone").stays, noticed ? 49 : 0, 1);
    }
}

TEST_F(PhysicsTest, AnObjectMayBeDestroyedInItsOwnContactCall) {
    OpenObjects(R"(
Coin: {SphereCollider: {isTrigger: true}, ContactLog: {fragile: true}}
Taker: {position: [0, 2, 0], Rigidbody: {}, BoxCollider: {}, BoxCollider#second: {}, ContactLog: {}}
)");
    // Two colliders of one body reach the coin together, so the first call destroys it while the
    // second pair may still be waiting to be reported.
    Seconds(1);
    EXPECT_FALSE(FindByName("Coin"));
    EXPECT_LT(PositionOf("Taker").y, -2);
}

TEST_F(PhysicsTest, IgnoredLayersPassThroughEachOther) {
    // Written before the scene opens, because the scene text uses the layer name defined here.
    // Layer 0 is where Floor and Plain are, having named none.
    WriteContent("project.yaml",
                 "{name: Test, version: '1', identifier: test, layers: {Ghosts: 7}, physics: {ignore: {Ghosts: [0]}}}");
    OpenOnFloor(R"(
Ghost: {position: [0, 0.5, 0], layer: Ghosts, Rigidbody: {}, BoxCollider: {}}
Plain: {position: [9, 0.5, 0], Rigidbody: {}, BoxCollider: {}}
)");
    Seconds(1);
    EXPECT_LT(PositionOf("Ghost").y, -2);
    EXPECT_NEAR(PositionOf("Plain").y, 0.5f, 0.01f);
}

TEST_F(PhysicsTest, ABodyRidesItsMovingParent) {
    for (const char* interpolate : {"false", "true"}) {
        OpenObjects(fmt::format(R"(
Lift:
  BoxCollider: {{size: [4, 1, 4]}}
  children: {{Rider: {{position: [1, 1, 0], Rigidbody: {{interpolate: {}}}, BoxCollider: {{}}}}}}
)",
                                interpolate));
        for (int frame = 0; frame < 120; ++frame) {
            // World space, since the lift also turns by a degree each frame and its own axes would
            // bend the path. The rider must keep its local place through 12 units of travel and a
            // turn of 120 degrees, with interpolation on or off.
            Named("Lift").transform().Translate({0.1f, -0.05f, 0}, Space::World);
            Named("Lift").transform().Rotate({0, 1, 0});
            Frames(1);
        }
        EXPECT_THAT(Named("Rider").transform().LocalPosition(), Near({1, 1, 0}, 0.02f));
    }
}

TEST_F(PhysicsTest, ABodyBelowAnotherFallsAtItsOwnPace) {
    OpenObjects("Parent: {Rigidbody: {}, children: {Child: {position: [3, 0, 0], Rigidbody: {}}}}");
    BodyOf("Parent").Sleep();
    BodyOf("Child").Sleep();
    // The child wakes before its parent. Both fall about 5 units in the second; if the parent's
    // fall were carried down to the child as well, it would end near -10.
    BodyOf("Child").WakeUp();
    BodyOf("Parent").WakeUp();
    Seconds(1);
    EXPECT_NEAR(PositionOf("Parent").y, -5, 0.2f);
    EXPECT_NEAR(PositionOf("Child").y, PositionOf("Parent").y, 1e-3);
}

TEST_F(PhysicsTest, AKinematicBodyDragsWhatRestsOnIt) {
    OpenObjects(R"(
Belt: {Rigidbody: {isKinematic: true}, BoxCollider: {size: [9, 1, 9]}}
Load: {position: [0, 1, 0], Rigidbody: {}, BoxCollider: {}}
)");
    Seconds(1);
    for (int step = 0; step < 100; ++step) {
        BodyOf("Belt").MovePosition(BodyOf("Belt").Position() + kRight * Time::Step());
        // A frame as long as a step runs one step for each MovePosition, so 100 of them move the
        // belt 100 × 0.02 = 2 units.
        Game().Frame(Time::Step());
    }
    EXPECT_THAT(PositionOf("Belt"), Near({2, 0, 0}));
    // The load lags a little, since friction has to bring it up to the belt's speed first.
    EXPECT_THAT(PositionOf("Load"), Near({1.9f, 1, 0}, 0.2f));
}

TEST_F(PhysicsTest, AnInterpolatedBodyMovesEvenlyWhileItIsTurnedAndCanBeTeleported) {
    OpenObjects("Eye: {Rigidbody: {useGravity: false, interpolate: true}, SphereCollider: {}}");
    Transform& eye = Named("Eye").transform();
    BodyOf("Eye").SetVelocity(kRight * 6.f);
    Frames(5);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = eye.Position().x;
        eye.Rotate({0, 2, 0});
        Frames(1);
        // 6 / 60 = 0.1 for each frame. Without interpolation a frame would show a whole step of
        // 0.12 or none, and turning the transform must not be taken for a teleport, which would
        // break the even motion.
        ASSERT_NEAR(eye.Position().x - before, 0.1f, 1e-3f);
    }
    EXPECT_NEAR(eye.Angles().y, 60, 0.01f);
    eye.SetPosition({50, 0, 0});
    // Setting the position moves the body at once, with no blending from the old place.
    EXPECT_EQ(BodyOf("Eye").Position(), Vec3(50, 0, 0));
}

TEST_F(PhysicsTest, PooledBodiesComeBackAtRestAndTheSameRunRepeatsExactly) {
    const auto play = [&] {
        // Both runs start from a new game, so nothing carries over from the first to the second.
        Quit();
        std::string cubes;
        for (int i = 0; i < 40; ++i) {
            cubes +=
                fmt::format("Cube {}: {{position: [{}, {}, 0], rotation: {}, Rigidbody: {{}}, BoxCollider: {{}}}}\n", i,
                            i % 4, 1 + i / 2, i * 17);
        }
        OpenOnFloor(cubes);
        const auto bodies = FindAll<Rigidbody>();
        for (int frame = 0; frame < 180; ++frame) {
            // 7 and 40 share no factor, so 40 frames switch each body once, in a scattered order.
            // Over 180 frames a body is switched four or five times.
            Rigidbody& body = *bodies[frame * 7 % bodies.size()];
            body.object().SetActive(!body.object().Active());
            // Holds in both directions: switching a falling body off clears its velocity, and it
            // comes back without it.
            EXPECT_EQ(body.Velocity(), kZero);
            Frames(1);
        }
        std::vector<Vec3> positions;
        for (const auto& body : bodies) positions.push_back(body->Position());
        return positions;
    };
    const std::vector<Vec3> first = play();
    for (Vec3 position : first) EXPECT_GT(position.y, 0.3f);
    // Compared exactly, with no tolerance: the same input must give the same bits.
    EXPECT_EQ(play(), first);
}

// Adds a walker whose center is 1 above its object's position, so that position marks its feet and
// reads about 0 on the floor.
class CharacterTest : public PhysicsTest {
protected:
    static constexpr const char* kWalker =
        "\nWalker: {position: [0, 0, 0], CharacterController: {center: [0, 1, 0]}, ContactLog: {}}";

    // Expects an object named Walker in the open scene. SimpleMove is called once a frame even for
    // a zero velocity, since the walker falls and leaves the ground through these calls. Rounding
    // keeps 0.1 seconds at 6 frames.
    Vec3 Walk(Vec3 velocity, float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
            Named<CharacterController>("Walker").SimpleMove(velocity);
            Frames(1);
        }
        return PositionOf("Walker");
    }
};

TEST_F(CharacterTest, ClimbsLowStepsAndGentleSlopesOnly) {
    // The boxes are centered at height 0, so their tops are at 0.28 and 0.4, and the limit for a
    // step lies between them. The slopes of 30 and 55 degrees do the same for the limit on
    // steepness.
    const std::pair<const char*, bool> cases[] = {
        {"position: [7, 0, 0], scale: [10, 0.56, 9]", true},
        {"position: [7, 0, 0], scale: [10, 0.8, 9]", false},
        {"position: [2, -0.5, 0], rotation: [0, 0, 30], scale: [20, 1, 9]", true},
        {"position: [2, -0.5, 0], rotation: [0, 0, 55], scale: [20, 1, 9]", false},
    };
    for (const auto& [obstacle, climbs] : cases) {
        SCOPED_TRACE(obstacle);
        OpenOnFloor(fmt::format("Obstacle: {{{}, BoxCollider: {{}}}}{}", obstacle, kWalker));
        const Vec3 end = Walk(kRight * 3.f, 2);
        // Unhindered, the walker would get to x = 6. The box begins at x = 2, so passing 4 means
        // it got up.
        EXPECT_EQ(end.x > 4, climbs) << end.x;
        EXPECT_EQ(end.y > 0.25f, climbs) << end.y;
        EXPECT_TRUE(Named<CharacterController>("Walker").IsGrounded());
    }
}

TEST_F(CharacterTest, SlidesAlongAWallOverSeamsThenFallsOffTheEnd) {
    OpenObjects(Blocks(12) + "Wall: {position: [0, 0, 1.5], scale: [40, 9, 1], BoxCollider: {}}" + kWalker);
    // The wall's face is at z = 1 and the walker's radius is 0.5, which stops it at z = 0.5, while
    // the x part of its speed is kept in full: 5 × 2 = 10. A seam taken for an obstacle would slow
    // it or replace the wall's name in the log.
    EXPECT_THAT(Walk({5, 0, 2}, 2), Near({10, 0, 0.5f}, 0.03f));
    EXPECT_EQ(LogOf("Walker").bumped, "Wall");
    // The blocks end at x = 11.5, about 0.3 seconds on, and the rest of the time is spent falling.
    EXPECT_LT(Walk({5, 0, 0}, 1.5f).y, -2);
    EXPECT_FALSE(Named<CharacterController>("Walker").IsGrounded());
}

TEST_F(CharacterTest, GetsOutOfTheGroundItWasPutInto) {
    OpenOnFloor(kWalker);
    // Sunk by 0.7, more than the height of a step it can climb, the walker has to be pushed out
    // within six frames without any speed of its own.
    Named("Walker").transform().SetPosition({0, -0.7f, 0});
    EXPECT_THAT(Walk(kZero, 0.1f), Near(kZero, 0.02f));
}

TEST_F(PhysicsTest, ACarRestsOnItsSpringsDrivesAndSteers) {
    OpenOnFloor(R"(
Car:
  position: [0, 1, 0]
  Rigidbody: {mass: 1000}
  BoxCollider: {size: [2, 0.6, 4]}
  children:
    FrontLeft: {position: [-1, -0.1, 1.4], WheelCollider: {}}
    FrontRight: {position: [1, -0.1, 1.4], WheelCollider: {}}
    RearLeft: {position: [-1, -0.1, -1.4], WheelCollider: {}}
    RearRight: {position: [1, -0.1, -1.4], WheelCollider: {}}
)");
    Seconds(2);
    EXPECT_THAT(PositionOf("Car"), Near({0, 0.75f, 0}, 0.02f));
    EXPECT_TRUE(BodyOf("Car").IsSleeping());

    // The car is asleep by now, so setting a torque on a wheel has to wake it.
    for (const char* wheel : {"RearLeft", "RearRight"}) Named<WheelCollider>(wheel).motorTorque = 1000;
    Seconds(2);
    EXPECT_THAT(BodyOf("Car").Velocity(), Near({0, 0, 7}, 0.3f));

    // The rear wheels keep driving while the front ones steer. The car must turn clockwise seen
    // from above, and an upward axis above 0.95 keeps its lean below about 18 degrees.
    for (const char* wheel : {"FrontLeft", "FrontRight"}) Named<WheelCollider>(wheel).steerAngle = 20;
    Seconds(1.5f);
    const Transform& car = Named("Car").transform();
    EXPECT_THAT(car.Angles().y, testing::AllOf(testing::Gt(45), testing::Lt(180)));
    EXPECT_GT(car.Up().y, 0.95f);
}

}  // namespace
}  // namespace quarry
