#include "engine/content/SceneBuilder.h"

#include <fmt/core.h>

#include "engine/base/RunStatic.h"
#include "engine/base/Text.h"
#include "engine/content/Content.h"
#include "engine/scene/World.h"

namespace quarry {

namespace {

constexpr std::string_view kTemplatePrefix = "template:";

RunStatic<std::unordered_map<std::string, Handle<Object>>> builtTemplates;

/// "Thing#label" in two; the label may be empty.
std::pair<std::string_view, std::string_view> SplitLabel(std::string_view text) {
    const std::size_t mark = text.find('#');
    return {text.substr(0, mark), mark == std::string_view::npos ? "" : text.substr(mark + 1)};
}

Entity* FirstFitting(Object& object, FunctionRef<bool(Entity&)> fits) {
    if (fits(object)) return &object;
    for (Component* component : object.Components()) {
        if (fits(*component)) return component;
    }
    return nullptr;
}

}  // namespace

/// Resolves references as seen from one object.
class SceneBuilder::ObjectLinker final : public Linker {
public:
    ObjectLinker() = default;
    ObjectLinker(const SceneBuilder& builder, Object& origin) : builder_(&builder), origin_(&origin) {}

    Entity& Resolve(const Node& reference, FunctionRef<bool(Entity&)> fits, std::string_view wanted) const override {
        const auto [path, label] = SplitLabel(reference.Text());
        Object* object = path.starts_with(kTemplatePrefix)
                             ? &Template(Node::Scalar(std::string(path.substr(kTemplatePrefix.size())), reference))
                             : Locate(Split(path, '/'));
        if (!object) reference.Fail(fmt::format("there is no object \"{}\"", path));

        Entity* found = FirstFitting(*object, [&, label = label](Entity& e) { return fits(e) && HasLabel(e, label); });
        if (!found) reference.Fail(fmt::format("\"{}\" has no {}", reference.Text(), wanted));
        return *found;
    }

    Entity* Nearest(FunctionRef<bool(Entity&)> fits) const override {
        Object* holder = SearchOutwards([&](Object& object) { return FirstFitting(object, fits) != nullptr; });
        return holder ? FirstFitting(*holder, fits) : nullptr;
    }

private:
    bool HasLabel(const Entity& entity, std::string_view label) const {
        return label.empty() ||
               (builder_ && builder_->labels_.contains(&entity) && builder_->labels_.at(&entity) == label);
    }

    Object* Locate(std::span<const std::string> steps) const {
        if (steps[0] == "." || steps[0] == "..") return Follow(origin_, steps);

        const auto target = [&](Object& first) {
            return first.Name() == steps[0] ? Follow(&first, steps.subspan(1)) : nullptr;
        };
        Object* first = SearchOutwards([&](Object& candidate) { return target(candidate) != nullptr; });
        return first ? target(*first) : nullptr;
    }

    Object* Follow(Object* from, std::span<const std::string> steps) const {
        if (!from || steps.empty()) return from;
        if (steps[0] == ".") return Follow(from, steps.subspan(1));

        const Handle<Transform> next = steps[0] == ".." ? from->transform().Parent() : from->transform().Find(steps[0]);
        if (next) return Follow(&next->object(), steps.subspan(1));

        // The roots of a scene are siblings, though they have no parent.
        if (steps[0] != ".." || steps.size() == 1) return nullptr;
        const auto root = std::ranges::find(builder_->roots_, steps[1], &Object::Name);
        return root == builder_->roots_.end() ? nullptr : Follow(*root, steps.subspan(2));
    }

    /// Breadth first below the origin, then below each of its parents in turn, then in the rest of the scene.
    Object* SearchOutwards(FunctionRef<bool(Object&)> wanted) const {
        if (!origin_) return nullptr;

        const Object* searched = nullptr;
        for (Handle<Transform> top = origin_->transform(); top; top = top->Parent()) {
            if (Object* found = SearchBelow({&top->object()}, searched, wanted)) return found;
            searched = &top->object();
        }
        return SearchBelow(builder_->roots_, searched, wanted);
    }

