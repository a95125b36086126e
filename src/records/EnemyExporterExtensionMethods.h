#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Handle.h"

namespace quarry {

class Component;
class Material;
class Object;
class Renderer;

/// What the records, and the exporters that use them, ask of objects, texts and dictionaries.
namespace EnemyExporterExtensionMethods {

/// The name that content knows its class by; empty for none.
std::string TypeName(const Component* component);
std::vector<std::string> GetComponentNames(const Object& object);

/// On or below the object: the first skinned renderer, or else the first mesh renderer, or else the first of any kind.
Handle<Renderer> FindPrimaryRenderer(const Object& object);
AssetPtr<Material> FindPrimaryMaterial(const Object& object);
/// Does nothing without a renderer or a material.
void SetPrimaryMaterial(const Object& object, const AssetPtr<Material>& material);

std::string RemoveWhitespace(std::string text);
bool EqualsAfterRemovingWhitespace(std::string text, std::string compareTo);

template <class Dictionary>
std::string KeyValueString(const Dictionary& dictionary) {
    std::string text;
    for (const auto& [key, value] : dictionary) text += fmt::format("{} => {}; ", key, value);
    return text;
}

/// An absent dictionary equals nothing.
template <class Dictionary>
bool ContentEquals(const Dictionary* first, const Dictionary* second) {
    return first && second && *first == *second;
}

}  // namespace EnemyExporterExtensionMethods

}  // namespace quarry
