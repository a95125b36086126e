/*
 * Plays the tank, the helicopter and the drone through whole encounters with the player. A test
 * opens a field with one vehicle, moves or walls in the player to give or take away its sight, and
 * waits for the vehicle's state, place or shots to follow. The waits carry time limits, so they
 * check the pace as well as the order of the states. Later tests cover the tilting of the flyers,
 * rifle duels, wrecks, pooled bullets and targets other than the player.
 */
#include "enemies/SkirmishTest.h"
#include "enemies/drone/FlyingMovementController.h"
#include "enemies/drone/FlyingObjectDamaged.h"
#include "enemies/drone/FlyingObjectStatesController.h"
#include "enemies/helicopter/HelicopterBullet.h"
#include "enemies/helicopter/HelicopterMovement.h"
#include "enemies/helicopter/HelicopterStatesController.h"
#include "enemies/tank/AttackController.h"
#include "enemies/tank/GetTankReferences.h"
#include "enemies/tank/TankStateController.h"
#include "enemies/tank/proyectileController.h"
#include "enemies/vehicle/BulletPooling.h"
#include "enemies/vehicle/FindAllVehicles.h"
#include "enemies/vehicle/FlyerTilts.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "weapons/DamageByLayer.h"

namespace quarry {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

// Fixture for one vehicle and one player. It keeps the walls that it puts up, so that they can be
// taken down together.
class VehiclesTest : public SkirmishTest {
protected:
    // Near a corner of the ground, which is 60 by 70 around z = 15, so the player still has a
    // floor there.
    static constexpr Vec3 kFarAway{-28, 0, -18};

    /// A vehicle facing the player, with one waypoint on either side of it.
    void OpenWith(std::string_view kind, float distance, std::string_view more = {}) {
        // The waypoints are children of a vehicle that is turned by 180 degrees, so their x is
        // mirrored: the first, at local -12, lies at world +12. That is why the patrol tests wait
        // for positive x before negative x. Doubled braces come out of the formatting as single
        // ones.
        OpenField("", fmt::format(R"(
Vehicle:
  base: vehicles/{}
  position: [0, 0, {}]
  rotation: [0, 180, 0]
  children: {{WayPoints: {{children: [{{position: [-12, 0, 0]}}, {{position: [12, 0, 0]}}]}}}}
{})",
                                  kind, distance, more));
    }

    /// Boxes the player in, out of every sight.
    void Hide() {
        // The position is read once, and the walls do not follow the player. Calling this again
        // after a move builds a second box and leaves the first standing until ComeOut.
        const Vec3 player = Player().transform().Position();
        for (const Vec3& side : {kLeft, kRight, kForward, kBack, kUp}) {
            cover_.push_back(Spawn(LoadTemplate("blocks/brick"), player + side * 1.5f));
            // Squaring a side drops its sign and leaves 1 on its own axis. For kLeft the scale
            // becomes (0.5, 3.5, 3.5): a thin panel 1.5 away, wide enough to meet its neighbours
            // at the edges. There is no panel below, where the ground is.
            cover_.back()->transform().SetLocalScale(Vec3(3.5f) - side * side * 3.f);
        }
    }
    void ComeOut() {
        // The list is emptied as it is read, so a second call finds nothing to destroy.
        for (const Handle<Object>& wall : std::exchange(cover_, {})) Destroy(wall);
    }

    Vec3 PlaceOf(std::string_view name) { return Named(name).transform().Position(); }
    static int Cubes() { return static_cast<int>(FindAll<CubePickup>().size()); }

    [[nodiscard]] bool PlayerGetsHurt(float withinSeconds) {
        // Only damage after this call counts, from whatever source. Earlier hits are part of the
        // starting value.
        const float before = DamageTaken();
        return Until([&] { return DamageTaken() > before; }, withinSeconds);
    }

    /// Shoots it down with a rifle, and returns the seconds that this took.
    float ShootDown(std::string_view name, float height) {
        // The handle turns false once the vehicle is destroyed, which is what ends the shooting.
        // Looking it up by name again would have nothing to find by then.
        const Handle<Object> vehicle = Named(name);
        const float start = Time::Now();
        EXPECT_TRUE(ShootAt(vehicle, height, [&] { return !vehicle; }));
        return Time::Now() - start;
    }

private:
    std::vector<Handle<Object>> cover_;
};

