/*
 * These tests copy components and whole objects into records, compare the records and paste them
 * back. A GameObjectProxy holds one slot per component, with the transform in slot 0. The chain of
 * slot names tells GameObjectIdentifier the kind of object, and PlaceInScene converts the slots to
 * the kind of the target prefab before pasting. What cannot be placed becomes a placeholder named
 * after the error. LevelProxy does this for a scene: CollectData fills its groups, and
 * AddDataToScene replaces the recorded enemies with newly placed ones. The asset lookup is shared
 * state, so swapping it affects later pasting.
 */
#include <filesystem>
#include <map>

#include "core/Layers.h"
#include "enemies/CharacterDamage.h"
#include "enemies/SkirmishTest.h"
#include "enemies/guns/EnemyWeapon.h"
#include "enemies/roamer/Enemy.h"
#include "enemies/soldier/AI.h"
#include "engine/base/Text.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/ByName.h"
#include "engine/render/Material.h"
#include "records/Converter.h"
#include "records/EnemyExporterExtensionMethods.h"
#include "records/EngineProxies.h"
#include "records/GameObjectIdentifier.h"
#include "records/GameProxies.h"
#include "records/GameProxy.h"

namespace quarry {
namespace {

using namespace EnemyExporterExtensionMethods;
using enum RecognizedType;
using testing::ElementsAre;
using testing::HasSubstr;

class RecordsTest : public SkirmishTest {
protected:
    RecordsTest() { Game(); }

    /// An object that never wakes, written in place.
    Object& Template(std::string_view text) {
        // The counter gives each text its own file, written1, written2 and so on, so a second
        // template in the same test does not overwrite the first.
        const std::string name = fmt::format("written{}", ++templatesWritten_);
        WriteContent("templates/" + name + ".yaml", text);
        return *LoadTemplate(name);
    }

    static std::shared_ptr<ComponentProxy> Copied(Component& component) {
        std::string name = TypeName(&component);
        // A live agent gives its type as AI.NavMeshAgent, but its record class goes by
        // NavMeshAgent; other kinds use the same name for both.
        const auto record = ComponentProxy::Make(name == "AI.NavMeshAgent" ? "NavMeshAgent" : name);
        record->CopyComponentValuesIntoProxy(component);
        return record;
    }

    /// A record of a fixture as an older exporter wrote it, with a record of the agent under its older name.
    static GameObjectProxy OldRecord(std::string_view fixture) {
        const Object& original = *LoadTemplate(fmt::format("generations/{}", fixture));
        GameObjectProxy record(original);
        // A plain GameObjectProxy finds no record class for AI.NavMeshAgent and leaves that slot
        // without values. Replacing the whole slot supplies both the values and the older name,
        // and the name matters because identification goes by it.
        for (ComponentDetails& slot : record.components) {
            if (slot.name == "AI.NavMeshAgent") slot = ComponentDetails(Copied(*original.Get(slot.name)));
        }
        return record;
    }

