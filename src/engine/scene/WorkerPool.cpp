/*
 * Runs submitted work on a few threads and hands finished jobs back to the caller's thread.
 * `Submit` keeps ownership in `submitted_` and queues a bare pointer, `Serve` runs the work and
 * marks the job done, and `Deliver` calls `finish`. `submitted_` and `threads_` are used without
 * the lock in `Submit`, so submitting and delivering belong on one thread.
 */
#include "engine/scene/WorkerPool.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"

namespace quarry {

namespace {

constexpr std::size_t kMostUnfinished = 4096;

void Attempt(const std::function<void()>& action) {
    try {
        if (action) action();
    } catch (const std::exception& failure) {
        Log::Error("background work failed: {}", failure.what());
    }
}

}  // namespace

WorkerPool::~WorkerPool() {
    {
        const std::scoped_lock held(lock_);
        closing_ = true;
    }
    workWaiting_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void WorkerPool::Submit(std::function<void()> work, std::function<void()> finish) {
    static const std::size_t mostThreads = std::clamp(std::thread::hardware_concurrency() / 2, 2u, 4u);
    submitted_.push_back(std::make_unique<Job>(Job{std::move(work), std::move(finish)}));
    // Threads start on demand, while there are fewer of them than undelivered jobs.
    if (threads_.size() < std::min(submitted_.size(), mostThreads)) threads_.emplace_back([this] { Serve(); });

    const std::scoped_lock held(lock_);
    queue_.push_back(submitted_.back().get());
    workWaiting_.notify_one();
}

void WorkerPool::Serve() {
    std::unique_lock held(lock_);
    for (;;) {
        workWaiting_.wait(held, [&] { return closing_ || !queue_.empty(); });
        if (closing_) return;
        Job& job = *queue_.front();
        queue_.pop_front();

        // Others can go on queueing while the work runs. `job` stays valid, since `TakeDone` moves
        // out only jobs marked done.
        held.unlock();
        Attempt(job.work);
        held.lock();
        job.done = true;
        workDone_.notify_one();
    }
}

std::vector<std::unique_ptr<WorkerPool::Job>> WorkerPool::TakeDone() {
    const bool lockstep = Run::Current().Options().lockstep;
    std::vector<std::unique_ptr<Job>> done;
    std::unique_lock held(lock_);
    for (auto& job : submitted_) {
        // Waiting for the jobs one by one makes the result independent of how fast the threads
        // are.
        if (lockstep) workDone_.wait(held, [&] { return job->done; });
        if (job->done) done.push_back(std::move(job));
    }
    std::erase(submitted_, nullptr);
    return done;
}

void WorkerPool::Deliver() {
    // The lock is free again here, so a `finish` may submit more; that job waits for the next
    // call.
    for (const auto& job : TakeDone()) Attempt(job->finish);
}

bool Workers::TrySubmit(std::function<void()> work, std::function<void()> finish) {
    if (Run::Get<WorkerPool>().Unfinished() >= kMostUnfinished) return false;
    Submit(std::move(work), std::move(finish));
    return true;
}

void Workers::Submit(std::function<void()> work, std::function<void()> finish) {
    Run::Get<WorkerPool>().Submit(std::move(work), std::move(finish));
}

}  // namespace quarry