TEST_F(VehiclesTest, TankRoamsClosesInFiresSearchesAndGivesUp) {
    using enum TankStateController::AIStates;
    OpenWith("tank", 42);
    // A reference, so that each later check reads the present state and not the one at the start.
    const auto& state = Named<TankStateController>("Tank").myAIState;
    ASSERT_TRUE(Until([&] { return PlaceOf("Tank").x > 6; }));
    ASSERT_TRUE(Until([&] { return PlaceOf("Tank").x < -6; }));
    EXPECT_EQ(state, _Idle);

    MovePlayer({0, 0, 10});
    Frames(2);
    EXPECT_EQ(state, _Attacking);
    ASSERT_TRUE(Until([&] { return state == _Firing; }, 10));
    ASSERT_TRUE(PlayerGetsHurt(12));
    // The wait ends at the first damage, so this is the worth of a single hit.
    EXPECT_EQ(DamageTaken(), 15);
    EXPECT_NEAR(DistanceTo("Tank"), 22, 2);

    Hide();
    // Cover for 4 s must not lead to a search once the player is back in view. Two seconds later
    // the tank is still firing, so the time out of sight is not carried over.
    Seconds(4);
    ComeOut();
    Seconds(2);
    EXPECT_EQ(state, _Firing) << "seeing the player again calls the search off";

    Hide();
    ASSERT_TRUE(Until([&] { return state == _Searching; }, 6));
    // Taken before the player moves, because the tank has to search where it lost the player and
    // not where the player is now. No frame passes between opening the box and the move, so the
    // tank gets no glimpse in between.
    const Vec3 lastKnown = Player().transform().Position();
    ComeOut();
    MovePlayer(kFarAway);
    ASSERT_TRUE(Until([&] { return state == _Idle; }, 9));
    EXPECT_LE(Distance(PlaceOf("Tank"), lastKnown), 4);
    // Once it has given up, the head has a second to swing back in line with the hull.
    Seconds(1);
    EXPECT_LT(Angle(Named("Head").transform().Forward(), Named("Tank").transform().Forward()), 1);
}

TEST_F(VehiclesTest, TankFiresUpAtALedgeAndItsShellCanBeDodged) {
    OpenWith("tank", 20, "Ledge: {base: blocks/stone, position: [0, 2, -4], scale: [16, 4, 1]}");
    MovePlayer({0, 4, -3.6f});
    Seconds(2.5f);
    ASSERT_TRUE(Until([&] { return bool(FindFirst<proyectileController>()); }, 3));
    EXPECT_GT(FindFirst<proyectileController>()->Get<Rigidbody>()->Velocity().y, 1);

    // The ledge is 16 wide, which leaves room to sidestep for a second without falling off. A
    // shell flies to where it was aimed, so it has to miss.
    HoldFor(Key::D, 1);
    Seconds(1);
    EXPECT_EQ(DamageTaken(), 0);
}

TEST_F(VehiclesTest, ATanksBarrelPitchesFromTheHeightThatItIsGiven) {
    OpenWith("tank", 20, "Ledge: {base: blocks/stone, position: [0, 2, -6], scale: [16, 4, 4]}");
    MovePlayer({0, 4, -6});
    const Handle<Object> spare = Object::Create("Spare");
    spare->SetActive(false);
    EXPECT_FLOAT_EQ(spare->Add<AttackController>()->playerHeightOffset, 73.3f) << "where a tank is not given one";

    AttackController& turret = Named<AttackController>("Tank");
    const auto& state = Named<TankStateController>("Tank").myAIState;
    const auto pitchWhileFiring = [&] {
        EXPECT_TRUE(Until([&] { return state == TankStateController::AIStates::_Firing; }, 8));
        // Local x grows as the barrel dips, and wraps round at 360. An angle of 350 becomes -10
        // and is returned as 10, so upwards is positive.
        return -DeltaAngle(0, turret.barrel->LocalAngles().x);
    };
    Seconds(1);
    const float given = pitchWhileFiring();
    const Vec3 player = Player().transform().Position();
    // The pitch expected is the arcsine of the height difference over the distance, with the
    // turret's own offset taken from the player's height. The turret's random spread has to be
    // allowed for in the comparison, plus a little for rounding.
    const float level = Degrees(std::asin((player.y - turret.playerHeightOffset) / Distance(player, PlaceOf("Tank"))));
    EXPECT_GT(level, 5);
    EXPECT_NEAR(given, level, turret.inaccuracyZDegree + 0.05f);

    turret.playerHeightOffset = 73.3f;
    // The state may still be _Firing, in which case the wait below ends at once. This frame lets
    // the turret take up the new offset first. With 73.3 against a player about 5 high the aim is
    // far below the lowest pitch, so the barrel rests at -5.
    Frames(1);
    EXPECT_NEAR(pitchWhileFiring(), -5, turret.inaccuracyZDegree + 0.01f) << "no lower than 5 degrees down";
}