    /// `expected` is words such as "Stats:maxHealth=50".
    static void ExpectValues(const Object& object, std::string_view expected) {
        for (const std::string& word : SplitWords(expected)) {
            // For "Enemy:_speed.walk=11" the component is Enemy, the path is _speed.walk and the
            // expected text is 11. Texts are compared, so a number has to be written exactly as
            // ToText writes it.
            const std::size_t colon = word.find(':'), equals = word.find('=');
            Component& component = *object.Get(word.substr(0, colon));
            EXPECT_EQ(FieldPath(word.substr(colon + 1, equals - colon - 1)).Read(component).ToText(),
                      word.substr(equals + 1))
                << word;
        }
    }

private:
    int templatesWritten_ = 0;
};

TEST_F(RecordsTest, EachKindCarriesAndComparesEveryFieldThatItMirrors) {
    // No value here is its component's default.
    const std::map<std::string, std::string> kinds{
        {"Rigidbody", "mass=3 drag=2 angularDrag=4 useGravity=false isKinematic=true"},
        {"BoxCollider", "isTrigger=true center.x=1 size.y=2"},
        {"CapsuleCollider", "isTrigger=true center.x=1 radius=2 height=7 direction=2"},
        {"SphereCollider", "isTrigger=true center.z=1 radius=2"},
        {"MeshCollider", "convex=true isTrigger=true"},
        {"MeshRenderer", "receiveShadows=false useLightProbes=true"},
        {"CharacterController", "slopeLimit=9 center.y=1 radius=2 height=7 stepOffset=0.75"},
        {"AI.NavMeshAgent",
         "radius=9 height=8 baseOffset=7 speed=66 angularSpeed=5 acceleration=4 stoppingDistance=3 autoBraking=false "
         "obstacleAvoidanceType=1 avoidancePriority=2 autoTraverseOffMeshLink=false autoRepath=false areaMask=6"},
        {"AudioSource",
         "mute=true bypassEffects=true bypassListenerEffects=true bypassReverbZones=true playOnAwake=true loop=true "
         "priority=3 volume=0.5 pitch=2 spatialBlend=0.25 reverbZoneMix=0.75 dopplerLevel=4 rolloffMode=1 "
         "minDistance=6 maxDistance=7 spread=8"},
        {"Animator", "bodyPosition.y=4"},
        {"AI",
         "randomSpawnChance=0.5 runSpeed=41 walkSpeed=42 walkAnimSpeed=43 runAnimSpeed=44 pushPower=45 "
         "rotationSpeed=46 "
         "targetPlayer=false shootRange=47 attackRange=48 listenRange=49 shotDuration=50 shootAnimSpeed=51 "
         "attackRangeAmt=52 sneakRangeMod=53 dontComeCloserRange=54 delayShootTime=55 eyeHeight=56 doPatrol=false "
         "patrolOnce=true walkOnPatrol=false Mine=true"},
        {"Enemy", "_state=2 _behaviour.attack=false _behaviour.type=1 _speed.walk=8 _speed.run=9 _distance.follow=3"},
        {"EnemyStateMachine", ""},
        {"EnemyWeapon", "properties.damage=3 properties.maxBullets=4"},
        {"Stats", "health=3 maxHealth=4"},
        {"NPCAttack",
         "range=1 inaccuracy=2 fireRate=3 burstShots=4 randomShots=5 force=6 damage=7 bulletsPerClip=8 ammo=9 "
         "reloadTime=10 flashTime=11"},
        {"CharacterDamage", "hitPoints=3 EnemyCounters=4 notParent=true removeBody=true bodyStayTime=5"},
        {"ExplosiveObject",
         "explosionDamage=1 damageDelay=2 blastForce=3 explosionHeight=4 shockwaveHeight=5 radius=6"},
        {"SpiderbotController", "minimalCalls=false"},
        {"Spin", "speed=3"},
        {"HealthPickup", "healthToAdd=3"},
        {"AmmoPickup", "weaponNumber=3 ammoToAdd=4"},
        {"AmmoPickupC17", "weaponID=2 weaponNumber=3 ammoToAdd=4"},
        {"WeaponPickup", "weaponNumber=3 removeOnUse=false"},
        {"WeaponPickupC17", "weaponID=2 removeOnUse=false"},
        {"RemoveBody", "bodyStayTime=3"},
        {"FPSRigidBodyWalker", "stairHeight=3"},
    };
    for (const auto& [kind, changes] : kinds) {
        SCOPED_TRACE(kind);
        Component& source = *Template(kind + ": {}").Get(kind);
        Component& target = *Template(kind + ": {}").Get(kind);
        EXPECT_TRUE(Copied(source)->Equals(*Copied(target)));
        EXPECT_FALSE(Copied(source)->Equals(TransformProxy()));
        EXPECT_THROW(Copied(source)->PasteProxyValuesIntoComponent(target.transform()), ByNameError);

        for (const std::string& change : SplitWords(changes)) {
            const std::vector<std::string> sides = Split(change, '=');
            const FieldPath field(sides[0]);
            // `before` is taken just ahead of the write, so the two records should differ in this
            // one field. If the record did not copy the field, or Equals passed over it, they
            // would still be equal.
            const auto before = Copied(source);
            // A text that parses as a number is written as a number; otherwise "true" gives true
            // and any other word false. So mass=3 writes 3 and useGravity=false writes false.
            field.Write(source, ParseReal(sides[1]) ? Value(*ParseReal(sides[1])) : Value(sides[1] == "true"));
            EXPECT_FALSE(Copied(source)->Equals(*before)) << change;

            Copied(source)->PasteProxyValuesIntoComponent(target);
            EXPECT_EQ(field.Read(target).ToText(), field.Read(source).ToText()) << change;
        }
    }
}

TEST_F(RecordsTest, PosesCompareWithinAToleranceAndOnlyBodiesRejectNotANumber) {
    Transform& child =
        *Template("{position: [1, 0, 0], scale: 2, children: {Child: {position: [1, 0, 0]}}}").transform().Child(0);
    // The parent stands at x = 1 with scale 2, so the child, 1 further on in local terms, is at 1
    // + 2 * 1 = 3. The record thus holds the world position, but the scale that matches is the
    // child's own 1 and not 2.
    const TransformProxy pose(child);
    EXPECT_TRUE(pose.Equals(TransformProxy({3, 1e-6f, 0}, {}, kOne)));
    EXPECT_FALSE(pose.Equals(TransformProxy({3, 0.01f, 0}, {}, kOne)));
    // This is the same rotation as the identity with its sign turned round, and the records still
    // differ: quaternions are compared by component and not by the turn that they describe.
    EXPECT_FALSE(pose.Equals(TransformProxy({3, 0, 0}, {0, 0, 0, -1}, kOne)));

    Transform& other = Object::Create("Other")->transform();
    TransformExtension::Set(other, {kRight, {}, kOne}, {});
    // The other object has no parent and stands at x = 1, which is the child's local position and
    // not its world position of 3. Matches therefore compares local poses, unlike the record
    // above.
    EXPECT_TRUE(TransformExtension::Matches(other, child));

    const RigidbodyProxy body(NAN, 0, 0, true, false);
    EXPECT_FALSE(body.Equals(body));
    BoxColliderProxy box;
    box.center.x = NAN;
    EXPECT_TRUE(box.Equals(BoxColliderProxy(box)));

    Rigidbody& light = *Template("Rigidbody: {}").Get<Rigidbody>();
    Rigidbody& heavy = *Template("Rigidbody: {mass: 9, useGravity: false}").Get<Rigidbody>();
    EXPECT_FALSE(RigidbodyExtension::Matches(light, heavy));
    RigidbodyExtension::Set(light, RigidbodyProxy(heavy));
    EXPECT_TRUE(RigidbodyExtension::Matches(light, heavy));
}

TEST_F(RecordsTest, GunsAndTheWalkerAreRecordedWithTheirAdjustments) {
    Object& sniper =
        Template("{name: A BlockNPC-Sniper 2, EnemyWeapon: {properties: {damage: 1, burstShots: 4, force: 7}}}");
    EnemyWeapon& gun = *sniper.Get<EnemyWeapon>();
    const auto record = Copied(gun);
    // Taking the record does not touch the gun. The adjusted numbers reach it with the paste:
    // damage goes from 1 to 10 and burstShots from 4 to 0, while force stays 7.
    EXPECT_EQ(gun.properties.damage, 1);
    record->PasteProxyValuesIntoComponent(gun);
    ExpectValues(sniper,
                 "EnemyWeapon:properties.damage=10 EnemyWeapon:properties.range=160 EnemyWeapon:properties.fireRate=3 "
                 "EnemyWeapon:properties.burstShots=0 EnemyWeapon:properties.force=7");
    EXPECT_EQ(gun.properties.inaccuracy, (FloatRange{-0.9f, 0.9f}));

    const auto walker =
        Template("FPSRigidBodyWalker: {walkSpeed: 10, m_SlowWalkSpeed: 20, sprintSpeed: 30}").Get<FPSRigidBodyWalker>();
    FPSRigidBodyWalkerProxy speeds;
    speeds.CopyComponentValuesIntoProxy(*walker);
    // The record already holds the speeds times 1.3, so it differs from the walker that it was
    // just taken from: 10, 20 and 30 become 13, 26 and 39. Pasting makes the two agree, and
    // copying once more would raise the speeds again.
    EXPECT_FALSE(speeds.Equals(walker));
    speeds.PasteProxyValuesIntoComponent(*walker);
    EXPECT_TRUE(speeds.Equals(walker));
    ExpectValues(
        walker->object(),
        "FPSRigidBodyWalker:walkSpeed=13 FPSRigidBodyWalker:m_SlowWalkSpeed=26 FPSRigidBodyWalker:sprintSpeed=39");
}

TEST_F(RecordsTest, AssetsAndTemplatesTravelByGuid) {
    const Object& source = Template(R"(
        MeshFilter: {mesh: cube}
        MeshRenderer: {material: blocks/brick}
        Enemy: {_dependencies: {ragdollPrefab: "template:enemies/remains"}}
        CharacterDamage: {deadReplacement: "template:enemies/remains"}
        RemoveBody: {GunPickup: "template:pickups/ammo"})");
    Object& target = Template("{MeshFilter: {}, MeshRenderer: {}, Enemy: {}, CharacterDamage: {}, RemoveBody: {}}");
    const GameObjectProxy record(source);
    // Of the references in the source only the material is listed; the mesh and the templates are
    // not.
    EXPECT_THAT(record.GetAllAssetReferences(), ElementsAre(testing::Field(&AssetReference::guid, "blocks/brick")));
    for (const char* kind : {"MeshFilter", "Enemy", "CharacterDamage", "RemoveBody"}) {
        const auto original = Copied(*source.Get(kind));
        EXPECT_FALSE(original->Equals(*Copied(*target.Get(kind)))) << kind;
        original->PasteProxyValuesIntoComponent(*target.Get(kind));
        EXPECT_TRUE(original->Equals(*Copied(*target.Get(kind)))) << kind;
    }
    EXPECT_EQ(target.Get<CharacterDamage>()->deadReplacement->object().TemplateName(), "enemies/remains");

    // With a lookup that finds nothing, pasting the same record overwrites the template references
    // that the loop above has just set and leaves them empty. The material arrives all the same,
    // though the loop did not paste the MeshRenderer, so it does not depend on this lookup.
    AssetLookup::Use(std::make_shared<EmptyAssetLookup>());
    record.PasteProxyObjectsIntoComponents(target);
    EXPECT_FALSE(target.Get<Enemy>()->_dependencies.ragdollPrefab);
    EXPECT_FALSE(target.Get<CharacterDamage>()->deadReplacement);
    EXPECT_EQ(FindPrimaryMaterial(target)->name, "blocks/brick");
}

TEST_F(RecordsTest, MisuseOfARecordThrows) {
    // Bare overrides nothing, so the call lands in the base class, which throws. The two checks
    // after it differ in what is wrong: "pace" is no field of Spin, and `speed` is one but does
    // not take a bool.
    struct Bare : ComponentProxy {};
    Component& spin = *Template("Spin: {}").Get("Spin");
    EXPECT_THROW(Bare().CopyComponentValuesIntoProxy(spin), SubclassResponsibilityException);
    EXPECT_THROW(ComponentProxy::GetFieldValue<float>(spin, "pace"), ByNameError);
    EXPECT_THROW(ComponentProxy::SetFieldValue(spin, "speed", true), ByNameError);
    // An agent has a `speed` too.
    EXPECT_THROW(SpinProxy().CopyComponentValuesIntoProxy(*Template("AI.NavMeshAgent: {}").Get<NavMeshAgent>()),
                 ByNameError);
}

TEST(RecordExceptionTest, KeepsItsCause) {
    const NoProxyAvailableException failure("no record", std::make_exception_ptr(SubclassResponsibilityException()));
    EXPECT_STREQ(failure.what(), "no record");
    EXPECT_THROW(std::rethrow_exception(failure.InnerException()), SubclassResponsibilityException);
}

TEST_F(RecordsTest, GroupsPrintAndCompareInOrderAndShareOnlyTheEnemiesParent) {
    const Handle<Object> top = Template("{name: Top, Spin: {}}"), peg = Template("name: Peg");
    const GameObjectProxyGroup group({top, peg});
    EXPECT_EQ(group.ToString(),
              "EnemyHordeProxy containing 2 enemies\n- GameObjectProxy named: Top with Transform, Spin\n"
              "- GameObjectProxy named: Peg with Transform\n");
    EXPECT_EQ(group, GameObjectProxyGroup({top, peg}));
    EXPECT_NE(group, GameObjectProxyGroup({peg, top}));

    EXPECT_EQ(group.PlaceInScene("Toys").objectsCreated, 2);
    EXPECT_NE(group.PlaceInScene("Toys").parent, group.PlaceInScene("Toys").parent);
    EXPECT_EQ(group.PlaceInScene("Enemies").parent, group.PlaceInScene("Enemies").parent);
}

TEST_F(RecordsTest, ObjectRecordsCompareByNameAndSlots) {
    const GameObjectProxy a(Template("{name: Top, Spin: {}, Rigidbody: {}}"));
    // A Rigidbody fills a slot but its values are ignored here, so a mass of 5 makes no
    // difference; the speed of a Spin does.
    EXPECT_EQ(a, GameObjectProxy(Template("{name: Top, Spin: {}, Rigidbody: {mass: 5}}")));
    EXPECT_NE(a, GameObjectProxy(Template("{name: Top, Spin: {speed: 1}, Rigidbody: {}}")));
    EXPECT_NE(a, GameObjectProxy(Template("{name: Other, Spin: {}, Rigidbody: {}}")));
    // The second argument turns logging on: false leaves the log empty, which the count of 0 on
    // the next line confirms, and true further down writes out the comparison slot by slot.
    EXPECT_FALSE(a.Equals(nullptr, false));
    EXPECT_EQ(Logged("Proxy GameObject") + Logged("no proxy class"), 0);

    const GameObjectProxy longer(Template("{name: Top, Spin: {}, Rigidbody: {}, AI.NavMeshAgent: {}}"));
    EXPECT_EQ(Logged("There is no proxy class for \"AI.NavMeshAgent\""), 1);
    EXPECT_FALSE(a.Equals(&longer, true));
    // `longer` has an agent in slot 3 where `a` has no slot at all, hence the dashes. Slot 2
    // counts as equal because both sides are ignored.
    EXPECT_EQ(Logged("2: ignored Rigidbody == ignored Rigidbody? true\n3: ---- == ignored AI.NavMeshAgent? Nope\n"), 1);
    EXPECT_EQ(Logged("Proxy GameObject A has 3 components, while B has 4"), 1);
}

TEST_F(RecordsTest, ChainsNameTheirKinds) {
    const std::pair<const char*, RecognizedType> live[] = {
        {"enemies/sentry", C10Enemy},
        {"enemies/thug", C18Enemy},
        {"enemies/spiderbot", C18_1SpiderBot},
        {"enemies/crawler", C18aSpiderBot},
        {"enemies/remains", C10Ragdoll},
        {"pickups/weapon", C18WeaponPickup},
        {"pickups/ammo", C20AmmoPickup},
        {"supplies/health", C20HealthPickup},
        {"props/barrel", C16ExplosiveBarrelType2},
        {"generations/c10-weapon", C10WeaponPickup},
        {"generations/c17-weapon", C17WeaponPickup},
        {"generations/c10-ammo", C10AmmoPickup},
        {"generations/c10-bare-ammo", C10AmmoPickupStyle2},
        {"generations/c17-ammo", C17AmmoPickup},
        {"generations/c10-health", C10HealthPickup},
        {"generations/c10-barrel", C10ExplosiveBarrel},
        {"generations/c10-spider", C10SpiderBot},
        {"player/player", Unrecognized},
    };
    for (const auto& [name, kind] : live) EXPECT_EQ(GameObjectIdentifier::Identify(*LoadTemplate(name)), kind) << name;

    // OldRecord puts the agent's older name into the chain, which a live template does not report,
    // so these kinds are looked up from records instead.
    const std::pair<const char*, RecognizedType> recorded[] = {{"c16-enemy", C16Enemy},
                                                               {"c18-spider", C18SpiderBot},
                                                               {"c16-spider", C16SpiderBot},
                                                               {"c16_3-spider", C16_3SpiderBot}};
    for (const auto& [name, kind] : recorded) EXPECT_EQ(GameObjectIdentifier::Identify(OldRecord(name)), kind) << name;

    EXPECT_EQ(GameObjectIdentifier::Identify(SplitWords("Transform BoxCollider WeaponPickup RigidBody")),
              C10Pickup_Shotgun);
    for (const char* chain : {"", "Transform RemoveBody Spin", "RemoveBody Transform"}) {
        EXPECT_EQ(GameObjectIdentifier::Identify(SplitWords(chain)), Unrecognized) << chain;
    }
}

TEST_F(RecordsTest, OlderRecordsArePlacedOntoNewerTemplates) {
    const struct {
        const char *fixture, *prefab, *expected;
    } conversions[] = {
        {"c16-enemy", "enemies/thug", "Enemy:_distance.stop=33 AudioSource:pitch=3 Stats:maxHealth=60"},
        {"c10-ammo", "generations/c17-ammo",
         "AmmoPickupC17:weaponID=12 AmmoPickupC17:ammoToAdd=30 AmmoPickupC17:weaponNumber=7"},
        {"c17-ammo", "pickups/ammo",
         "AmmoPickupC17:weaponID=5 AmmoPickupC17:ammoToAdd=11 AmmoPickupC17:weaponNumber=0"},
        {"c10-weapon", "generations/c17-weapon", "WeaponPickupC17:weaponID=12"},
        {"c17-weapon", "pickups/weapon", "WeaponPickupC17:weaponID=2 Transform:position.y=3 Transform:localScale.x=1"},
        {"c18-spider", "enemies/spiderbot", "Stats:maxHealth=35"},
        {"c16-spider", "enemies/crawler", "Stats:maxHealth=30"},
        {"c10-barrel", "props/barrel", "ExplosiveObject:radius=33 AudioSource:pitch=3 Stats:maxHealth=50"},
        {"c10-health", "supplies/health", "HealthPickup:healthToAdd=33"},
    };
    const Handle<Object> shelf = Object::Create("Shelf");
    shelf->SetActive(false);
    for (const auto& [fixture, prefab, expected] : conversions) {
        SCOPED_TRACE(fixture);
        GameObjectProxy record = OldRecord(fixture);
        record.name = fixture;
        // The pose is replaced so that it can be traced: x = 5 must come through in each case. For
        // c17-weapon the rest changes on the way, with y going from 2 to 3 and the scale from 2
        // down to 1.
        record.components[0].proxy = std::make_shared<TransformProxy>(Vec3(5, 2, 7), Quat(), 2.f * kOne);
        // The guid names the prefab to place, and the kind of that prefab decides what the record
        // is converted to; the record's own chain says what it is converted from.
        record.prefabDetails->guid = prefab;

        ASSERT_TRUE(record.PlaceInScene(shelf->transform()));
        const Object& placed = shelf->transform().Find(fixture)->object();
        EXPECT_EQ(placed.TemplateName(), prefab);
        ExpectValues(placed, "Transform:position.x=5");
        ExpectValues(placed, expected);
    }
}

// No live template is of the kinds that these four convert to.
TEST_F(RecordsTest, ConversionsBetweenOlderKindsCarryTheirValues) {
    const struct {
        Conversion* convert;
        const char *from, *to, *expected;
    } conversions[] = {
        {C10toC16Enemy::ConvertC10ToC16Enemy, "c10-enemy", "c16-enemy",
         "AI.NavMeshAgent:radius=0.75 AI.NavMeshAgent:height=3 Enemy:_speed.walk=11 Enemy:_speed.run=12 "
         "Enemy:_distance.stop=13 Enemy:_distance.attack=14 Enemy:_distance.follow=15 Enemy:_distance.listen=16 "
         "Enemy:_behaviour.attack=false Enemy:_behaviour.explode=true Stats:maxHealth=17 Stats:health=17 "
         "EnemyWeapon:properties.range=21 EnemyWeapon:properties.fireRate=22 EnemyWeapon:properties.burstShots=23 "
         "EnemyWeapon:properties.randomShots=24 EnemyWeapon:properties.force=25 EnemyWeapon:properties.damage=26 "
         "EnemyWeapon:properties.maxBullets=27 EnemyWeapon:properties.flashTime=28 AudioSource:pitch=2"},
        {C10toC16SpiderBot::ConvertC10toC16SpiderBot, "c10-spider", "c16-spider",
         "AI.NavMeshAgent:radius=0.75 Enemy:_speed.run=12 Enemy:_distance.attack=14 ExplosiveObject:radius=33 "
         "AudioSource:pitch=2"},
        {C16_3toC16SpiderBot::ConvertC16_3toC16SpiderBot, "c16_3-spider", "c16-spider",
         "AI.NavMeshAgent:radius=0.75 Enemy:_speed.run=12 Enemy:_distance.attack=14 Enemy:_behaviour.explode=false "
         "Enemy:_behaviour.type=1 AudioSource:pitch=2"},
        {C10toC17AmmoPickup1::ConvertC10ToC17AmmoPickup1, "c10-bare-ammo", "c17-bare-ammo",
         "AmmoPickupC17:weaponID=12 AmmoPickupC17:ammoToAdd=30"},
    };
    for (const auto& [convert, from, to, expected] : conversions) {
        SCOPED_TRACE(from);
        const GameObjectProxy stored = OldRecord(from);
        // The second record stands for the target kind and gives the layout of the result. value()
        // throws when the conversion yields nothing, so a refusal fails the test here.
        const GameObjectProxy converted = convert(stored, OldRecord(to)).value();
        EXPECT_EQ(converted.prefabDetails, stored.prefabDetails);
        // Pointers are compared here, so the converted record shares the stored pose rather than
        // holding a copy: a change to one shows in the other.
        EXPECT_EQ(converted.components[0].proxy, stored.components[0].proxy);

        const Object& target = Template(fmt::format("base: generations/{}", to));
        for (std::size_t i = 0; i < converted.components.size(); ++i) {
            // Slot i of the result belongs to component i of the target template, so the two must
            // keep the same order. Slots without a record are left at the template's values.
            if (const auto record = converted.components[i].proxy)
                record->PasteProxyValuesIntoComponent(*target.Components()[i]);
        }
        ExpectValues(target, expected);
    }
}

TEST_F(RecordsTest, WhatCannotBeConvertedLeavesOnlyAPlaceholder) {
    GameObjectProxy soldier = OldRecord("c10-enemy"), health = OldRecord("c10-health");
    soldier.name = "Soldier";
    soldier.prefabDetails->guid = "enemies/thug";
    health.prefabDetails->guid = "supplies/health";
    // Without the values of slot 3 the second failure is of another sort: the conversion from C10
    // to C20 is tried but lacks what it needs. The soldier already fails on the pair of kinds,
    // C10Enemy onto C18Enemy.
    health.components[3].proxy = nullptr;
    GameObjectProxyGroup group;
    group.objects = {soldier, health};

    const PlacedInSceneResults results = group.PlaceInScene("Things");
    EXPECT_EQ(results.objectsNotCreated, 2);
    ASSERT_EQ(results.parent->transform().ChildCount(), 2);
    EXPECT_THAT(results.parent->transform().Child(0)->object().Name(),
                HasSubstr("Could not paste settings from 'Soldier' into"));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Could not import object \"Soldier\" (type: C10Enemy) onto prefab type C18Enemy",
                            HasSubstr("slot 3"), HasSubstr("Unable to convert C10 to C20 Health pickup"),
                            HasSubstr("Could not import")));
}

