/*
 * Carries each scene request through the phases Read, Build, MarkReady and Open, with After
 * joining one phase to the next. A background load starts reading when requested, while an AtOnce
 * load waits for OpenRequested and passes through all phases within that call. Opening happens
 * only in OpenRequested. `progress.done` marks the end of a load, opened or abandoned, and later
 * steps test it before they act.
 */
#include "engine/scene/SceneLoader.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/content/AssetCache.h"
#include "engine/content/Blueprint.h"
#include "engine/content/Content.h"
#include "engine/content/SceneBuilder.h"
#include "engine/scene/Workers.h"
#include "engine/scene/World.h"

namespace quarry {

struct SceneLoader::Load {
    std::string name;
    LoadMode mode;
    Pace pace;
    std::optional<std::string> yaml;

    LoadProgress progress;
    // Null until Build adds the scene, which tells Abandon whether there is one to remove.
    Scene* scene = nullptr;
    bool ready = false;

    /// Written by the work in hand, wherever it runs.
    std::shared_ptr<const Blueprint> blueprint;
    std::optional<std::string> failure;
};

SceneLoader::SceneLoader() {
    const std::string& demo = Run::Current().Options().demo;
    const Node& project = Content::Project();
    // Run's constructor makes this system, so an unknown demo keeps the run from starting.
    if (!demo.empty() && !project["demos"][demo]) throw ContentError(fmt::format("there is no demo \"{}\"", demo));

    for (const Node& name : (demo.empty() ? project["scenes"] : project["demos"][demo]).Items()) {
        buildList_.push_back(name.Text());
    }
}

SceneLoad SceneLoader::Request(std::string_view name, LoadMode mode, Pace pace, std::optional<std::string> yaml) {
    if (mode == LoadMode::Single) {
        // Abandons additive loads too: with "Hud" waiting, a single request for "Town" fails
        // "Hud". An additive request made after "Town" is kept.
        for (const LoadPtr& earlier : std::vector(pending_)) Abandon(*earlier);
    }
    if (const auto given = given_.find(name); !yaml && given != given_.end()) yaml = given->second;

    const auto load = std::make_shared<Load>(Load{std::string(name), mode, pace, std::move(yaml)});
    pending_.push_back(load);
    if (pace == Pace::Background) Read(load);
    // The caller's pointer shows only the progress but shares ownership of the whole load, so it
    // stays readable after pending_ drops it.
    return {load, &load->progress};
}

void SceneLoader::OpenRequested() {
    // What a scene asks for as it opens waits for the end of the next frame.
    for (const LoadPtr& load : std::vector(pending_)) {
        if (load->pace == Pace::AtOnce && !load->progress.done) Read(load);
        // An AtOnce load is ready by now, or has failed, because Read ran every phase before it
        // returned. `done` is tested again since an earlier scene in this loop may have requested
        // a replacement.
        if (load->ready && !load->progress.done) Open(*load);
    }
    std::erase_if(pending_, [](const LoadPtr& load) { return load->progress.done; });
}

bool SceneLoader::Replacing() const {
    return std::ranges::any_of(
        pending_, [](const LoadPtr& load) { return load->mode == LoadMode::Single && !load->progress.done; });
}

void SceneLoader::After(const LoadPtr& load, std::function<void()> work, Phase next) {
    // The work may run on a worker, so a failure is only stored here; logging and abandoning are
    // left to `goOn`.
    const auto attempt = [load](const auto& action) {
        try {
            action();
        } catch (const std::exception& failure) {
            load->failure = failure.what();
        }
    };
    const auto goOn = [this, load, next] {
        // Abandoning does not interrupt work in hand. Its result, or its error, is dropped here.
        if (load->progress.done) return;
        if (!load->failure) return (this->*next)(load);
        Log::Write(Log::Level::Error, *load->failure);
        Abandon(*load);
    };

    if (load->pace == Pace::Background) {
        Workers::Submit([attempt, work = std::move(work)] { attempt(work); }, goOn);
    } else {
        attempt(work);
        goOn();
    }
}

void SceneLoader::Read(const LoadPtr& load) {
    load->progress.progress = 0.1f;
    // The library is looked up before the work is handed over, as the run belongs to the thread
    // that made it.
    const auto read = [load, &library = Run::Get<BlueprintLibrary>()] {
        load->blueprint =
            load->yaml ? library.SceneFrom(Node::Parse(*load->yaml, load->name)) : library.Scene(load->name);
    };
    After(load, read, &SceneLoader::Build);
}

void SceneLoader::Build(const LoadPtr& load) {
    load->progress.progress = 0.6f;
    // Stored before anything is built, so that Abandon can remove a half-built scene.
    load->scene = &Run::Get<World>().AddScene(load->name);

    std::vector<std::function<void()>> preparations;
    try {
        for (Object* root : SceneBuilder::BuildScene(*load->blueprint, *load->scene)) {
            for (const Handle<Component>& component : root->GetAllInChildren<Component>(Include::Inactive)) {
                if (auto work = component->OnPrepare()) preparations.push_back(std::move(work));
            }
        }
    } catch (const std::exception& failure) {
        Log::Write(Log::Level::Error, failure.what());
        return Abandon(*load);
    }

    // The preparations form one piece of work: the first that throws skips the rest and fails the
    // load.
    const auto prepare = [preparations = std::move(preparations)] {
        for (const auto& work : preparations) work();
    };
    After(load, prepare, &SceneLoader::MarkReady);
}

void SceneLoader::MarkReady(const LoadPtr& load) {
    load->progress.progress = 0.9f;
    load->ready = true;
}

void SceneLoader::Open(Load& load) {
    // Marked done before any callback runs, so that a single-mode request made while the scene
    // opens cannot abandon it.
    load.progress = {.progress = 1, .done = true};
    // Comes before OpenScene, so the scene has its build index when its components are created.
    if (load.yaml) Remember(load);
    Run::Get<World>().OpenScene(*load.scene, load.mode == LoadMode::Single);
    Run::Get<AssetCache>().DropUnused();
    loaded.Raise(load.name, load.mode);
}

// A new name joins the list, and a name given before gets the newer YAML. A name from the
// project's own list is not stored: the given text opens this once, and a later request by name
// reads the content folders again.
void SceneLoader::Remember(const Load& load) {
    if (std::ranges::count(buildList_, load.name) == 0) {
        buildList_.push_back(load.name);
    } else if (!given_.contains(load.name)) {
        return;  // nothing from outside takes the place of one of the game's own scenes
    }
    given_[load.name] = *load.yaml;
}

void SceneLoader::Abandon(Load& load) {
    if (load.progress.done) return;
    load.progress.done = load.progress.failed = true;
    if (load.scene) Run::Get<World>().RemoveScene(*load.scene);
}

}  // namespace quarry