TEST_F(VehiclesTest, WreckedTankShedsCubesOnlyWhileTimePasses) {
    OpenWith("tank", 45);
    const Handle<Object> tank = Named("Tank");
    DamageByLayer(*tank, 5000, kForward, kZero);
    Frames(1);
    EXPECT_EQ(Cubes(), 10);
    EXPECT_EQ(Named<Renderer>("Head").MaterialColor(), kBlack);

    // With time stopped, thirty frames must add no cubes to the first ten. The scale is checked
    // too, because a wreck must not set time going again by itself.
    Time::SetScale(0);
    Frames(30);
    EXPECT_EQ(Cubes(), 10);
    EXPECT_EQ(Time::Scale(), 0);

    Time::SetScale(1);
    Seconds(0.5f);
    EXPECT_FALSE(tank);
    // The total, including the ten from the first frame. The margin is for shedding that depends
    // on how the frames fall.
    EXPECT_NEAR(Cubes(), 180, 10);
}

TEST_F(VehiclesTest, HelicopterPatrolsChasesShootsBombsSearchesAndGivesUp) {
    using enum HelicopterStatesController::States;
    constexpr std::string_view kName = "NPC-Helicopter";
    OpenWith("helicopter", 44);
    const auto& pilot = Named<HelicopterStatesController>(kName);
    // Read from the model below the helicopter, since the tilt is applied there and not to the
    // object that flies. The angle is wrapped, so that leaning back reads as -12 and not 348.
    const auto pitch = [&] { return DeltaAngle(0, Named("Helicopter_anim").transform().Angles().x); };
    Seconds(0.3f);
    EXPECT_NEAR(pitch(), -12, 0.1f);
    ASSERT_TRUE(Until([&] { return PlaceOf(kName).x > 11.9f; }));
    ASSERT_TRUE(Until([&] { return PlaceOf(kName).x < -11.9f; }));
    EXPECT_NEAR(PlaceOf(kName).y, 11.3f, 0.3f);
    EXPECT_NEAR(pitch(), 0, 0.1f);
    EXPECT_EQ(pilot.currentState, FLYING);

    MovePlayer({0, 0, 14});
    Frames(2);
    EXPECT_EQ(pilot.currentState, CHASING);
    ASSERT_TRUE(Until([&] { return pilot.currentState == ATTACKING; }, 5));
    ASSERT_TRUE(PlayerGetsHurt(3));
    EXPECT_NEAR(PlaceOf(kName).y, 6.8f, 0.3f);
    EXPECT_NEAR(pitch(), 12, 0.1f);

    ASSERT_TRUE(Until([&] { return pilot.secondaryAttackActivated; }, 8));
    // The damage is measured from two seconds into the run, so hits from before do not satisfy the
    // check. The one after the run shows that the ordinary shots start again.
    Seconds(2);
    EXPECT_TRUE(PlayerGetsHurt(5)) << "the run passes over a player who stands still";
    ASSERT_TRUE(Until([&] { return !pilot.secondaryAttackActivated; }, 6));
    ASSERT_TRUE(PlayerGetsHurt(4));

    Hide();
    ASSERT_TRUE(Until([&] { return pilot.currentState == SEARCHING; }, 4));
    ComeOut();
    ASSERT_TRUE(Until([&] { return pilot.currentState == ATTACKING; }, 2));
    Seconds(0.5f);

    Hide();
    ASSERT_TRUE(Until([&] { return pilot.currentState == SEARCHING; }, 4));
    ASSERT_TRUE(Until([&] { return pilot.currentState == FLYING; }, 11));
    ComeOut();
    // Having given up, it ignores a player in plain view for at least 5.5 s, and must react within
    // the second after that.
    Seconds(5.5f);
    EXPECT_EQ(pilot.currentState, FLYING) << "it has stopped looking for a while";
    EXPECT_TRUE(Until([&] { return pilot.currentState != FLYING; }, 1));
}