// Three entries of a YAML mapping without the braces around them, for OpenField to put into its
// scene.
constexpr std::string_view kGang = R"(
    Thug: {base: enemies/thug, position: [0, 0, 18], Stats: {maxHealth: 70}},
    Sentry: {base: enemies/sentry, position: [8, 0, 40], AI: {attackRange: 4}},
    Crawler: {base: enemies/crawler, position: [-25, 0, 45]})";

TEST_F(RecordsTest, PlacedEnemiesWakeWithTheirValuesHuntAndCanBeKilled) {
    OpenField(kGang,
              "Spider keg: {base: props/barrel, position: [20, 1, 0]}\nspider keg: {base: props/barrel, position: "
              "[-20, 1, 0]}");
    LevelProxy level;
    level.CollectData();
    EXPECT_EQ(level.enemies->objects.size(), 3u);
    EXPECT_THAT(level.GetPrefabReferences(), ElementsAre("enemies/crawler", "enemies/sentry", "enemies/thug"));
    const auto named = [](const char* name) { return testing::Field(&GameObjectProxy::name, name); };
    // The two kegs come from one prefab, and their names differ only in the first letter. That
    // decides the group: "Spider keg" counts as a spider bot and "spider keg" as an explosive
    // barrel.
    EXPECT_THAT(level.spiderBots->objects, ElementsAre(named("Crawler"), named("Spider keg")));
    EXPECT_THAT(level.explosiveBarrels->objects, ElementsAre(named("spider keg")));

    const Handle<Object> original = Named("Thug");
    level.AddDataToScene();
    EXPECT_FALSE(original);
    // The Crawler is both among the enemies and among the spider bots and is placed from each, so
    // the count is 3 + 2 = 5 and not 4.
    EXPECT_EQ(EnemiesLeft(), 5);
    Frames(1);
    EXPECT_EQ(Named<AI>("Sentry").attackRangeAmt, 4);
    EXPECT_EQ(Named<Stats>("Thug").maxHealth, 70);

    ASSERT_TRUE(Until([] { return DamageTaken() > 0; }));
    EXPECT_LT(DistanceTo("Thug"), 15);
    // The name is looked up again because the first handle went empty when the original was
    // removed; this one refers to the replacement.
    const Handle<Object> thug = Named("Thug");
    EXPECT_TRUE(ShootAt(thug, 1.2f, [&] { return !thug; }));
}

