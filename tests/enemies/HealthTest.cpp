/*
 * Checks how enemies and breakable props take damage, and what they report, show and leave behind.
 * The tests write a small scene as YAML, deal damage by direct call, named message or contact, and
 * step time where an effect is delayed. Several deal more hits than are needed, to rule out a
 * second death, gun or sound. DamageLedger is the receiver where the amounts themselves matter.
 */
#include "enemies/CharacterDamage.h"
#include "enemies/DamageSenders.h"
#include "enemies/Stats.h"
#include "engine/audio/Mixer.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "level/BreakableObject.h"
#include "level/PowerUp.h"
#include "support/SceneTest.h"

namespace quarry {
namespace {

using testing::ElementsAre;
using HealthTest = SceneTest;

struct DamageLedger : Behaviour {
    std::vector<float> amounts;

    void Damage(float amount) { amounts.push_back(amount); }
};
REFLECT(DamageLedger, OPERATIONS(Damage));

TEST_F(HealthTest, StatsReportsEachHitAndOnlyOneDeath) {
    OpenObjects("  Guard: {Stats: {maxHealth: 120}}");
    Stats& stats = Named<Stats>("Guard");
    std::vector<std::string> heard;
    stats.onDamageTaken().Listen(&stats, [&] { heard.push_back("hit"); });
    stats.onNoMoreHealth().Listen(&stats, [&] { heard.push_back("dead"); });
    stats.onDamage.Listen(&stats, [&](float amount, Vec3, Vec3) { heard.push_back(fmt::format("{}", amount)); });

    stats.Damage(50, kZero, kZero);
    EXPECT_EQ(stats.health, 70);
    *PowerUp::bullet = *PowerUp::bulletRIP = 1;
    // The 50 now arrives as 87.5, which is 1.75 times as much and more than the 70 left, so health
    // stops at 0 instead of going negative. The third call finds no health and adds nothing to the
    // list.
    stats.Damage(50, kZero, kZero);
    stats.Damage(50, kZero, kZero);
    EXPECT_EQ(stats.health, 0);
    EXPECT_THAT(heard, ElementsAre("hit", "50", "hit", "dead", "87.5"));
}

TEST_F(HealthTest, ASoldierFlashesWhenHitAndDropsOneGunWhenKilled) {
    WriteContent("templates/corpse.yaml", "RemoveBody: {GunPickup: Gun}\nchildren: {Gun: {tag: PickUp}}");
    OpenObjects(R"(
  Post:
    position: [3, 0, 0]
    children:
      Soldier:
        SkinnedMeshRenderer: {material: {color: [0, 1, 0, 1]}}
        CharacterDamage: {deadReplacement: "template:corpse", notParent: true}
)");
    const Handle<Object> post = Named("Post");
    CharacterDamage& soldier = Named<CharacterDamage>("Soldier");
    const Renderer& skin = Named<SkinnedMeshRenderer>("Soldier");
    // The second hit lands 0.4 s into the first flash and must start it afresh: the skin is still
    // red 0.8 s after the first hit, and green 0.6 s after the second.
    for (int hit = 0; hit < 2; ++hit) {
        soldier.ApplyDamage(30, kZero, kZero);
        Seconds(0.4f);
        EXPECT_EQ(skin.MaterialColor(), kRed);
    }
    Seconds(0.2f);
    EXPECT_EQ(skin.MaterialColor(), kGreen);

    soldier.ApplyDamage(40, kZero, kZero);
    // The hits already add up to 100, and this asks for the same death again in the same frame.
    // One gun must still be the result.
    soldier.object().Send("Die");
    Frames(1);
    EXPECT_FALSE(post);
    const auto guns = FindAllByTag("PickUp");
    ASSERT_EQ(guns.size(), 1u);
    EXPECT_THAT(guns[0]->transform().Position(), Near({3, 2, 0}));
}

TEST_F(HealthTest, ABodyIsClearedAwayButItsGunStays) {
    OpenObjects("  Body: {RemoveBody: {bodyStayTime: 1, GunPickup: Gun}, children: {Gun: {}}}");
    Seconds(0.9f);
    EXPECT_TRUE(FindByName("Body"));
    Seconds(0.2f);
    EXPECT_FALSE(FindByName("Body"));
    EXPECT_TRUE(FindByName("Gun"));
}

TEST_F(HealthTest, SendersReachAReceiverAboveWhatTheyTouch) {
    OpenObjects(R"(
  Victim: {DamageLedger: {}, children: [{BoxCollider: {}}, {BoxCollider: {}}]}
  Dart: {TriggerDamageSender: {damage: 7}, SphereCollider: {isTrigger: true}, Rigidbody: {}}
  Near claw: {position: [0, 0, -2.5], RayDamageSender: {mask: all}}
  Far claw: {position: [0, 0, -3], RayDamageSender: {mask: all}}
)");
    // The dart overlaps both child colliders, yet the ledger on their parent gets a single 7.
    Frames(3);
    EXPECT_FALSE(FindByName("Dart"));
    Named<RayDamageSender>("Near claw").SendDamage(3);
    // From 3 units back the ray falls short, while from 2.5 it reaches, so no 4 is recorded.
    Named<RayDamageSender>("Far claw").SendDamage(4);
    EXPECT_THAT(Named<DamageLedger>("Victim").amounts, ElementsAre(7, 3));
}

TEST_F(HealthTest, ACrateBreaksOnceItsHitPointsAreGone) {
    OpenObjects("  Crate: {base: props/breakable_crate, BreakableObject: {hitPoints: 150}}");
    // 150 points survive the first 100 and not the second. The third hit strikes a crate that is
    // already broken, which must not start the sound again.
    for (bool solid : {true, false, false}) {
        Named<BreakableObject>("Crate").ApplyDamage(100);
        EXPECT_EQ(Physics::Raycast(kUp * 3.f, kDown).has_value(), solid);
        EXPECT_EQ(Named<Renderer>("Crate").Enabled(), solid);
    }
    EXPECT_EQ(Run::Get<Mixer>().TimesStarted("props/smash"), 1);
}

TEST_F(HealthTest, AnAppleHangsUntilItIsHitOrTouched) {
    OpenObjects(R"(
  High: {base: props/apple, position: [0, 2, 0]}
  Low: {base: props/apple}
)");
    Seconds(0.5f);
    EXPECT_EQ(Named("High").transform().Position().y, 2);

    // An amount of 0 is enough to bring the apple down. The repeated message must not snap it
    // twice: the two sounds counted below are one for each apple.
    Named("High").Send("ApplyDamage", 0.f);
    Named("High").Send("ApplyDamage", 0.f);
    Seconds(1);
    EXPECT_TRUE(Named<Rigidbody>("Low").UsesGravity());
    EXPECT_EQ(Run::Get<Mixer>().TimesStarted("props/snap"), 2);
}

}  // namespace
}  // namespace quarry
