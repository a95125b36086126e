#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/device/Batch.h"

namespace quarry {

/// Merges draw list entries into batches. Poses, tints and tiling are worked into the vertices, so that only a
/// different picture or blend costs another draw call.
class Batcher {
public:
    /// `time` moves the pictures that flow.
    explicit Batcher(float time = 0) : time_(time) {}

    void Add(const DrawList::Entry& entry);

    /// One for each look.
    const std::vector<Batch>& Opaque() const { return opaque_; }
    /// In the order in which they were added.
    const std::vector<Batch>& Blended() const { return blended_; }

private:
    class Part;

    void AddPlain(const Part& part);
    void AddTiled(const Part& part);
    void AddTiledFace(const Part& part, std::span<const int> indexes);
    Batch& BatchFor(const Part& part, const Picture* picture);

    float time_;
    std::vector<Batch> opaque_;
    std::vector<Batch> blended_;
};

/// Whether an entry is opaque, and its vertices the same at any time.
bool CanBeKept(const DrawList::Entry& entry);

/// Equal for entries that give equal batches.
std::uint64_t Fingerprint(const DrawList::Entry& entry);

}  // namespace quarry
