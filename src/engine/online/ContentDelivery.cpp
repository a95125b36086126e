/*
 * Runs each request as a routine around one shared `Job`, which the caller sees only as read-only
 * progress. The public calls choose the work, and `Begin` wraps it in `Finish`, where a thrown
 * `std::runtime_error` becomes the job's `error`. A catalogue must be read into the job before its
 * files are fetched, since staging walks the job's `result` and stores its `catalogue` text. The
 * files gather in a staging folder, which then takes the place of the label's cache folder. A
 * scene is opened from the cache, not straight from the server's reply.
 */
#include "engine/online/ContentDelivery.h"

#include <set>

#include "engine/base/RunStatic.h"
#include "engine/base/Text.h"
#include "engine/online/Web.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/Workers.h"
#include "engine/storage/DataFiles.h"

namespace quarry {
namespace {

/// The cache, with a folder for each label.
constexpr std::string_view kCache = "delivered";

std::string CachedFolder(std::string_view label) {
    return fmt::format("{}/{}", kCache, label);
}

/// Each label keeps the catalogue that its cached files came with.
std::string CachedCatalogue(std::string_view label) {
    return CachedFolder(label) + "/catalogue.yaml";
}

// `folder` is a label's cache folder or a staging folder: both have this layout, so that one can
// replace the other. The files sit below `files`, where one called catalogue.yaml cannot overwrite
// the catalogue itself.
std::string CachedFile(std::string_view folder, const Location& location) {
    return fmt::format("{}/files/{}", folder, location.file);
}

/// None when the file is missing, damaged or of another version.
std::optional<std::string> ReadCached(const Location& location) {
    std::optional<std::string> bytes = DataFiles::Read(CachedFile(CachedFolder(location.label), location));
    return bytes && location.Matches(*bytes) ? bytes : std::nullopt;
}

void Store(const std::string& name, const std::string& bytes) {
    if (!DataFiles::Write(name, bytes)) throw std::runtime_error(fmt::format("{} cannot be written", name));
}

// The result refers into `reply`, which must therefore outlive its use.
const std::string& Checked(const WebReply& reply, const Location& location) {
    if (!reply.Succeeded()) throw std::runtime_error(fmt::format("{}: {}", location.file, reply.error));
    if (!location.Matches(reply.body)) throw std::runtime_error(fmt::format("{}: wrong checksum", location.file));
    return reply.body;
}

/// An update gathers its bundle here, apart from the cache, which it replaces only once the bundle is whole.
constexpr std::string_view kStaging = "delivered/.staging";
RunStatic<bool> stagingCleared;
RunStatic<int> updatesStaged;

// `std::exchange` hands back the old flag, so only the first update of a run clears the staging
// area; a later clearing would delete the folders of updates still under way. The counter keeps
// two updates of one label apart, as in `delivered/.staging/forest-1` and
// `delivered/.staging/forest-2`.
std::string NewStagingFolder(std::string_view label) {
    // A file in the cache's place would make every update fail, and holds nothing that the game wrote.
    if (DataFiles::IsFile(kCache)) DataFiles::Remove(kCache);
    // What an update left behind when the game stopped during it.
    if (!std::exchange(*stagingCleared, true)) DataFiles::Remove(kStaging);
    return fmt::format("{}/{}-{}", kStaging, label, ++*updatesStaged);
}

/// A catalogue is parsed on a worker, since a large one would hold up the frames.
struct CatalogueReading {
    bool done = false;
    std::vector<Location> locations;
    std::string error;
};

// Both callbacks share ownership of `reading`, so the worker has somewhere to write even if the
// waiting routine is gone. A failure travels as text in `error`, and the routine throws it again.
// `done` is set by the second callback, and the other fields are not to be read before it.
std::shared_ptr<const CatalogueReading> ReadInBackground(std::shared_ptr<const std::string> yaml, std::string label) {
    const auto reading = std::make_shared<CatalogueReading>();
    const auto read = [reading, yaml, label = std::move(label)] {
        try {
            reading->locations = ReadCatalogue(*yaml, label);
        } catch (const std::exception& failure) {
            reading->error = failure.what();
        }
    };
    Workers::Submit(read, [reading] { reading->done = true; });
    return reading;
}

}  // namespace

struct ContentDelivery::Job : DeliveryProgress {
    Job(std::string wanted, float seconds) : label(std::move(wanted)), deadline(Time::Real() + seconds) {}

