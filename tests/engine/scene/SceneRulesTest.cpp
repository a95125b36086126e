/*
 * Checks the order and the lifetime rules of scenes, components, routines, messages and background
 * loads by comparing a written record of calls with the expected one. Witness components append
 * each call to a shared story, and a test can plan an action, such as destroying an object, to run
 * inside a chosen call. A test opens a scene, clears the story, triggers something, advances
 * frames and then takes the story. Taking it empties it, so each check covers only what happened
 * since the last one.
 */
#include <map>

#include "engine/base/RunStatic.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Workers.h"
#include "support/SceneTest.h"

namespace quarry {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Shared by all witnesses and by callbacks that belong to none. It is emptied when a run ends,
// which the last test relies on.
RunStatic<std::vector<std::string>> story;

std::vector<std::string> TakeStory() {
    return std::exchange(*story, {});
}

/// Tells of every call that it gets, and does what the test has planned for it.
class Witness : public Behaviour {
public:
    // Keyed by the bare call name without the object's name. A plan runs every time its call
    // comes, after the call is recorded, and may destroy the witness itself.
    std::map<std::string, std::function<void()>> plans;
    bool tellsSteps = false;

    void Tell(const std::string& call) {
        story->push_back(object().Name() + "." + call);
        if (plans.contains(call)) plans[call]();
    }
    void Poke() { Tell("Poke"); }
    void Hurt(float amount) { Tell(fmt::format("Hurt{}", amount)); }

    // Takes its arguments by value because the routine outlives the call that created it;
    // references to temporaries would dangle after the first wait.
    template <class Waiting, class... Args>
    Routine TellAfter(std::string call, Args... args) {
        co_await Waiting(args...);
        Tell(call);
    }
    // Tells twice without a wait between, so a plan on "Chat" can end the routine in mid-turn and
    // "Chatted" shows whether it still ran on to the wait.
    Routine Chatter() {
        for (;;) {
            Tell("Chat");
            Tell("Chatted");
            co_await NextFrame();
        }
    }

private:
    void Step(const std::string& call) {
        if (tellsSteps) Tell(call);
    }
    void OnCreate() override { Tell("Create"); }
    void OnEnable() override { Tell("Enable"); }
    void OnStart() override { Tell("Start"); }
    void OnPhysicsStep() override { Step("Step"); }
    void OnFrame() override { Step("Frame"); }
    void OnLateFrame() override { Step("Late"); }
    void OnImmediateDraw() override { Step("Draw"); }
    void OnDisable() override { Tell("Disable"); }
    void OnDestroy() override { Tell("Destroy"); }
};
REFLECT(Witness, CONFIGURED(tellsSteps), OPERATIONS(Poke, Hurt));

// Behaves like its base; a separate type lets the project's order and the searches by type tell
// the two apart.
class EarlyWitness : public Witness {};
REFLECT(EarlyWitness, BASE(Witness));

class SceneRules : public SceneTest {
protected:
    /// Opens a scene with one started witness, and an empty story.
    Witness& Lone() {
        OpenObjects("A: {Witness: {}}");
        TakeStory();
        return Named<Witness>("A");
    }
};

TEST_F(SceneRules, ComponentsWakeInOrderAndStartAfterTheSceneNotice) {
    WriteContent("project.yaml", "order: {first: [EarlyWitness]}");
    Game();
    const Handle<Object> listener = Object::Create("Listener");
    listener->KeepAcrossLoads();
    Scenes::Loaded().Listen(listener.Find(), [](const std::string& name, LoadMode) { story->push_back(name); });

    OpenObjects(R"(
A: {Witness: {}}
Disabled: {Witness: {enabled: false}}
Off: {active: false, Witness: {}}
B: {EarlyWitness: {}})",
                "Opened");
    // B comes first because the project lists its type first, although the scene lists it last.
    // Create and Enable run as a pair for each component, a disabled one gets only Create, and an
    // object that is off gets neither. The listener's entry comes before the first Start.
    EXPECT_THAT(TakeStory(), ElementsAre("B.Create", "B.Enable", "A.Create", "A.Enable", "Disabled.Create", "Opened",
                                         "B.Start", "A.Start"));

    // Switched on and off again before the next frame, the object never reaches its Start.
    Named("Off").SetActive(true);
    Named("Off").SetActive(false);
    Frames(1);
    EXPECT_THAT(TakeStory(), ElementsAre("Off.Create", "Off.Enable", "Off.Disable"));
}

