/*
 * Makes the engine's systems, plays frames through them and ends them newest first. Frame advances
 * the clock, then alternates engine stages with the behaviours' lists, routines and delayed calls;
 * destroying, scene opening and freeing wait until those are through. `current` stays set while
 * systems are made and ended, so their constructors and destructors can still use Get.
 */
#include "engine/scene/Run.h"

#include <algorithm>

#include "engine/base/RunStatic.h"
#include "engine/base/TypeName.h"
#include "engine/content/AssetCache.h"
#include "engine/content/Blueprint.h"
#include "engine/scene/Clock.h"
#include "engine/scene/FrameLists.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/WorkerPool.h"
#include "engine/scene/World.h"

namespace quarry {

namespace {

Run* current = nullptr;

// Handles are tested again just before each call, because an earlier callback may have destroyed
// what they name.
void NotifyEveryBehaviour(std::string_view call, FunctionRef<void(Behaviour&)> notify) {
    for (const Handle<Object>& root : Scenes::Roots()) {
        if (!root || !root->Active()) continue;
        for (const Handle<Behaviour>& behaviour : root->GetAllInChildren<Behaviour>()) {
            if (behaviour) Guarded(*behaviour, call, [&] { notify(*behaviour); });
        }
    }
}

void FreeWhatIsOver() {
    // Routines first: their locals may still refer to their components.
    Run::Get<Scheduler>().Sweep();
    Run::Get<World>().FreeDestroyed();
}

}  // namespace

Run::Run(RunOptions options) : options_(std::move(options)) {
    if (current) throw std::logic_error("another run has not ended yet");
    // Set before the first Get, which finds the run through Current.
    current = this;
    Clock::Current() = {};
    Random() = RandomStream(options_.seed);

    try {
        // The oldest systems end last, so every other can rely on these.
        Get<BlueprintLibrary>();
        Get<AssetCache>();
        Get<World>();
        Get<FrameLists>();
        Get<Scheduler>();
        Get<SceneLoader>();
        Get<WorkerPool>();
    } catch (...) {
        // A constructor that throws gets no destructor call, so the systems made so far are ended
        // here, which also clears `current` for another run.
        End();
        throw;
    }
}

Run::~Run() {
    NotifyEveryBehaviour("OnQuit", [](Behaviour& behaviour) { behaviour.OnQuit(); });
    Get<World>().DestroyAll();
    FreeWhatIsOver();
    Enter(Stage::Commit);
    End();
}

void Run::End() {
    while (!systems_.empty()) {
        // Off the list before it is destroyed, since its destructor may install a system through
        // Get; the loop then ends that one too. The slot stays filled until the destructor
        // returns, and is an index because slots_ may grow meanwhile.
        std::unique_ptr<System> newest = std::move(systems_.back());
        systems_.pop_back();
        const auto slot = std::ranges::find(slots_, newest.get()) - slots_.begin();
        newest.reset();
        slots_[slot] = nullptr;
    }
    ResetRunStatics();
    current = nullptr;
}

Run& Run::Current() {
    if (!current) throw std::logic_error("the engine was used outside a run");
    return *current;
}

std::size_t Run::NewSystemSlot() {
    static std::size_t count = 0;
    return count++;
}

void Run::Install(std::size_t slot, std::unique_ptr<System> system) {
    // Slot numbers are given once per type for the whole process, so gaps can arise: slot 5 in an
    // empty slots_ grows it to 6 and leaves 0 to 4 null.
    if (slot >= slots_.size()) slots_.resize(slot + 1);
    slots_[slot] = system.get();
    systems_.push_back(std::move(system));
}

bool Run::Open(std::string_view scene) {
    if (scene.empty() && !Scenes::BuildList().empty()) scene = Scenes::BuildList().front();
    const SceneLoad load = Get<SceneLoader>().Request(scene, LoadMode::Single, SceneLoader::Pace::AtOnce);
    // Request only queues an AtOnce load; this call carries it through, so `failed` is final
    // below.
    Get<SceneLoader>().OpenRequested();
    FreeWhatIsOver();
    return !load->failed;
}

void Run::SetFocus(bool focused) {
    if (std::exchange(focused_, focused) == focused) return;
    NotifyEveryBehaviour("OnFocus", [&](Behaviour& behaviour) { behaviour.OnFocus(focused); });
}

void Run::Frame(double realSeconds) {
    FrameLists& lists = Get<FrameLists>();
    Scheduler& scheduler = Get<Scheduler>();

    Clock::Current().BeginFrame(realSeconds);
    Enter(Stage::Input);
    Get<WorkerPool>().Deliver();
    lists.StartNewcomers();

    while (Clock::Current().BeginStep()) PhysicsStep();

    lists.StartNewcomers();
    Enter(Stage::Pointer);
    lists.Take(FrameLists::kFrame);
    scheduler.MakeDueCalls();
    scheduler.ResumeDue(Wait::Kind::Frame);

    lists.StartNewcomers();
    Enter(Stage::Animate);
    Enter(Stage::Navigate);
    Enter(Stage::Particles);
    lists.Take(FrameLists::kLateFrame);
    Enter(Stage::Sound);

    Enter(Stage::BeginImmediate);
    lists.Take(FrameLists::kImmediateDraw);
    Enter(Stage::EndImmediate);
    Enter(Stage::Draw);

    scheduler.ResumeDue(Wait::Kind::EndOfFrame);
    Get<World>().DestroyDue();
    // Scenes open once the frame's lists and routines have run, and freeing follows both the
    // destroying and the opening.
    Get<SceneLoader>().OpenRequested();
    FreeWhatIsOver();
    Enter(Stage::Commit);
}

void Run::PhysicsStep() {
    Enter(Stage::BeginPhysicsStep);
    Get<FrameLists>().Take(FrameLists::kPhysicsStep);
    Get<FrameLists>().StartNewcomers();
    Enter(Stage::Simulate);
    Get<Scheduler>().ResumeDue(Wait::Kind::PhysicsStep);
    Enter(Stage::EndPhysicsStep);
}

// An exception from one system is logged and the others still get the stage. A system added
// meanwhile gets it as well, since the size is read anew each time.
void Run::Enter(Stage stage) {
    for (std::size_t i = 0; i < systems_.size(); ++i) {  // a system may bring in another
        System& system = *systems_[i];
        try {
            system.OnStage(stage);
        } catch (const std::exception& failure) {
            Log::Error("{}: {}", TypeName(typeid(system)), failure.what());
        }
    }
}

}  // namespace quarry
