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

    Delivery List(std::string label, Completion completed = {});
    Delivery Download(std::string label, Completion completed = {});
    /// Replaces the open scenes, after downloading the location's bundle if the cache lacks it.
    Delivery LoadScene(Location location, Completion completed = {});

private:
    struct Job;
    using JobPtr = std::shared_ptr<Job>;

    Delivery Begin(const JobPtr& job, Routine work, Completion completed);
    static Routine Finish(JobPtr job, Routine work, Completion completed);

    /// Each throws when it fails.
    Routine FetchCatalogue(JobPtr job);
    static Routine ReadCatalogueInBackground(JobPtr job, std::string yaml);
    Routine FetchBundle(JobPtr job);
    Routine StageBundle(JobPtr job, std::string staging);
    Routine OpenScene(JobPtr job, Location location);
};

}  // namespace quarry
