/*
 * Loads assets and shares them for the length of a run. `Assets::Load` sends a scalar to `Named`,
 * which looks it up by type and name, and any other node to `InPlace`, which goes by type and node
 * identity. Both work the bases in before the asset reads its fields.
 */
#include "engine/content/AssetCache.h"

#include <fmt/core.h>

#include "engine/content/ContentFolders.h"
#include "engine/content/SceneBuilder.h"

namespace quarry {

namespace {

/// The description with its chain of bases worked in.
Node WithBases(std::string_view folder, const Node& description, int depth = 0) {
    constexpr int kLongestChain = 32;
    if (!description.IsMap() || !description["base"]) return description;

    const Node& base = description["base"];
    // `depth` counts the bases already followed: 32 are allowed, and a longer chain is taken for a
    // circle.
    if (depth == kLongestChain) base.Fail(fmt::format("\"{}\" is based on itself", base.Text()));

    std::vector<Node::Entry> own = description.Entries();
    // `base` has been followed by now, so it is left out of the entries laid over the base.
    std::erase_if(own, [](const Node::Entry& entry) { return entry.key.Text() == "base"; });
    return Merge(WithBases(folder, Run::Get<ContentFolders>().Require(folder, base), depth + 1),
                 Node::Map(std::move(own), description));
}

}  // namespace

void Asset::Load(const Node& node) {
    // The cast gives the address of the whole object, which is what the class found through
    // `typeid(*this)` describes; `this` may point to a part inside it.
    ClassOf(typeid(*this)).Load(dynamic_cast<void*>(this), node, SceneBuilder::DetachedLinker());
}

AssetPtr<Asset> AssetCache::Named(const AssetKind& kind, const Node& name) {
    const std::pair<std::type_index, std::string> key{kind.type, name.Text()};
    if (const auto known = named_.find(key); known != named_.end()) return known->second;

    const Node description = WithBases(kind.folder, Run::Get<ContentFolders>().Require(kind.folder, name));
    AssetPtr<Asset> asset = named_[key] = kind.make();  // before its fields, which may lead back to it
    asset->name = name.Text();
    try {
        asset->Load(description);
    } catch (...) {
        // Otherwise the next request for this name would be handed the half-filled asset.
        named_.erase(key);
        throw;
    }
    return asset;
}

AssetPtr<Asset> AssetCache::InPlace(const AssetKind& kind, const Node& description) {
    const std::pair<std::type_index, const void*> key{kind.type, description.Identity()};
    if (const auto known = unnamed_.find(key); known != unnamed_.end()) return known->second.asset;

    AssetPtr<Asset> asset = kind.make();
    asset->Load(WithBases(kind.folder, description));
    // Stored only after loading, so a throw leaves no entry behind. The identity is an
    // address-like key, valid while the node is held.
    unnamed_[key] = {description, asset};
    return asset;
}

void AssetCache::DropUnused() {
    // A count of 1 is the cache's own reference.
    std::erase_if(unnamed_, [](const auto& entry) { return entry.second.asset.use_count() == 1; });
}

AssetPtr<Asset> Assets::Load(const AssetKind& kind, const Node& source) {
    if (!source) return nullptr;
    AssetCache& cache = Run::Get<AssetCache>();
    return source.IsScalar() ? cache.Named(kind, source) : cache.InPlace(kind, source);
}

AssetPtr<Asset> Assets::Load(const AssetKind& kind, std::string_view name) {
    return Load(kind, Node::Scalar(std::string(name)));
}

bool Assets::Exists(const AssetKind& kind, std::string_view name) {
    return bool(Run::Get<ContentFolders>().Find(kind.folder, name));
}

}  // namespace quarry
