#pragma once

#include <functional>

namespace quarry {

/// The run's pool of worker threads, for work that computes. Work that waits on a peer needs a thread of its own.
namespace Workers {

/// Does `work` on a worker, then `finish` on the main thread at the start of a later frame; in lockstep that is
/// always the next frame, in order of submission. `work` must own all that it touches and use no handle.
/// Returns false, and does neither, when the pool has too much to do already.
bool TrySubmit(std::function<void()> work, std::function<void()> finish = {});

/// The same, but never refuses.
void Submit(std::function<void()> work, std::function<void()> finish = {});

}  // namespace Workers

}  // namespace quarry