    static Object* SearchBelow(std::vector<Object*> queue, const Object* except, FunctionRef<bool(Object&)> wanted) {
        for (std::size_t i = 0; i < queue.size(); ++i) {
            Object* object = queue[i];
            if (object == except) continue;
            if (wanted(*object)) return object;
            for (Transform* child : object->transform().ChildrenInPlace()) queue.push_back(&child->object());
        }
        return nullptr;
    }

    const SceneBuilder* builder_ = nullptr;
    Object* origin_ = nullptr;
};

const Linker& SceneBuilder::DetachedLinker() {
    static const ObjectLinker linker;
    return linker;
}

std::vector<Object*> SceneBuilder::BuildScene(const Blueprint& blueprint, Scene& scene) {
    SceneBuilder builder(scene);
    for (const Blueprint& root : blueprint.children) builder.Create(root, nullptr);
    builder.Fill();
    return builder.roots_;
}

Object& SceneBuilder::Template(const Node& name) {
    Handle<Object>& built = (*builtTemplates)[name.Text()];
    if (built) return *built;

    const auto blueprint = Run::Get<BlueprintLibrary>().Template(name);
    SceneBuilder builder(Run::Get<World>().TemplateScene());
    try {
        builder.Create(*blueprint, nullptr);
        built = builder.roots_.front();  // before its fields, which may lead back to it
        builder.Fill();
    } catch (...) {
        for (Object* root : builder.roots_) DestroyNow(root);
        throw;
    }
    return *built;
}

void SceneBuilder::Create(const Blueprint& blueprint, Object* parent) {
    Object& object = Run::Get<World>().Create(blueprint.name, scene_, parent ? &parent->transform() : nullptr);
    object.templateName_ = blueprint.templateName;
    if (parent) {
        object.layer_ = parent->layer_;
        object.static_ = parent->static_;
    } else {
        roots_.push_back(&object);
    }
    ApplySettings(object, blueprint.settings);

    for (const Blueprint::Part& part : blueprint.components) {
        const auto [className, label] = SplitLabel(part.key.Text());
        const ClassInfo* type = FindClass(className);
        if (!type || !type->make || type == &object.transform().Class()) {
            part.key.Fail(fmt::format("there is no component class \"{}\"", className));
        }
        Component& component = object.Attach(*type);
        unfilled_.push_back({&component, &part});
        if (!label.empty()) labels_[&component] = label;
    }
    for (const Blueprint& child : blueprint.children) Create(child, &object);
}

void SceneBuilder::ApplySettings(Object& object, const Node& settings) {
    settings.AllowOnly({"tag", "layer", "active", "static", "position", "rotation", "scale"});
    const auto finite = [](const Node& node) {
        if (!IsFinite(node.AsVec3())) node.Fail("a pose must be finite");
        return node.AsVec3();
    };
    Transform& transform = object.transform();
    if (const Node& tag = settings["tag"]) object.tag_ = tag.Text();
    if (const Node& layer = settings["layer"]) object.layer_ = Content::LayerOf(layer);
    if (const Node& active = settings["active"]) object.activeSelf_ = active.Flag();
    if (const Node& fixed = settings["static"]) object.static_ = fixed.Flag();
    if (const Node& position = settings["position"]) transform.SetLocalPosition(finite(position));
    if (const Node& rotation = settings["rotation"]) transform.SetLocalAngles(finite(rotation));
    if (const Node& scale = settings["scale"]) transform.SetLocalScale(finite(scale));
}

void SceneBuilder::Fill() {
    for (const auto& [component, part] : unfilled_) {
        component->Class().Load(dynamic_cast<void*>(component), part->fields, ObjectLinker(*this, component->object()));
    }
}

Handle<Object> LoadTemplate(std::string_view name) {
    return SceneBuilder::Template(Node::Scalar(std::string(name)));
}

}  // namespace quarry
