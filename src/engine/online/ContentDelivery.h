#pragma once

#include <memory>

#include "engine/online/Catalogue.h"
#include "engine/scene/Behaviour.h"

namespace quarry {

/// How far a request for delivered content has come.
struct DeliveryProgress {
    bool done = false;
    /// From 0 to 1; it is 1 only once the request has succeeded.
    float percentComplete = 0;
    /// Why it failed; empty when it did not.
    std::string error;
    /// The locations of the label that was listed or downloaded.
    std::vector<Location> result;
    /// It was called off before it ended, and failed.
    bool cancelled = false;

    bool Succeeded() const { return done && error.empty(); }
};

using Delivery = std::shared_ptr<const DeliveryProgress>;

/// Fetches labelled bundles of scenes from a server. A bundle enters the cache in the data folder in one step, once
/// all of its files have passed their checks and been stored, and the cache answers whenever the server has no
/// catalogue to give.
/// Its object must outlast scene loads. No request ends in the frame that made it.
class ContentDelivery : public Behaviour {
public:
    using Completion = Callback<const DeliveryProgress&>;

    /// The address of the folder that holds catalogue.yaml, without a slash at the end.
    std::string server;
    /// Real seconds that one request may spend asking the server, over all of its files. Past them it fails, and
    /// the cache stays as it was.
    float updateSeconds = 120;

    Delivery List(std::string label, Completion completed = {});
    /// What the cache holds of a label, without asking the server; it fails when the cache holds none.
    Delivery ListCached(std::string label, Completion completed = {});
    Delivery Download(std::string label, Completion completed = {});
    /// Replaces the open scenes, after downloading the location's bundle if the cache lacks it.
    Delivery LoadScene(Location location, Completion completed = {});

    /// Calls off a request that is still asking the server: it fails with `cancelled` set, and the cache stays as it
    /// was. False for one that has ended, or that has begun to open its scene.
    bool Cancel(const Delivery& request);

private:
    struct Job;
    using JobPtr = std::shared_ptr<Job>;

    Delivery Begin(const JobPtr& job, Routine work, Completion completed);
    static Routine Finish(JobPtr job, Routine work, Completion completed);

    /// Leaves the answer in the job's `reply`, as a failure when the deadline passes first; throws when called off.
    Routine Ask(JobPtr job, std::string file, std::size_t bytes);
    /// Each throws when it fails.
    Routine FetchCatalogue(JobPtr job);
    static Routine ReadCachedCatalogue(JobPtr job);
    static Routine ReadCatalogueInBackground(JobPtr job, std::string yaml);
    Routine FetchBundle(JobPtr job);
    Routine StageBundle(JobPtr job, std::string staging);
    Routine OpenScene(JobPtr job, Location location);

    /// Those that may still be called off.
    std::vector<JobPtr> running_;
};

}  // namespace quarry
