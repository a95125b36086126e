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

    /// What a search outwards would meet first: the nearest of the objects with the name that the path leads on
    /// from, found among them in the order in which they stand rather than by walking the tree.
    Object* Locate(std::span<const std::string> steps) const {
        if (steps[0] == "." || steps[0] == "..") return Follow(origin_, steps);
        if (!origin_) return nullptr;
        const auto named = builder_->named_.find(steps[0]);
        if (named == builder_->named_.end()) return nullptr;

        const std::vector<Object*>& candidates = named->second;
        const auto standing = [&](const Object* object) -> const Standing& { return builder_->standings_.at(object); };
        const Standing* searched = nullptr;
        const auto nearest = [&](std::span<Object* const> among) {
            Object* best = nullptr;
            for (Object* candidate : among) {
                const Standing& at = standing(candidate);
                if (searched && at.order >= searched->order && at.order < searched->end) continue;
                if (best && standing(best).rank < at.rank) continue;
                if (Follow(candidate, steps.subspan(1))) best = candidate;
            }
            return best;
        };

        for (Handle<Transform> top = origin_->transform(); top; top = top->Parent()) {
            const Standing& below = standing(&top->object());
            const auto first = std::ranges::lower_bound(candidates, below.order, {},
                                                        [&](const Object* o) { return standing(o).order; });
            const auto end = std::ranges::lower_bound(first, candidates.end(), below.end, {},
                                                      [&](const Object* o) { return standing(o).order; });
            if (Object* found = nearest({first, end})) return Follow(found, steps.subspan(1));
            searched = &below;
        }
        Object* found = nearest(candidates);
        return found ? Follow(found, steps.subspan(1)) : nullptr;
    }

    Object* Follow(Object* from, std::span<const std::string> steps) const {
        if (!from || steps.empty()) return from;
        if (steps[0] == ".") return Follow(from, steps.subspan(1));
        if (steps[0] != "..") return Follow(Child(*from, steps[0]), steps.subspan(1));

        if (const Handle<Transform> parent = from->transform().Parent())
            return Follow(&parent->object(), steps.subspan(1));

        // The roots of a scene are siblings, though they have no parent.
        if (steps.size() == 1) return nullptr;
        const auto root = builder_->firstRootNamed_.find(steps[1]);
        return root == builder_->firstRootNamed_.end() ? nullptr : Follow(root->second, steps.subspan(2));
    }

    /// The first child of `parent` with the name: the first of that name that stands below it, one step down.
    Object* Child(const Object& parent, std::string_view name) const {
        const auto named = builder_->named_.find(name);
        if (named == builder_->named_.end()) return nullptr;

        const Standing& below = builder_->standings_.at(&parent);
        const auto order = [&](const Object* o) { return builder_->standings_.at(o).order; };
        const auto first = std::ranges::upper_bound(named->second, below.order, {}, order);
        for (auto candidate = first; candidate != named->second.end() && order(*candidate) < below.end; ++candidate) {
            if ((*candidate)->transform().Parent().Find() == &parent.transform()) return *candidate;
        }
        return nullptr;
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
    builder.Survey();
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
        builder.Survey();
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
    Transform& transform = object.transform();
    if (const Node& tag = settings["tag"]) object.tag_ = tag.Text();
    if (const Node& layer = settings["layer"]) object.layer_ = Content::LayerOf(layer);
    if (const Node& active = settings["active"]) object.activeSelf_ = active.Flag();
    if (const Node& fixed = settings["static"]) object.static_ = fixed.Flag();
    if (const Node& position = settings["position"]) transform.SetLocalPosition(position.AsVec3());
    if (const Node& rotation = settings["rotation"]) transform.SetLocalAngles(rotation.AsVec3());
    if (const Node& scale = settings["scale"]) transform.SetLocalScale(scale.AsVec3());
}

void SceneBuilder::Survey() {
    std::size_t order = 0;
    const auto descend = [&](const auto& self, Object& object) -> void {
        Standing& standing = standings_[&object];
        standing.order = order++;
        named_[object.Name()].push_back(&object);
        for (Transform* child : object.transform().ChildrenInPlace()) self(self, child->object());
        standing.end = order;
    };
    for (Object* root : roots_) {
        descend(descend, *root);
        firstRootNamed_.emplace(root->Name(), root);
    }

    std::vector<Object*> queue = roots_;
    for (std::size_t rank = 0; rank < queue.size(); ++rank) {
        standings_[queue[rank]].rank = rank;
        for (Transform* child : queue[rank]->transform().ChildrenInPlace()) queue.push_back(&child->object());
    }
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
