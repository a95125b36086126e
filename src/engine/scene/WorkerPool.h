#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/scene/Run.h"
#include "engine/scene/Workers.h"

namespace quarry {

/// The threads behind `Workers`.
class WorkerPool final : public System {
public:
    /// Waits for the work in hand, and drops the rest.
    ~WorkerPool() override;

    std::size_t Unfinished() const { return submitted_.size(); }
    void Submit(std::function<void()> work, std::function<void()> finish);

    /// On the main thread: finishes the jobs that are done.
    void Deliver();

private:
    struct Job {
        std::function<void()> work;
        std::function<void()> finish;
        bool done = false;
    };

    void Serve();
    std::vector<std::unique_ptr<Job>> TakeDone();

    std::vector<std::unique_ptr<Job>> submitted_;
    std::vector<std::thread> threads_;

    /// Guards the queue, the closing flag and each job's `done`.
    std::mutex lock_;
    std::condition_variable workWaiting_;
    std::condition_variable workDone_;
    std::deque<Job*> queue_;
    bool closing_ = false;
};

}  // namespace quarry