TEST_F(VehiclesTest, DronePatrolsChasesShootsStrafesSearchesAndGivesUp) {
    using enum FlyingObjectStatesController::ControllerStates;
    OpenWith("drone", 36);
    const auto& pilot = Named<FlyingObjectStatesController>("Drone");
    ASSERT_TRUE(Until([&] { return PlaceOf("Drone").x > 9; }));
    ASSERT_TRUE(Until([&] { return PlaceOf("Drone").x < -9; }));
    EXPECT_NEAR(PlaceOf("Drone").y, 4.5f, 0.2f);
    EXPECT_EQ(pilot.controllerStates, FLIGHT);

    MovePlayer({0, 0, 14});
    ASSERT_TRUE(Until([&] { return pilot.controllerStates == CHASE; }, 1));
    ASSERT_TRUE(Until([&] { return pilot.controllerStates == ATTACK; }, 6));
    ASSERT_TRUE(PlayerGetsHurt(5));

    ASSERT_TRUE(Until([&] { return pilot.attackType == DroneAttack::Eight; }, 7));
    // The distance leaves out height, so this holds when the drone is right overhead.
    ASSERT_TRUE(Until([&] { return DistanceTo("Drone") < 0.5f; }, 6)) << "the figure crosses above the player";
    ASSERT_TRUE(Until([&] { return pilot.attackType == DroneAttack::Hover; }, 7));

    // The search begins only after the next figure-eight has.
    Seconds(5);
    Hide();
    ASSERT_TRUE(Until([&] { return pilot.controllerStates == SEARCH; }, 3));
    const Vec3 lostAt = PlaceOf("Drone");
    Seconds(3);
    EXPECT_GT(Distance(PlaceOf("Drone"), lostAt), 3);
    // The first box is still standing, so this Hide builds another around the new place. The
    // search then ends without a sighting.
    MovePlayer({-28, 0, 45});
    Hide();
    EXPECT_TRUE(Until([&] { return pilot.controllerStates == FLIGHT; }, 10));
}

TEST_F(VehiclesTest, ADroneSetToStartInAnAttackBeginsItOnlyOnceItHasBeenInAnotherState) {
    using enum FlyingObjectStatesController::ControllerStates;
    OpenWith("drone", 10);
    auto& pilot = Named<FlyingObjectStatesController>("Drone");
    // The state is set directly and not through a change of state, so whatever an entry sets going
    // has not begun: the timer for the next attack and the forward lean.
    pilot.controllerStates = ATTACK;
    const auto pitch = [&] { return DeltaAngle(0, Named("Model").transform().Angles().x); };
    ASSERT_TRUE(Until([&] { return pilot.startStates; }, 3));

    ASSERT_TRUE(PlayerGetsHurt(3)) << "its salvos need no entry";
    Seconds(pilot.secondsToChangeAttack);
    EXPECT_EQ(pilot.controllerStates, ATTACK);
    EXPECT_EQ(pilot.attackType, DroneAttack::Hover) << "no entry has started the change of attack";
    EXPECT_NEAR(pitch(), 0, 0.1f);

    // Twenty units away is out of reach for an attack. Coming back makes the drone enter ATTACK
    // properly, and now the lean of 12 degrees and the change to Eight both follow.
    MovePlayer({0, 0, -10});
    ASSERT_TRUE(Until([&] { return pilot.controllerStates != ATTACK; }, 3));
    MovePlayer({0, 0, 0});
    ASSERT_TRUE(Until([&] { return pilot.controllerStates == ATTACK; }, 3));
    Seconds(0.5f);
    EXPECT_NEAR(pitch(), 12, 0.1f);
    EXPECT_TRUE(Until([&] { return pilot.attackType == DroneAttack::Eight; }, pilot.secondsToChangeAttack + 1));
}