TEST_F(RecordsTest, WithTheEmptyLookupEverythingIsAPlaceholder) {
    OpenField(kGang, "Pack: {base: supplies/health, position: [9, 1, 0]}");
    AssetLookup::Use(std::make_shared<EmptyAssetLookup>());
    LevelProxy level;
    level.CollectData();
    level.AddDataToScene();

    const std::string message = "Could not find prefab at assetPath: , guid: ";
    // Three enemies, the Crawler once more as a spider bot and the health pack make five failures.
    // EnemiesLeft is still 4, because the placeholders of the two enemy groups are counted
    // although no Enemy component exists.
    EXPECT_EQ(TakeErrors(), std::vector(5, message));
    EXPECT_FALSE(FindFirst<Enemy>());
    EXPECT_EQ(EnemiesLeft(), 4);
    EXPECT_TRUE(FindByName("Health Pickups/" + message));
}

TEST_F(RecordsTest, ThePlayersStartIsRecordedBeforePlayBegins) {
    OpenObjects("Ground: {base: blocks/grass, position: [0, -1, 0], scale: [50, 2, 50]}");
    EXPECT_FALSE(LevelProxy::GetPlayerPosition());
    EXPECT_EQ(Logged("Could not find player in scene"), 1);

    const Handle<Object> start = Spawn(LoadTemplate("player/player"), Vec3(4, 0, 6));
    LevelProxy level;
    level.playerPosition = LevelProxy::GetPlayerPosition();
    // With the spawned object gone, x = 4 and z = 6 have to come from the record. The top of the
    // ground is at -1 + 1 = 0, and the player's own position comes to rest one unit above it.
    DestroyNow(start);
    level.AddDataToScene();
    Seconds(0.5f);
    EXPECT_THAT(Player().transform().Position(), Near({4, 1, 6}, 0.1f));
}

