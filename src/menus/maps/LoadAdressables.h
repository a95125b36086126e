#pragma once

#include <optional>

#include "engine/online/ContentDelivery.h"
#include "engine/scene/Behaviour.h"

namespace quarry {

class Image;
class Text;
class UILoading;

/// Lasts the whole run. It fetches the extra levels of the second and third maps once the player is near them, and
/// opens one on request behind the loading popup.
class LoadAdressables : public Behaviour {
public:
    /// Absent until its label has been listed.
    using LocationList = std::optional<std::vector<Location>>;

    static constexpr int kSecondMapBundle = 0;
    static constexpr int kThirdMapBundle = 1;

    /// The labels of the second map's levels, and of the third's.
    std::string assetName;
    std::string assetNameA;
    /// Fetched first when there is no progress bar.
    std::string assetNameDependencies;
    /// Real seconds from launch to the first request.
    float justWait = 20;

    bool isUsingProgressB = false;
    /// With the progress bar: download before listing.
    bool isPreloadingDependencies = false;
    /// Only list wherever it would download; a bundle is then fetched when one of its levels is opened.
    bool isLoadingDependencies = false;

    /// It shows in the menu only.
    Handle<Image> bundleLoadingBar;
    /// Shows `logText`.
    bool debugLog = false;
    Handle<Text> logText;

    /// The shell's loading popup.
    Handle<UILoading> UILoaderWindow;
    std::string currentAssetName;
    LocationList assetList;
    LocationList assetListA;
    /// What the last level was picked from.
    LocationList currentAssetList;

    static Handle<LoadAdressables> Instance() { return instance_; }

    /// Fetches and lists the current label.
    void Initialize();
    /// The same for a map's label; any other number keeps the current one.
    void InitializeBundle(int bundle);
    /// By the level's number in the game, from 7 to 18.
    void LoadDLCLevel(int index);

private:
    enum class Phase { Preload, Listing };

    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;

    Routine JustWaitAFewSeconds();
    void InitializeIfReached();

    /// A request carries its own label, since both maps' may be under way at once.
    Delivery Fetch(const std::string& label, ContentDelivery::Completion completed);
    void ListWithProgress(const std::string& label);
    /// So that a level that has been stored can be started before the server has answered.
    void ListCachedIfUnlisted(const std::string& label);
    LocationList& ListOf(const std::string& label);
    Routine ShowProgress(Delivery operation, Phase phase);
    void OnPreloadComplete(const std::string& label, const DeliveryProgress& download);
    void OnListComplete(const std::string& label, const DeliveryProgress& listing);
    void OnDependenciesReady(const DeliveryProgress& download);
    void OnLocationsReady(const DeliveryProgress& listing);
    Routine AnnounceLoading();
    void ReportLocations();
    void Trace(const std::string& line);

    void FindLoadingPopup();
    void OpenLoadingPopup();
    void ChooseListOfMap();
    const Location* FindLevel(int index) const;
    Routine ShowSceneProgress(Delivery operation);
    void OnSceneDone(const DeliveryProgress& load);
    void ReturnToMap();
    void GiveUp(std::string_view reason);

    static inline Handle<LoadAdressables> instance_;

    Handle<ContentDelivery> delivery_;
};

}  // namespace quarry