TEST_F(VehiclesTest, ADroneJumpsOntoItsFigureEightOnceWithinFiveOfItsWayIn) {
    OpenWith("drone", 36);
    const auto& pilot = Named<FlyingObjectStatesController>("Drone");
    ASSERT_TRUE(Until([&] { return pilot.startStates; }, 3));
    MovePlayer({0, 0, 14});
    ASSERT_TRUE(Until([&] { return pilot.attackType == DroneAttack::Eight; }, 15));
    float longestStep = 0;
    // The step before each comparison is one frame long, since `last` is read again straight after
    // it. Ordinary flight covers far less in a frame, so the longest step is the jump onto the
    // figure, of just about five units.
    for (Vec3 last = PlaceOf("Drone"); pilot.attackType == DroneAttack::Eight; last = PlaceOf("Drone")) {
        Frames(1);
        longestStep = std::max(longestStep, Distance(PlaceOf("Drone"), last));
    }
    EXPECT_THAT(longestStep, AllOf(Ge(4.8f), Le(5.2f)));
}

TEST_F(VehiclesTest, DroneClimbsOverAWallAndComesDownBehindIt) {
    // The wall reaches from the ground to 7, across the patrol line at x = 6, and the drone
    // normally flies at 4.5. It has to rise to pass, and to sink again on the far side.
    OpenWith("drone", 40, "Wall: {base: blocks/brick, position: [6, 3.5, 40], scale: [1, 7, 10]}");
    ASSERT_TRUE(Until([&] { return PlaceOf("Drone").x > 6; }));
    EXPECT_GT(PlaceOf("Drone").y, 7);
    ASSERT_TRUE(Until([&] { return PlaceOf("Drone").y < 5; }, 5));
    EXPECT_GT(PlaceOf("Drone").x, 7);
    EXPECT_TRUE(Until([&] { return PlaceOf("Drone").x < -9; }));
}

TEST_F(VehiclesTest, ATiltLeansADegreeAFrameAndTheReturnComesBackTheWayItLeaned) {
    OpenObjects(
        "Flyer: {HelicopterAnimations: {frontTiltDegrees: 5, sidesTiltDegrees: 3}, children: {Helicopter_anim: {}}}");
    HelicopterAnimations& tilts = Named<HelicopterAnimations>("Flyer");
    Transform& model = Named("Helicopter_anim").transform();
    // Rounded to whole degrees, because the lists below are compared exactly.
    const auto lean = [&](int axis) { return RoundToInt(DeltaAngle(0, model.Angles()[axis])); };
    const auto leans = [&](int axis, int frames) {
        // The angle before the first frame is included, so the list has one more entry than there
        // are frames.
        std::vector<int> seen{lean(axis)};
        for (int frame = 0; frame < frames; ++frame) {
            Frames(1);
            seen.push_back(lean(axis));
        }
        return seen;
    };
    const auto level = [&](int axis, int frames) {
        // The first entry of the result shows that stopping already takes a step: after a lean of
        // -12 it is -11, before any frame has run.
        tilts.StopTilts();
        return leans(axis, frames);
    };

    tilts.StartBackTilt();
    // Turning the flyer once the tilt has begun must not turn the model with it.
    Named("Flyer").transform().SetAngles({0, 30, 0});
    EXPECT_THAT(leans(0, 13), ElementsAre(0, -1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11, -12, -12));
    EXPECT_NEAR(model.Angles().y, 0, 1e-3) << "it holds the heading that it began with";
    EXPECT_THAT(level(0, 12), ElementsAre(-11, -10, -9, -8, -7, -6, -5, -4, -3, -2, -1, 0, 0));
    EXPECT_FALSE(tilts.backTilt);

    tilts.StartFrontTilt();
    Frames(6);
    EXPECT_THAT(level(0, 5), ElementsAre(4, 3, 2, 1, 0, 0));
    tilts.StartRightTilt();
    Frames(4);
    EXPECT_THAT(level(2, 3), ElementsAre(-2, -1, 0, 0));
    EXPECT_FALSE(tilts.frontTilt || tilts.rightTilt);

    // Here no tilt has been started, so there is no way back to follow, and stopping sets the
    // model level at once.
    model.SetAngles({10, 0, 0});
    EXPECT_THAT(level(0, 1), ElementsAre(0, 0)) << "no tilt leaned it so";

    // Both tilts are begun without a stop in between. The model leans back to -12, but the return
    // steps as it would from a front tilt, one degree down each time: -13, -14, -15.
    tilts.StartFrontTilt();
    tilts.StartBackTilt();
    Frames(13);
    EXPECT_THAT(level(0, 2), ElementsAre(-13, -14, -15)) << "a front tilt, too, has begun since it was level";
}

