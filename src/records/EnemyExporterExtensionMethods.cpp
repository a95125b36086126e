/*
 * Looks up component names, the renderer that stands for an object, and texts compared without
 * their spaces. Reading and setting the material both go through FindPrimaryRenderer, so they
 * agree on the renderer.
 */
#include "records/EnemyExporterExtensionMethods.h"

#include <cctype>

#include "engine/reflect/Type.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace quarry::EnemyExporterExtensionMethods {

std::string TypeName(const Component* component) {
    return std::string(component ? component->Class().name : "");
}

std::vector<std::string> GetComponentNames(const Object& object) {
    std::vector<std::string> names;
    // Keeps the order and any duplicates, and a null component adds an empty name, so positions
    // match those in the object.
    for (const Component* component : object.Components()) names.push_back(TypeName(component));
    return names;
}

Handle<Renderer> FindPrimaryRenderer(const Object& object) {
    // The order of the searches sets the preference: a skinned renderer on a child wins over a
    // mesh renderer on the object itself.
    if (const auto skinned = object.GetInChildren<SkinnedMeshRenderer>()) return skinned;
    if (const auto plain = object.GetInChildren<MeshRenderer>()) return plain;
    return object.GetInChildren<Renderer>();
}

AssetPtr<Material> FindPrimaryMaterial(const Object& object) {
    const Handle<Renderer> renderer = FindPrimaryRenderer(object);
    return renderer ? renderer->SharedMaterial() : nullptr;
}

void SetPrimaryMaterial(const Object& object, const AssetPtr<Material>& material) {
    const Handle<Renderer> renderer = FindPrimaryRenderer(object);
    if (renderer && material) renderer->SetSharedMaterial(material);
}

std::string RemoveWhitespace(std::string text) {
    // Taking `unsigned char` matters, because `std::isspace` is undefined for the negative values
    // that a plain `char` may hold.
    std::erase_if(text, [](unsigned char c) { return std::isspace(c); });
    return text;
}

// "Spider Bot" equals "SpiderBot", but not "spiderbot", as case still counts.
bool EqualsAfterRemovingWhitespace(std::string text, std::string compareTo) {
    return RemoveWhitespace(std::move(text)) == RemoveWhitespace(std::move(compareTo));
}

}  // namespace quarry::EnemyExporterExtensionMethods