    std::string label;
    /// The text that `result` was read from.
    std::string catalogue;
    /// In `Time::Real`.
    float deadline;
    /// The server's latest answer.
    WebRequest reply;
    bool fetching = true;
    bool callingOff = false;
};

REFLECT(ContentDelivery, CONFIGURED(server, updateSeconds));

Delivery ContentDelivery::List(std::string label, Completion completed) {
    const auto job = std::make_shared<Job>(std::move(label), updateSeconds);
    return Begin(job, FetchCatalogue(job), std::move(completed));
}

Delivery ContentDelivery::ListCached(std::string label, Completion completed) {
    const auto job = std::make_shared<Job>(std::move(label), updateSeconds);
    return Begin(job, ReadCachedCatalogue(job), std::move(completed));
}

Delivery ContentDelivery::Download(std::string label, Completion completed) {
    const auto job = std::make_shared<Job>(std::move(label), updateSeconds);
    return Begin(job, FetchBundle(job), std::move(completed));
}

Delivery ContentDelivery::LoadScene(Location location, Completion completed) {
    // The label is copied here, before `location` is moved into the routine.
    const auto job = std::make_shared<Job>(location.label, updateSeconds);
    return Begin(job, OpenScene(job, std::move(location)), std::move(completed));
}

bool ContentDelivery::Cancel(const Delivery& request) {
    // The job may have ended and still be listed, since only `Begin` drops the ended ones; hence
    // the test of `done` as well.
    const auto job = std::ranges::find(running_, request, [](const JobPtr& running) { return Delivery(running); });
    if (job == running_.end() || (*job)->done || !(*job)->fetching) return false;
    (*job)->callingOff = true;
    return true;
}

Delivery ContentDelivery::Begin(const JobPtr& job, Routine work, Completion completed) {
    std::erase_if(running_, [](const JobPtr& running) { return running->done; });
    running_.push_back(job);
    Start(Finish(job, std::move(work), std::move(completed)));
    return job;
}

// The parameters are taken by value because they live on in the routine after `Begin` has
// returned. `done` is set before the callback runs, so the callback sees the final state.
Routine ContentDelivery::Finish(JobPtr job, Routine work, Completion completed) {
    try {
        co_await work;
        job->percentComplete = 1;
    } catch (const std::runtime_error& failure) {
        job->error = failure.what();
    }
    job->done = true;
    completed(*job);
}

Routine ContentDelivery::Ask(JobPtr job, std::string file, std::size_t bytes) {
    job->reply = Web::Get(fmt::format("{}/{}", server, file), {.bytes = bytes});
    const auto ended = [&job] { return job->reply->done || job->callingOff || Time::Real() >= job->deadline; };
    co_await WaitUntil(ended);
    // An answer that has arrived counts, even if the deadline passed in the same frame.
    if (job->reply->done) co_return;

    Web::Cancel(job->reply);
    if (job->callingOff) {
        job->cancelled = true;
        throw std::runtime_error("The update was called off");
    }
    const std::string late = fmt::format("the update took longer than {} s", RealText(updateSeconds));
    // Lateness becomes a failed reply instead of an exception, so that `FetchCatalogue` can still
    // turn to the cache; for a file of the bundle, `Checked` throws it. Calling off throws above,
    // and so bypasses the cache.
    job->reply = std::make_shared<const WebReply>(WebReply{.done = true, .error = late});
}

Routine ContentDelivery::FetchCatalogue(JobPtr job) {
    co_await Ask(job, "catalogue.yaml", WebLimits{}.bytes);

    // Kept so that, when the cache cannot help either, the request reports what went wrong with
    // the server's catalogue and not that the cache was empty.
    std::string failure = "catalogue.yaml: " + job->reply->error;
    if (job->reply->Succeeded()) {
        try {
            co_await ReadCatalogueInBackground(job, job->reply->body);
            co_return;
        } catch (const std::runtime_error& refused) {
            failure = refused.what();
        }
    }
    try {
        co_await ReadCachedCatalogue(job);
    } catch (const std::runtime_error&) {
        throw std::runtime_error(failure);
    }
}

Routine ContentDelivery::ReadCachedCatalogue(JobPtr job) {
    const std::optional<std::string> cached = DataFiles::Read(CachedCatalogue(job->label));
    if (!cached) throw std::runtime_error(fmt::format("{} has not been stored", job->label));
    co_await ReadCatalogueInBackground(job, *cached);
}

Routine ContentDelivery::ReadCatalogueInBackground(JobPtr job, std::string yaml) {
    const auto text = std::make_shared<const std::string>(std::move(yaml));
    const auto reading = ReadInBackground(text, job->label);
    const auto read = [&reading] { return reading->done; };
    co_await WaitUntil(read);

    if (!reading->error.empty()) throw std::runtime_error(reading->error);
    // Both are set together and only after a successful reading, so the stored text is the one
    // that the locations came from. A refused catalogue leaves them untouched for the cached one.
    job->result = reading->locations;
    job->catalogue = *text;
}

Routine ContentDelivery::FetchBundle(JobPtr job) {
    co_await FetchCatalogue(job);

    const std::string staging = NewStagingFolder(job->label);
    // The staging folder is removed on either way out, also when the bundle turned out to need no
    // storing.
    try {
        co_await StageBundle(job, staging);
    } catch (...) {
        DataFiles::Remove(staging);
        throw;
    }
    DataFiles::Remove(staging);
}

Routine ContentDelivery::StageBundle(JobPtr job, std::string staging) {
    // A file named twice is fetched once. Each that arrives goes to disk at once, so that one at most is in memory.
    std::set<std::string> seen;
    // These point into `job->result`, which must not change until the last loop has ended.
    std::vector<const Location*> kept;
    bool fetched = false;
    for (const Location& location : job->result) {
        const bool first = seen.insert(location.file).second;
        if (first && ReadCached(location)) {
            kept.push_back(&location);
        } else if (first) {
            co_await Ask(job, location.file, location.size);
            Store(CachedFile(staging, location), Checked(*job->reply, location));
            fetched = true;
        }
        // A repeated file counts here too. With three locations each adds a quarter, so the bundle
        // ends at 0.75 and `Finish` sets the 1.
        job->percentComplete += 1.f / static_cast<float>(job->result.size() + 1);
    }
    // Having fetched nothing is not enough to stop here: a catalogue that drops a file or changes
    // a key still needs the folder rebuilt.
    if (!fetched && DataFiles::Read(CachedCatalogue(job->label)) == job->catalogue) co_return;

    for (const Location* location : kept) {
        // The bytes were dropped after the first check, and the file may have changed while others
        // were being fetched, so it is read and checked again.
        const std::optional<std::string> bytes = ReadCached(*location);
        if (!bytes) throw std::runtime_error(fmt::format("{} changed during the update", location->file));
        Store(CachedFile(staging, *location), *bytes);
    }
    Store(fmt::format("{}/catalogue.yaml", staging), job->catalogue);
    if (!DataFiles::ReplaceFolder(CachedFolder(job->label), staging)) {
        throw std::runtime_error(fmt::format("{} cannot be stored", job->label));
    }
}

Routine ContentDelivery::OpenScene(JobPtr job, Location location) {
    if (!ReadCached(location)) co_await FetchBundle(job);
    const std::optional<std::string> yaml = ReadCached(location);
    // The check goes by the caller's location, so it can fail after a successful download, when
    // the new catalogue lacks the file or gives it another checksum.
    if (!yaml) throw std::runtime_error(fmt::format("{} is no longer offered", location.file));

    job->fetching = false;
    // Loading fills what the download left over: from 0.75, a half-loaded scene shows 0.875. A
    // scene that was cached starts from 0.
    const float fetchedShare = job->percentComplete;
    const SceneLoad load = Scenes::LoadTextInBackground(location.SceneName(), *yaml);
    while (!load->done) {
        job->percentComplete = Lerp(fetchedShare, 1.f, load->progress);
        co_await NextFrame();
    }
    if (load->failed) throw std::runtime_error(fmt::format("{} cannot be opened", location.file));
}

}  // namespace quarry
