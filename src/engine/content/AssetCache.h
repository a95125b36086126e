#pragma once

#include <map>
#include <typeindex>

#include "engine/content/Asset.h"
#include "engine/content/Node.h"
#include "engine/scene/Run.h"

namespace quarry {

/// The assets that a run has loaded.
class AssetCache final : public System {
public:
    AssetPtr<Asset> Named(const AssetKind& kind, const Node& name);
    /// Everything based on one template shares the assets that the template writes in place.
    AssetPtr<Asset> InPlace(const AssetKind& kind, const Node& description);

    /// Forgets the assets written in place that nothing uses any more.
    void DropUnused();

private:
    struct Unnamed {
        /// Held so that no other node can get its identity.
        Node description;
        AssetPtr<Asset> asset;
    };

    std::map<std::pair<std::type_index, std::string>, AssetPtr<Asset>> named_;
    std::map<std::pair<std::type_index, const void*>, Unnamed> unnamed_;
};

}  // namespace quarry