class LevelRecordsTest : public RecordsTest, public testing::WithParamInterface<const char*> {
protected:
    static const TransformProxy& PoseOf(const GameObjectProxy& record) {
        // The cast is to a reference, so a first slot that holds some other record throws
        // std::bad_cast instead of yielding a null pointer.
        return dynamic_cast<const TransformProxy&>(*record.components[0].proxy);
    }
};

TEST_P(LevelRecordsTest, ALevelIsEmptiedAndPlacedBackAsItStood) {
    Open(GetParam());
    LevelProxy level;
    level.CollectData();
    ASSERT_FALSE(level.enemies->objects.empty());
    ASSERT_FALSE(level.ammoPickups->objects.empty());
    level.spiderBots.reset();  // they are among the enemies already

    for (const char* kind : {"HealthPickup", "WeaponPickupC17", "AmmoPickupC17", "ExplosiveObject"}) {
        // The objects are gathered first and deleted afterwards, so the search does not run over a
        // scene that is changing under it. Returning false keeps the search going past each find.
        std::vector<Handle<Object>> objects;
        SearchClass(*FindClass(kind), [&](Component& found) {
            objects.emplace_back(found.object());
            return false;
        });
        LevelProxy::DeleteGameObjects(objects);
    }
    level.AddDataToScene();

    LevelProxy again;
    again.CollectData();
    // Member pointers let one loop compare the same group in both levels. The lists must agree in
    // order as well as in content, since entries are paired by index.
    for (const auto group : {&LevelProxy::enemies, &LevelProxy::healthPickups, &LevelProxy::weaponPickups,
                             &LevelProxy::ammoPickups, &LevelProxy::explosiveBarrels}) {
        const std::vector<GameObjectProxy>&before = (level.*group)->objects, &after = (again.*group)->objects;
        ASSERT_EQ(before.size(), after.size());
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(before[i].name, after[i].name);
            // A soldier takes its first step as it wakes.
            EXPECT_THAT(PoseOf(after[i]).position, Near(PoseOf(before[i]).position, 0.1f)) << before[i].name;
            EXPECT_LT(Angle(PoseOf(after[i]).rotation, PoseOf(before[i]).rotation), 0.1f) << before[i].name;
            EXPECT_THAT(PoseOf(after[i]).scale, Near(PoseOf(before[i]).scale)) << before[i].name;
            // Slot 0 is the pose, already compared with a tolerance above, so the exact comparison
            // starts at 1. at() throws if the second record has fewer slots.
            for (std::size_t slot = 1; slot < before[i].components.size(); ++slot) {
                const ComponentDetails& recorded = before[i].components[slot];
                EXPECT_TRUE(recorded == after[i].components.at(slot)) << before[i].name << ": " << recorded.name;
            }
        }
    }
    Seconds(2);
    for (const Handle<Enemy>& enemy : FindAll<Enemy>()) EXPECT_TRUE(enemy->set()) << enemy->object().Name();
}