TEST_F(SceneRules, AFrameTakesItsStepsInOrder) {
    Witness& a = Lone();
    a.tellsSteps = true;
    a.Start(a.TellAfter<WaitForEndOfFrame>("End"));
    a.Start(a.TellAfter<NextFrame>("Routine"));
    a.Start(a.TellAfter<WaitForPhysicsStep>("AfterStep"));
    a.CallLater(0, [&] { a.Tell("Delayed"); });
    a.plans["Step"] = [] { EXPECT_FLOAT_EQ(Time::Delta(), 0.02f); };
    // Destruction waits for the end of the frame, so the doomed witness still takes every step.
    // The waits above are started out of order to show that the frame decides the sequence.
    Destroy(a);
    Frames(1);
    EXPECT_THAT(TakeStory(), ElementsAre("A.Step", "A.AfterStep", "A.Frame", "A.Delayed", "A.Routine", "A.Late",
                                         "A.Draw", "A.End", "A.Disable", "A.Destroy"));
}

TEST_F(SceneRules, StepsFollowGameTimeAndALongFrameIsCut) {
    Witness& a = Lone();
    a.tellsSteps = true;
    const auto steps = [] { return std::ranges::count(TakeStory(), "A.Step"); };
    Seconds(1);
    EXPECT_EQ(steps(), 50);
    Game().Frame(10);
    // Ten seconds in full would take 500 steps of 0.02; 17 steps mean that only about a third of a
    // second was counted.
    EXPECT_EQ(steps(), 17);

    Time::SetScale(0);
    a.Start(a.TellAfter<WaitForSeconds>("Game", 0.2f));
    a.Start(a.TellAfter<WaitForRealSeconds>("Real", 0.2f));
    a.tellsSteps = false;
    Frames(11);
    EXPECT_THAT(TakeStory(), IsEmpty());
    // The 12th frame completes the wait of 0.2 real seconds, which fits frames of 1/60 second: 11
    // make only 0.183. The wait in game time never ends at scale 0.
    Frames(1);
    EXPECT_THAT(TakeStory(), ElementsAre("A.Real"));
}

TEST_F(SceneRules, ARoutineThatEndsItselfCarriesOnToItsNextWait) {
    // Each ending is called from inside the running routine. The code after it still runs up to
    // the next wait, even when the object has just been destroyed, and the routine is never
    // resumed.
    const std::function<void(Witness&)> endings[] = {[](Witness& w) { w.Stop("talk"); },
                                                     [](Witness& w) { w.object().SetActive(false); },
                                                     [](Witness& w) { DestroyNow(w.object()); }};
    for (const auto& ending : endings) {
        Witness& a = Lone();
        const RoutineHandle routine = a.Start("talk", a.Chatter());
        TakeStory();
        a.plans["Chat"] = [&] { ending(a); };
        Frames(3);
        const std::vector<std::string> told = TakeStory();
        EXPECT_EQ(std::ranges::count(told, "A.Chat"), 1);
        EXPECT_EQ(told.back(), "A.Chatted");
        EXPECT_FALSE(routine);
    }
}

TEST_F(SceneRules, RoutinesOutliveDisablingAndDelayedCallsOutliveDeactivation) {
    Witness& a = Lone();
    a.Start(a.TellAfter<NextFrame>("Routine"));
    a.SetEnabled(false);
    Frames(1);
    EXPECT_THAT(TakeStory(), ElementsAre("A.Disable", "A.Routine"));

    a.CallRepeatedly(0.1f, 0.2f, [&] { a.Tell("Repeated"); });
    a.CallLater(
        0.1f, [&] { a.Tell("Cancelled"); }, "doomed");
    a.CancelCalls("doomed");
    a.object().SetActive(false);
    EXPECT_FALSE(a.Start(a.Chatter()));
    Seconds(0.4f);
    Destroy(a);
    Seconds(1);
    // The repeated call comes at 0.1 and 0.3 seconds although the object is inactive, while a new
    // routine is refused there. There is no second Disable, because the component was already
    // disabled.
    EXPECT_THAT(TakeStory(), ElementsAre("A.Repeated", "A.Repeated", "A.Destroy"));
}

Routine Fail() {
    co_await NextFrame();
    Handle<Object>()->SetActive(true);
}

Routine WaitForAllThenFail(Witness* w, RoutineHandle other) {
    co_await w->TellAfter<NextFrame>("Inner");
    co_await WaitForRoutine(other);
    const auto told = [w] { return w->tellsSteps; };
    co_await WaitUntil(told);
    w->tellsSteps = false;
    w->Tell("Waited");
    co_await Fail();
    w->Tell("Unreachable");
}

TEST_F(SceneRules, RoutinesNestAndAFailureEndsTheWholeChain) {
    Witness& a = Lone();
    a.Start("chain", WaitForAllThenFail(&a, a.Start(a.TellAfter<WaitForSeconds>("Other", 0.1f))));
    Seconds(1);
    EXPECT_THAT(TakeStory(), ElementsAre("A.Inner", "A.Other"));

    // Delayed calls run after OnFrame and before waiting routines, so the routine sees the flag in
    // the same frame and clears it before the late steps. Setting it directly would add step
    // entries to the story.
    a.CallLater(0, [&] { a.tellsSteps = true; });
    Frames(3);
    EXPECT_THAT(TakeStory(), ElementsAre("A.Waited"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Witness.chain on \"A\": used a missing or destroyed Object"));
}