// One duel: `kind` picks the template below vehicles/, while `name` is the object inside it that
// is shot at. `height` raises the aim above that object's origin, and `leastCubes` is a lower
// bound for what the wreck drops.
struct Duel {
    std::string_view kind, name;
    float distance, height;
    int leastCubes;
};

class DuelTest : public VehiclesTest, public testing::WithParamInterface<Duel> {};

TEST_P(DuelTest, ARifleWinsEvenStandingStill) {
    const Duel& duel = GetParam();
    OpenWith(duel.kind, duel.distance);
    Seconds(1.5f);
    const float seconds = ShootDown(duel.name, duel.height);
    EXPECT_THAT(seconds, AllOf(Ge(9), Le(20))) << "with a flawless aim";
    EXPECT_THAT(DamageTaken(), AllOf(Ge(10), Le(90)));
    EXPECT_GE(Cubes(), duel.leastCubes);
    Seconds(3);
}

// The kind also names the test. It has to be unique and made of letters, digits and underscores,
// so an object name such as NPC-Helicopter would not do.
INSTANTIATE_TEST_SUITE_P(Vehicles, DuelTest,
                         testing::Values(Duel{"tank", "Tank", 26, 1.2f, 150},
                                         Duel{"helicopter", "NPC-Helicopter", 32, 1.4f, 30},
                                         Duel{"drone", "Drone", 20, 0.7f, 20}),
                         [](const auto& info) { return std::string(info.param.kind); });

TEST_F(VehiclesTest, FlyersFlashWhenHitAndDieOnlyOnce) {
    OpenWith("helicopter", 45, "Other: {base: vehicles/drone, position: [20, 0, 45]}");
    Object& helicopter = Named("NPC-Helicopter");
    Object& drone = Named("Drone");
    drone.Get<FlyingObjectDamaged>()->damageValue = 2;
    const auto hitBoth = [&](float damage) {
        for (Object* flyer : {&helicopter, &drone}) DamageByLayer(*flyer, damage, kForward, kZero);
    };

    hitBoth(30);
    EXPECT_EQ(helicopter.Get<VehicleDamage>()->health, 1570);
    EXPECT_EQ(drone.Get<VehicleDamage>()->health, 1340);
    for (const char* part : {"Helicopter_obj", "Turret_gun"}) EXPECT_EQ(Named<Renderer>(part).MaterialColor(), kRed);
    EXPECT_EQ(drone.GetInChildren<Renderer>()->MaterialColor(), kRed);
    Seconds(0.6f);
    EXPECT_EQ(Named<Renderer>("Helicopter_obj").MaterialColor(), kWhite);
    EXPECT_EQ(drone.GetInChildren<Renderer>()->MaterialColor(), kWhite);

    // All five hits land before a frame can clear the flyers away, so four of them strike
    // something already dead. The exact total of 50 cubes shows that each flyer paid out once.
    for (int pellet = 0; pellet < 5; ++pellet) hitBoth(2000);
    EXPECT_EQ(Cubes(), 30 + 20);
    Frames(1);
    EXPECT_THAT(FindAll<VehicleDamage>(), testing::IsEmpty());
}

