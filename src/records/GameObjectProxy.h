#pragma once

#include "records/ComponentDetails.h"

namespace quarry {

class Transform;

/// One scene object as a record: its name, its template, and a slot for each of its components, in their order.
/// Its children are not recorded; they come from the template.
class GameObjectProxy {
public:
    std::string name = "uninitialized";
    std::shared_ptr<PrefabDetails> prefabDetails = std::make_shared<PrefabDetails>();
    std::vector<ComponentDetails> components;

    GameObjectProxy() = default;
    explicit GameObjectProxy(const Object& gameObject);
    explicit GameObjectProxy(const std::vector<std::shared_ptr<ComponentProxy>>& desiredComponents);

    std::vector<std::string> GetComponentNames() const;
    AssetReferences GetAllAssetReferences() const;
    std::string ToString() const;

    /// By name and slots; the template takes no part. `verbose` logs how the two compare.
    bool Equals(const GameObjectProxy* other, bool verbose) const;
    bool operator==(const GameObjectProxy& other) const { return Equals(&other, false); }
    /// By identity: equal records may differ in it.
    std::size_t GetHashCode() const { return std::hash<const void*>()(this); }

    /// The object must have just the components that the slots name, in their order; warns when it does not.
    bool CanPasteOntoGameObject(const Object& target) const;
    /// Changes nothing on an object that it cannot be pasted onto.
    void PasteProxyObjectsIntoComponents(Object& gameObject) const;

    /// Puts a copy of its template, with its values, under `parent`, converting an older record first. When that
    /// fails it returns false, and leaves an empty object that is named after the reason.
    bool PlaceInScene(const Handle<Transform>& parent) const;

private:
    std::string ComparisonWith(const GameObjectProxy& other) const;
    void PlaceCopyOf(const Handle<Object>& prefab, const Handle<Transform>& parent) const;
};

}  // namespace quarry