TEST_F(SceneRules, AFailingComponentIsReportedOnceAndTheFrameGoesOn) {
    OpenObjects("A: {Witness: {tellsSteps: true}}\nB: {Witness: {tellsSteps: true}}");
    Named<Witness>("A").plans["Frame"] = [] { Handle<Witness>()->Poke(); };
    TakeStory();
    Frames(3);
    EXPECT_EQ(std::ranges::count(TakeStory(), "B.Frame"), 3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Witness.OnFrame on \"A\"")));
}

TEST_F(SceneRules, ObjectsMayBeDestroyedFromInsideTheirOwnCalls) {
    OpenObjects("A: {tag: T, Witness: {}, children: {B: {tag: T, Witness: {}}}}\nC: {tag: T, Witness: {}}");
    const Handle<Witness> a = Named<Witness>("A"), b = Named<Witness>("B");
    b->plans["Poke"] = [&] { DestroyNow(b->object()); };
    // Destroys the parent while its child is still being destroyed. The outer loop must then go on
    // to C.
    b->plans["Destroy"] = [&] { DestroyNow(a->object()); };
    TakeStory();

    for (const Handle<Object>& found : FindAllByTag("T")) found->Send("Poke");
    EXPECT_THAT(TakeStory(),
                ElementsAre("A.Poke", "B.Poke", "B.Disable", "B.Destroy", "A.Disable", "A.Destroy", "C.Poke"));
    EXPECT_THAT(FindAll<Witness>(), ElementsAre(Named<Witness>("C").Get<Witness>()));

    // New objects take over the slots, not the handles.
    Frames(1);
    for (int i = 0; i < 10; ++i) Object::Create("New");
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

TEST_F(SceneRules, SearchesSeeActiveObjectsAndSubclasses) {
    OpenObjects("Off: {active: false, children: {A: {tag: T, Witness: {}}}}\nB: {tag: T, EarlyWitness: {}}");
    EXPECT_FALSE(FindByName("A"));
    EXPECT_EQ(FindFirst<Witness>(), Named("B").Get<Witness>());
    EXPECT_TRUE(Named("A").Get<Witness>());

    Named("A").transform().SetParent(Named("B").transform());
    Named("A").SetName("Moved");
    // Both active objects carry the tag; the one listed first in the scene is found, even though
    // it is now a child of the other.
    EXPECT_EQ(FindByTag("T"), FindByName("B/Moved"));
    EXPECT_EQ(FindAll<Witness>().size(), 2u);
    EXPECT_EQ(FindAll<EarlyWitness>().size(), 1u);
}

TEST_F(SceneRules, MessagesReachEveryOperationThatSuits) {
    OpenObjects("A: {Witness: {enabled: false}, children: {B: {Witness: {}}, C: {active: false, Witness: {}}}}");
    TakeStory();
    EXPECT_TRUE(Named("B").SendUpwards("Hurt", 5));
    EXPECT_TRUE(Named("A").Broadcast("Poke", "ignored"));
    EXPECT_FALSE(Named("A").Send("Hurt", "not a number"));
    EXPECT_FALSE(Named("C").Send("Poke"));
    // A disabled component still receives messages, but an inactive object does not. The number 5
    // is converted for Hurt, the surplus argument to Poke is ignored, and text that is no number
    // makes the send fail.
    EXPECT_THAT(TakeStory(), ElementsAre("B.Hurt5", "A.Hurt5", "A.Poke", "B.Poke"));
}

TEST_F(SceneRules, AListenerLapsesWithItsOwner) {
    OpenObjects("A: {Witness: {}}\nB: {Witness: {}}");
    Event<float> event;
    event.Listen(&Named<Witness>("A"), [](float) { DestroyNow(FindByName("B")); });
    event.Listen(&Named<Witness>("B"), &Witness::Hurt);
    event.Listen(&Named<Witness>("A"), &Witness::Hurt);
    TakeStory();
    // The first listener destroys B while the event is being raised, so B's own turn is skipped
    // and the third listener still gets its call.
    event.Raise(2);
    EXPECT_THAT(TakeStory(), ElementsAre("B.Disable", "B.Destroy", "A.Hurt2"));
}

TEST_F(SceneRules, TransformsKeepTheirWorldPoseAndRefuseBadOnes) {
    OpenObjects("P: {position: [1, 0, 0], rotation: [0, 90, 0], scale: 2}\nC: {position: [3, 0, 0]}");
    Transform &parent = Named("P").transform(), &child = Named("C").transform();
    child.SetParent(parent);
    // The offset (2, 0, 0) is halved by the parent's scale, and its quarter turn maps local z to
    // world x, which gives (0, 0, 1).
    EXPECT_THAT(child.LocalPosition(), Near({0, 0, 1}));
    EXPECT_THAT(child.WorldScale(), Near(kOne));
    parent.Rotate({0, 90, 0});
    EXPECT_THAT(child.Position(), Near({1, 0, -2}));

    // A position that is not a number and a parent that is its own descendant are both refused,
    // with one error each and the pose unchanged.
    child.SetPosition({std::nanf(""), 0, 0});
    parent.SetParent(child);
    EXPECT_THAT(child.Position(), Near({1, 0, -2}));
    EXPECT_EQ(TakeErrors().size(), 2u);
}

using SceneLoadsThreaded = SceneRules;

TEST_F(SceneLoadsThreaded, TheLastRequestWinsAndKeptObjectsStay) {
    for (const std::string name : {"One", "Two", "Extra"}) {
        WriteContent("scenes/" + name + ".yaml", "objects: {" + name + ": {Witness: {}}}");
    }
    Lone().object().KeepAcrossLoads();
    const SceneLoad overtaken = Scenes::LoadInBackground("One");
    Scenes::Load("Two");
    Scenes::Load("Extra", LoadMode::Additive);
    // Requests alone change nothing; scenes close and open only as frames pass.
    EXPECT_THAT(TakeStory(), IsEmpty());
    Frames(5);
    EXPECT_TRUE(overtaken->failed);
    EXPECT_EQ(Scenes::ActiveName(), "Two");
    EXPECT_THAT(TakeStory(),
                ElementsAre("Two.Create", "Two.Enable", "Extra.Create", "Extra.Enable", "Two.Start", "Extra.Start"));

    const SceneLoad load = Scenes::LoadInBackground("One");
    EXPECT_LT(load->progress, 1);
    ASSERT_TRUE(Until([&] { return load->done; }));
    EXPECT_EQ(load->progress, 1);
    EXPECT_FALSE(Scenes::IsOpen("Extra"));
    EXPECT_EQ(FindAll<Witness>().size(), 2u);
}

TEST_F(SceneLoadsThreaded, ASceneMayAskForAnotherAsItCloses) {
    for (const std::string name : {"Extra", "Slow", "Next", "Last"}) {
        WriteContent("scenes/" + name + ".yaml", "objects: {" + name + ": {Witness: {}}}");
    }
    Lone();
    Scenes::Load("Extra", LoadMode::Additive);
    Frames(1);
    // The request for Last is made while Next is replacing the open scenes. It overrides what was
    // asked before, including the additive background load, so only Last's witness remains.
    Named<Witness>("Extra").plans["Destroy"] = [] { Scenes::Load("Last"); };
    Scenes::Load("Next");
    const SceneLoad slow = Scenes::LoadInBackground("Slow", LoadMode::Additive);
    Frames(5);
    EXPECT_TRUE(slow->failed);
    EXPECT_EQ(Scenes::ActiveName(), "Last");
    EXPECT_EQ(FindAll<Witness>().size(), 1u);
}

TEST_F(SceneLoadsThreaded, AnUnknownOrBrokenSceneLeavesTheOpenOneRunning) {
    Lone();
    Scenes::Load("Nowhere");
    Frames(1);
    const SceneLoad load = Scenes::LoadTextInBackground("Broken", "objects: {B: {Witness: {}}, C: {Nonsense: {}}}");
    Frames(5);
    EXPECT_TRUE(load->failed);
    // One unknown component rejects the whole scene: B is never created, and A is not even
    // disabled.
    EXPECT_THAT(TakeStory(), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere"), HasSubstr("Broken:1")));
}

TEST_F(SceneLoadsThreaded, WorkFinishesInOrderAndNothingOutlastsTheRun) {
    Lone();
    for (int i = 0; i < 3; ++i) {
        const auto result = std::make_shared<std::string>();
        // The second function reads what the first has written, so both share ownership of the
        // result. The second functions run in the order of submission.
        Workers::Submit([=] { *result = std::to_string(i); }, [=] { story->push_back(*result); });
    }
    Frames(1);
    EXPECT_THAT(*story, ElementsAre("0", "1", "2"));

    Scenes::LoadInBackground("Fixture-1");
    // Quitting before the next frame must discard this finishing function, which would otherwise
    // fail the test.
    Workers::Submit([] {}, [] { FAIL(); });
    Quit();
    Frames(2);
    EXPECT_THAT(*story, IsEmpty());
}

}  // namespace
}  // namespace quarry