// A level added here needs at least one enemy and one ammo pickup, or the assertions at the start
// of the test fail.
INSTANTIATE_TEST_SUITE_P(Levels, LevelRecordsTest,
                         testing::Values("RecordedCamp", "Level1", "Level2", "Level3", "Level4", "Level5", "Level6"));

TEST_F(RecordsTest, TheFirstLevelsEnemiesFightOnOncePlacedBack) {
    Open("Level1");
    LevelProxy level;
    level.enemies.emplace(FindAllByTag(Tag::Enemy));
    level.AddDataToScene();
    Seconds(2.1f);

    const Handle<Object> enemy = FindFirst<Enemy>()->object();
    Player().hitPoints = Player().maximumHitPoints = kHardy;
    MovePlayer(enemy->transform().Position() + kForward * 3.f);
    ASSERT_TRUE(Until([] { return DamageTaken() > 0; }));
    ASSERT_TRUE(ShootAt(enemy, 1.2f, [&] { return !enemy; }));
    EXPECT_EQ(EnemiesLeft(), std::ssize(level.enemies->objects) - 1);
}

TEST(GameProxyTest, GathersReferencesInOrderAndFindsLevelFiles) {
    const auto soldier = std::make_shared<AIProxy>();
    soldier->skinMaterial.guid = "skin";
    GameProxy game;
    game.title.guid = "title";
    game.prefabs.emplace().objects.emplace_back(std::vector<std::shared_ptr<ComponentProxy>>{soldier});
    game.levels.resize(2);
    game.levels[1].enemies = game.levels[1].ragdolls = game.prefabs;
    // The prefab's skin comes first, then the title, then the level's skin. The same reference is
    // repeated between the prefabs and the level, but the level's two equal groups add it once
    // between them.
    EXPECT_THAT(game.GetAllAssetReferences(), ElementsAre(soldier->skinMaterial, game.title, soldier->skinMaterial));

    const TemporaryFolder project;
    const std::filesystem::path home = std::filesystem::current_path();
    std::filesystem::current_path(project.Path());
    // PathToLevel works from the current folder. It looks for Level1.yaml to settle on a scenes
    // folder and then names the level asked for, so Level4.yaml need not exist. With no Level1 the
    // answer is empty, and with both, _FPSProject wins over _Scenes.
    EXPECT_EQ(GameProxy::PathToLevel(4), "");
    project.Write("Assets/_Scenes/Level1.yaml", "");
    EXPECT_EQ(GameProxy::PathToLevel(4), "Assets/_Scenes/Level4.yaml");
    project.Write("Assets/_FPSProject/Scenes/Gameplay/Level1.yaml", "");
    EXPECT_EQ(GameProxy::PathToLevel(4), "Assets/_FPSProject/Scenes/Gameplay/Level4.yaml");
    // The current folder belongs to the whole process, so it is put back before the temporary one
    // is removed at the end of the test.
    std::filesystem::current_path(home);
}

TEST(ExporterTextTest, TextsAndDictionaries) {
    EXPECT_TRUE(EqualsAfterRemovingWhitespace(" a\tb\n", "a b"));
    EXPECT_FALSE(EqualsAfterRemovingWhitespace("a b", "A b"));
    EXPECT_EQ(KeyValueString(std::map<std::string, int>{{"a", 1}, {"b", 2}}), "a => 1; b => 2; ");
}

}  // namespace
}  // namespace quarry
