#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace quarry {

class Node;

/// Shared data that content refers to by name: a picture, a sound, a weapon's prices. A class of asset names its
/// folder, and is filled from its `REFLECT` unless it reads its own format:
///
///     struct Picture : Asset {
///         static constexpr std::string_view kFolder = "pictures";
///         void Load(const Node& node) override;
///     };
///
/// A field of type `AssetPtr<Picture>` then takes a name, or the asset written in place. `base:` works in both.
class Asset {
public:
    virtual ~Asset() = default;

    /// Below its folder, without the extension; empty for one that was written in place or made by code.
    std::string name;

    /// Throws a `ContentError`.
    virtual void Load(const Node& node);
};

template <class T>
using AssetPtr = std::shared_ptr<T>;

/// What the loader needs to know of a class of asset.
struct AssetKind {
    const std::type_info& type;
    std::string_view folder;
    AssetPtr<Asset> (*make)();

    template <class T>
    static AssetKind Of() {
        return {typeid(T), T::kFolder, [] { return AssetPtr<Asset>(new T()); }};
    }
};

/// Each asset is loaded once in a run, on the main thread.
namespace Assets {

/// `source` is a name or the asset itself; an absent one gives none. Throws a `ContentError`.
AssetPtr<Asset> Load(const AssetKind& kind, const Node& source);
AssetPtr<Asset> Load(const AssetKind& kind, std::string_view name);
bool Exists(const AssetKind& kind, std::string_view name);

template <class T>
AssetPtr<T> Load(const Node& source) {
    return std::static_pointer_cast<T>(Load(AssetKind::Of<T>(), source));
}
template <class T>
AssetPtr<T> Load(std::string_view name) {
    return std::static_pointer_cast<T>(Load(AssetKind::Of<T>(), name));
}
/// None when there is no such asset; a broken one still throws.
template <class T>
AssetPtr<T> Find(std::string_view name) {
    return Exists(AssetKind::Of<T>(), name) ? Load<T>(name) : nullptr;
}

}  // namespace Assets

}  // namespace quarry
