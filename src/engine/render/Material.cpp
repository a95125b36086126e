/*
 * Keeps the main colour in `color` and the other named colours in a list, and multiplies them all
 * into one tint. Loading splits a node: keys that begin with an underscore become colours, and the
 * rest go on to Asset::Load.
 */
#include "engine/render/Material.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Picture.h"

namespace quarry {
namespace {

constexpr std::string_view kMainColor = "_Color";

}  // namespace

REFLECT_ENUM(Blend, Opaque, Transparent, Additive);
REFLECT(Material, CONFIGURED(color, picture, pictureOffset, flow, tiling, top, bottom, rim, blend, unlit, depthWrite));

Color Material::GetColor(std::string_view property) const {
    if (property == kMainColor) return color;
    for (const auto& [key, value] : namedColors_) {
        if (key == property) return value;
    }
    return kWhite;
}

void Material::SetColor(std::string_view property, Color value) {
    if (property == kMainColor) {
        color = value;
        return;
    }
    // Removing the old entry keeps each name in the list once; a second one would be multiplied
    // into Tint() as well.
    std::erase_if(namedColors_, [&](const auto& named) { return named.first == property; });
    namedColors_.emplace_back(property, value);
}

Color Material::Tint() const {
    Color tint = color;
    for (const auto& [key, value] : namedColors_) tint = tint * value;
    return tint;
}

void Material::Load(const Node& node) {
    std::vector<Node::Entry> fields;
    for (const Node::Entry& entry : node.Entries()) {
        if (entry.key.Text().starts_with('_')) {
            // Through SetColor, so that "_Color" lands in `color` and a repeated key keeps its
            // last value.
            SetColor(entry.key.Text(), entry.value.AsColor());
        } else {
            fields.push_back(entry);
        }
    }
    Asset::Load(Node::Map(std::move(fields), node));
}

}  // namespace quarry