TEST_F(VehiclesTest, ShotsKillTheGangInTheirWayAndAreUsedUp) {
    OpenWith("helicopter", 45, R"(
Victim: {tag: Enemy, position: [10, 1, 3], BoxCollider: {isTrigger: true}, Stats: {maxHealth: 500}}
Gun: {position: [10, 1, 0]})");
    Stats& victim = Named<Stats>("Victim");
    const BulletPooling& pool = Named<BulletPooling>("NPC-Helicopter");
    // The front of the list is the bullet that the first shot uses, so the handle follows that one
    // through its whole life.
    const Handle<Object> bullet = pool.bulletList.front();

    pool.FireBullet(Named("Gun").transform());
    Seconds(0.3f);
    EXPECT_EQ(victim.health, 0);
    // A spent bullet stays active for a while with its collider off, so it cannot hit again while
    // the explosion shows. Both are switched off later, ready for the next use.
    EXPECT_FALSE(bullet->Get<BoxCollider>()->Enabled());
    EXPECT_TRUE(pool.explosionList.front()->Active());
    ASSERT_TRUE(Until([&] { return !bullet->Active(); }, 3));
    EXPECT_FALSE(pool.explosionList.front()->Active());

    // One shot more than the pool holds, so it comes round to the first bullet again. The number
    // of bullets must not grow, and the reused one must have its collider back on.
    for (int shot = 0; shot <= pool.bulletPoolNumber; ++shot) pool.FireBullet(Named("Ground").transform());
    EXPECT_EQ(std::ssize(FindAll<HelicopterBullet>()), pool.bulletPoolNumber);
    EXPECT_TRUE(bullet->Get<BoxCollider>()->Enabled());

    // Restores the victim's health. Left at 0, it would let the check on the shell pass without a
    // hit.
    victim.Set();
    const Handle<Object> shell = Spawn(LoadTemplate("vehicles/parts/shell"), PlaceOf("Gun"));
    shell->Get<Rigidbody>()->SetVelocity(kForward * 20.f);
    Seconds(0.8f);
    EXPECT_EQ(victim.health, 0);
    EXPECT_FALSE(shell);
}

TEST_F(VehiclesTest, VehiclesHuntWhomTheyAreGivenAndMarkTheirAim) {
    OpenField("", R"(
Decoy: {tag: Player, layer: Player, position: [20, 1, 36], BoxCollider: {size: 2}, Rigidbody: {useGravity: false, mass: 1000}}
Tank aim: {}
Helicopter aim: {}
Drone aim: {}
NPCVehicles:
  FindAllVehicles: {}
  children:
    WayPoints: {}
    Post:
      base: vehicles/tank
      position: [20, 0, 20]
      GetTankReferences: {}
      GetVelocity: {}
      children: {Tank: {AttackController: {GhostObject: Tank aim}}}
    Pad:
      base: vehicles/helicopter
      position: [4, 0, 44]
      children: {NPC-Helicopter: {HelicopterChase: {playerTransform: Decoy}, HelicopterAttack: {ghostObject: Helicopter aim}}}
    Perch:
      base: vehicles/drone
      position: [20, 0, 47]
      children: {Drone: {FlyingMovementController: {playerTransform: Decoy}, FlyingObjectAttack: {ghostObject: Drone aim}}})");
    EXPECT_EQ(FindAllVehicles::Instance()->vehicles.size(), 3u);
    // The tank is handed its target by this message, while the two flyers have theirs set in the
    // scene. The real player stands at the origin throughout and must come away unhurt.
    Named("Post").Send("SetTankReferences");
    Named<Rigidbody>("Decoy").SetVelocity(kLeft * 0.1f);
    Frames(1);
    EXPECT_NEAR(Named<GetVelocity>("Post").linearVelocity, 0.1f, 0.01f);

    Seconds(4);
    for (const char* aim : {"Tank aim", "Helicopter aim", "Drone aim"}) {
        EXPECT_THAT(PlaceOf(aim), Near(PlaceOf("Decoy"), 2)) << aim;
    }
    EXPECT_EQ(DamageTaken(), 0);
}

TEST_F(VehiclesTest, VehiclesWithoutWaypointsOrAPlayerHoldTheirPosts) {
    Open("Motorpool");
    // Copies of the places before any time has passed. The tank should stay where it is and the
    // drone rise straight up to its flying height of 4.5.
    const Vec3 tank = PlaceOf("Tank"), drone = PlaceOf("Drone");
    Seconds(3);
    EXPECT_THAT(PlaceOf("Tank"), Near(tank, 0.3f));
    EXPECT_THAT(PlaceOf("Drone"), Near(drone + kUp * 4.5f, 0.3f));
}

}  // namespace
}  // namespace quarry
