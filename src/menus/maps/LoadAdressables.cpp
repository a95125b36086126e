/*
 * Fetches and lists the levels delivered outside the game, and loads their scenes on demand.
 * Preparation begins after a short wait and on each arrival at a level select scene, once the gate
 * level is unlocked; its listings end up in `assetList` and `assetListA`. `LoadDLCLevel` later
 * picks one of those lists, finds the level in it and starts the load. Work runs through
 * `delivery_`, whose completions carry the results, while the routines beside them merely poll the
 * progress for the bars.
 */
#include "menus/maps/LoadAdressables.h"

#include <algorithm>

#include "core/SceneManagement.h"
#include "core/SingletonBehaviour.h"
#include "core/StoredKeys.h"
#include "core/UILoading.h"
#include "core/UIManager.h"
#include "engine/base/Text.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Run.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menus/maps/MapLevels.h"
#include "menus/maps/NewLevelSelectManager.h"
#include "services/OnlineSettings.h"

namespace quarry {
namespace {

/// Nothing is fetched for a player who has not come this far.
constexpr int kGateLevel = 4;
constexpr float kPollSeconds = 0.1f;
constexpr Color kGray{0.5f, 0.5f, 0.5f, 1};

bool SceneNameHas(std::string_view part) {
    return Contains(SceneManagement::Name(), part);
}

int StoredGate() {
    return Preferences::GetInt(StoredKey::LevelUnlocked(kGateLevel));
}

}  // namespace

REFLECT(LoadAdressables,
        CONFIGURED(assetName, assetNameA, assetNameDependencies, justWait, isUsingProgressB, isPreloadingDependencies,
                   isLoadingDependencies, bundleLoadingBar, debugLog, logText),
        STATE(currentAssetName), OPERATIONS(Initialize, InitializeBundle, LoadDLCLevel));

void LoadAdressables::OnCreate() {
    // A second instance stops here, before it adds a delivery, a listener or a routine of its own.
    if (!KeepFirst(instance_, *this)) return;

    currentAssetName = assetName;
    delivery_ = object().Add<ContentDelivery>();
    delivery_->server = OnlineSettings::Instance().contentServer;
    Scenes::Loaded().Listen(this, [this](const std::string&, LoadMode) {
        if (SceneNameHas(SceneName::kLevelSelect)) InitializeIfReached();
    });
    Start("JustWaitAFewSeconds", JustWaitAFewSeconds());
}

void LoadAdressables::OnStart() {
    FindLoadingPopup();
    if (!debugLog) logText->object().SetActive(false);
}

void LoadAdressables::OnLateFrame() {
    Object& bar = bundleLoadingBar->object();
    // Checked every frame, because a fetch may switch the bar on again after the menu has been
    // left.
    if (bar.ActiveSelf() && !SceneNameHas(SceneName::kMenu)) bar.SetActive(false);
}

Routine LoadAdressables::JustWaitAFewSeconds() {
    // Real seconds, so a paused or slowed game does not stretch the wait.
    co_await WaitForRealSeconds(justWait);
    Log::Info("LevelUnlcked 4: {}", StoredGate());
    InitializeIfReached();
}

void LoadAdressables::InitializeIfReached() {
    if (StoredGate() != 1) return Log::Info("DLC not initialized because level 4 is not unlocked");
    InitializeBundle(kSecondMapBundle);
}

void LoadAdressables::Initialize() {
    Log::Info("<color=blue><b>Load Adressable Started</b></color>");
    Trace(fmt::format("Streaming Assets Path: {}", Run::Current().Options().contentFolders.back()));
    constexpr int kCurrentBundle = -1;
    // `InitializeBundle` changes the asset name for the second and third map only, so the current
    // one is kept.
    InitializeBundle(kCurrentBundle);
}

void LoadAdressables::InitializeBundle(int bundle) {
    if (bundle == kSecondMapBundle) currentAssetName = assetName;
    if (bundle == kThirdMapBundle) currentAssetName = assetNameA;
    // A copy, because the completions run later, when `currentAssetName` may already name another
    // bundle.
    const std::string label = currentAssetName;
    // Asked for before the fetch, so that levels known from the cache can be listed even if the
    // fetch fails.
    ListCachedIfUnlisted(isUsingProgressB ? label : assetName);

    if (!isUsingProgressB) {
        // This route leads through `OnDependenciesReady` to `OnLocationsReady` and shows no bar.
        // The other two end in `OnListComplete`, the preload by way of `OnPreloadComplete`.
        Fetch(assetNameDependencies, {this, &LoadAdressables::OnDependenciesReady});
    } else if (isPreloadingDependencies) {
        const auto completed = [this, label](const DeliveryProgress& download) { OnPreloadComplete(label, download); };
        Start(ShowProgress(Fetch(label, {this, completed}), Phase::Preload));
    } else {
        ListWithProgress(label);
    }
}

Delivery LoadAdressables::Fetch(const std::string& label, ContentDelivery::Completion completed) {
    // With `isLoadingDependencies` set, the label is listed and not downloaded. Both calls report
    // to the same completion.
    return isLoadingDependencies ? delivery_->List(label, completed) : delivery_->Download(label, completed);
}

void LoadAdressables::ListWithProgress(const std::string& label) {
    const auto completed = [this, label](const DeliveryProgress& listing) { OnListComplete(label, listing); };
    Start(ShowProgress(delivery_->List(label, {this, completed}), Phase::Listing));
}

void LoadAdressables::ListCachedIfUnlisted(const std::string& label) {
    if (ListOf(label)) return;
    const auto listed = [this, label](const DeliveryProgress& listing) {
        // The list is tested again, because a full listing may have arrived since the request; the
        // cached one must not replace it.
        if (listing.Succeeded() && !ListOf(label)) ListOf(label) = listing.result;
    };
    delivery_->ListCached(label, {this, listed});
}

LoadAdressables::LocationList& LoadAdressables::ListOf(const std::string& label) {
    // Any label other than `assetName` shares the second list.
    return label == assetName ? assetList : assetListA;
}

Routine LoadAdressables::ShowProgress(Delivery operation, Phase phase) {
    const bool preloading = phase == Phase::Preload;
    bundleLoadingBar->object().SetActive(true);
    while (!operation->done) {
        bundleLoadingBar->fillAmount = operation->percentComplete;
        bundleLoadingBar->color = preloading ? kGreen : kBlue;
        Log::Info("{} {}", preloading ? "Preloading DLC Dependencies" : "Loading DLC bundle",
                  RealText(operation->percentComplete));
        // Leaves the loop at full progress even if the operation is not done, which the check
        // below tells apart.
        if (operation->percentComplete == 1) break;
        co_await WaitForSeconds(kPollSeconds);
    }
    // Full and still not done: the delivery is stuck at its end.
    if (!operation->done) {
        bundleLoadingBar->color = kRed;
        co_return;
    }
    // A listing's last look is left to `OnListComplete`, which hides the bar or turns it red.
    if (!preloading) co_return;
    Log::Info("Preload dependencies completed: {}", RealText(operation->percentComplete));
    bundleLoadingBar->fillAmount = operation->percentComplete;
}

void LoadAdressables::OnPreloadComplete(const std::string& label, const DeliveryProgress& download) {
    const bool succeeded = download.Succeeded();
    Log::Info("<color=blue>Preload assets is complete!!!!!</color> {}", succeeded ? "Succeeded" : "Failed");
    if (succeeded) {
        Log::Info("Preloaded Dependencies {}", label);
    } else {
        Log::Info("Preloaded Dependencies Fail, still downloading levels.... ");
    }
    // The listing follows even a failed preload. The colour is set after it has started, and
    // `ShowProgress` paints the bar blue again at its next poll if the listing still runs.
    ListWithProgress(label);
    bundleLoadingBar->color = succeeded ? kGray : kRed;
}

void LoadAdressables::OnListComplete(const std::string& label, const DeliveryProgress& listing) {
    if (!listing.Succeeded()) {
        // The bar stays visible in red, and a list from before, such as the cached one, stays in
        // use.
        bundleLoadingBar->color = kRed;
        return Log::Info("Error: {}", listing.error);
    }
    Log::Info("Done!!");
    bundleLoadingBar->object().SetActive(false);
    ListOf(label) = listing.result;
    ReportLocations();
}

void LoadAdressables::OnDependenciesReady(const DeliveryProgress& download) {
    Trace(fmt::format("Operation: {}", RealText(download.percentComplete)));
    // Goes on to the listing whatever the download ended in.
    delivery_->List(assetName, {this, &LoadAdressables::OnLocationsReady});
}

void LoadAdressables::OnLocationsReady(const DeliveryProgress& listing) {
    // A failed listing leaves the earlier list in place, and that is what gets reported.
    if (listing.Succeeded()) assetList = listing.result;
    ReportLocations();
    Start(AnnounceLoading());
}

Routine LoadAdressables::AnnounceLoading() {
    Trace("Waiting...");
    co_await WaitForSeconds(5);
    Trace("Loading...");
}

void LoadAdressables::ReportLocations() {
    // No list at all is reported as nothing, while an empty one is reported as 0 elements.
    if (!assetList) return;
    std::string found = assetList->empty() ? "" : "Levels found: ";
    for (const Location& location : *assetList) found += location.key + "\n";
    Trace(fmt::format("List elements {}, {}", assetList->size(), found));
}

void LoadAdressables::Trace(const std::string& line) {
    Log::Info("{}", line);
    // The log gets each line; the text on screen grows only in debug mode.
    if (debugLog) logText->text += line + "\n";
}

void LoadAdressables::FindLoadingPopup() {
    UILoaderWindow = FindFirst<UILoading>();
    // A popup found among the loaded objects comes first, and the shell's own is the fallback.
    if (const auto shell = UIManager::Instance(); shell && !UILoaderWindow) UILoaderWindow = shell->Loader();
}

void LoadAdressables::OpenLoadingPopup() {
    if (!UILoaderWindow) {
        Log::Info("Loading bar not found");
        // The popup may have appeared since the start, so it is looked for once more. If there is
        // still none, the load goes on without it, which is why later uses test the handle.
        FindLoadingPopup();
    }
    if (!UILoaderWindow) return;
    UILoaderWindow->object().SetActive(true);
    Log::Info("Open loading bar");
    UILoaderWindow->loadingBar->SetValue(0);
}

void LoadAdressables::LoadDLCLevel(int index) {
    Log::Info("Loading DLC Level: {}", index);
    OpenLoadingPopup();

    // Must come before `FindLevel`, which reads the chosen list without testing it.
    ChooseListOfMap();
    if (!currentAssetList) return GiveUp("<color=red>Levels not loaded in the DLC Bundle Asset List</color>");
    const Location* location = FindLevel(index);
    if (!location) return GiveUp("Level not found in the DLC Bundle");
    // The scene's name is what the game knows a level by: its number, its records, and whether it is a level at all.
    if (location->SceneName() != LevelScene(index) || index <= kLevelsPerMap) {
        // Levels up to `kLevelsPerMap` are refused too, since those are loaded by scene name and
        // not from a delivery.
        return GiveUp(fmt::format("{} does not hold the scene of {}", location->file, location->key));
    }

    Log::Info("Start Loading Operation...");
    // The completion decides how the load ends. The handle is also captured by value for the back
    // key, so it can still be cancelled after this method has returned.
    const Delivery load = delivery_->LoadScene(*location, {this, &LoadAdressables::OnSceneDone});
    // A slow server is no dead end: the back key calls the download off.
    if (UILoaderWindow) UILoaderWindow->OnBack({this, [this, load] { delivery_->Cancel(load); }});
    Start(ShowSceneProgress(load));
}

void LoadAdressables::ChooseListOfMap() {
    // In a scene that is neither of these maps, such as a level, the list chosen last stays in
    // force. If none was ever chosen, the caller gives up.
    if (SceneNameHas(SceneName::kLevelSelect1)) {
        Log::Info("Current DLC List: assetName");
        currentAssetList = assetList;
    } else if (SceneNameHas(SceneName::kLevelSelect2)) {
        Log::Info("Current DLC List: assetNameA");
        currentAssetList = assetListA;
    }
}

const Location* LoadAdressables::FindLevel(int index) const {
    const std::string key = fmt::format("LevelExt-{}", index);
    // Searches from the end, so the last of several entries with the same key wins. Index 12 looks
    // for "LevelExt-12". The returned pointer leads into `currentAssetList` and holds only as long
    // as that list does.
    const auto last = std::ranges::find(currentAssetList->rbegin(), currentAssetList->rend(), key, &Location::key);
    return last == currentAssetList->rend() ? nullptr : &*last;
}

Routine LoadAdressables::ShowSceneProgress(Delivery operation) {
    // What the load ends in, even a failure, arrives with its completion.
    while (!operation->done) {
        // The slider takes 0 to 100: a progress of 0.256 sets it to 25.6 and the label to "Loading
        // 25.6%".
        const float percent = operation->percentComplete * 100;
        if (UILoaderWindow) {
            UILoaderWindow->loadingBar->SetValue(percent);
            UILoaderWindow->loadingLabel->text = fmt::format("Loading {:.1f}%", percent);
        }
        Log::Info("Operation Exception:::: {}", operation->error);
        if (operation->percentComplete == 1) co_return;
        co_await WaitForSeconds(kPollSeconds);
    }
}

void LoadAdressables::OnSceneDone(const DeliveryProgress& load) {
    // Tested before success, so that calling the load off leads back to the map and not to the
    // error popup.
    if (load.cancelled) return ReturnToMap();
    if (!load.Succeeded()) {
        Log::Info("Operation Exception:::: {}", load.error);
        return GiveUp("Can't load scene");
    }
    Log::Info("Scene Loaded");
    if (UILoaderWindow) UILoaderWindow->object().SetActive(false);
}

void LoadAdressables::ReturnToMap() {
    Log::Info("Level download called off");
    if (UILoaderWindow) UILoaderWindow->object().SetActive(false);
    // From a level, where the back key leads under any load; from the map, the map afresh, as the error popup leaves
    // it, since the start has begun to leave it.
    SceneManagement::Load(SceneManagement::IsLevel() ? SceneName::kLevelSelect : SceneManagement::Name());
}

void LoadAdressables::GiveUp(std::string_view reason) {
    Log::Info("{}", reason);
    if (UILoaderWindow) UILoaderWindow->object().SetActive(false);
    // The error popup belongs to the map. Where there is no map manager, the reason appears in the
    // log only.
    if (const auto map = NewLevelSelectManager::Instance()) map->OpenErrorPopup();
    if (const auto shell = UIManager::Instance()) shell->m_GamePlayCanvas->SetActive(false);
}

}  // namespace quarry
