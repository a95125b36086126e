#include "engine/content/SceneBuilder.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <numeric>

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
                             : Locate(path, Split(path, '/'));
        if (!object) reference.Fail(fmt::format("there is no object \"{}\"", path));

        Entity* found = FirstFitting(*object, [&, label = label](Entity& e) { return fits(e) && HasLabel(e, label); });
        if (!found) reference.Fail(fmt::format("\"{}\" has no {}", reference.Text(), wanted));
        return *found;
    }

    Entity* Nearest(const ClassInfo& type) const override {
        if (!origin_) return nullptr;
        Object* holder = builder_->NearestOf(builder_->HoldersOf(type), *origin_);
        return holder ? FirstFitting(*holder, [&](Entity& entity) { return entity.Class().IsA(type); }) : nullptr;
    }

private:
    bool HasLabel(const Entity& entity, std::string_view label) const {
        return label.empty() ||
               (builder_ && builder_->labels_.contains(&entity) && builder_->labels_.at(&entity) == label);
    }

    /// What a search outwards would meet first: the nearest of the objects with the name that the path leads on
    /// from.
    Object* Locate(std::string_view path, std::span<const std::string> steps) const {
        if (steps[0] == "." || steps[0] == "..") return Follow(origin_, steps);
        if (!origin_) return nullptr;
        Object* found = builder_->NearestOf(Starts(path, steps), *origin_);
        return found ? Follow(found, steps.subspan(1)) : nullptr;
    }

    /// The objects from which the whole path can be followed, found once for each path. They are sought from the
    /// step whose name fewest objects bear, so that many paths through one crowded name cost no more than the
    /// objects that they can reach.
    const Candidates& Starts(std::string_view path, std::span<const std::string> steps) const {
        const auto [known, fresh] = builder_->pathStarts_.try_emplace(std::string(path));
        if (!fresh) return known->second;

        const auto named = [&](const std::string& name) -> std::span<Object* const> {
            const auto found = builder_->named_.find(name);
            return found == builder_->named_.end() ? std::span<Object* const>{} : found->second;
        };
        std::size_t pivot = 0;
        for (std::size_t step = 1; step < steps.size() && steps[step] != "." && steps[step] != ".."; ++step) {
            if (named(steps[step]).size() < named(steps[pivot]).size()) pivot = step;
        }
        std::vector<Object*> starts;
        for (Object* object : named(steps[pivot])) {
            Transform* start = &object->transform();
            for (std::size_t step = pivot; step > 0 && start; --step) start = start->Parent().Find();
            if (start && start->object().Name() == steps[0]) starts.push_back(&start->object());
        }
        const auto order = [&](const Object* o) { return builder_->standings_.at(o).order; };
        std::ranges::sort(starts, {}, order);
        starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
        std::erase_if(starts, [&](Object* start) { return !Follow(start, steps.subspan(1)); });
        return known->second = builder_->Gather(starts);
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
    const auto read = [](const Node& pose, Range range) {
        range.Check(pose);
        return pose.AsVec3();
    };
    if (const Node& position = settings["position"])
        transform.SetLocalPosition(read(position, Transform::kContentPosition));
    if (const Node& rotation = settings["rotation"]) transform.SetLocalAngles(rotation.AsVec3());
    if (const Node& scale = settings["scale"]) transform.SetLocalScale(read(scale, Transform::kContentScale));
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

SceneBuilder::Candidates SceneBuilder::Gather(std::vector<Object*> objects) const {
    Candidates gathered{std::move(objects)};
    const std::vector<std::size_t>& ranks = gathered.ranks;
    for (const Object* object : gathered.objects) {
        gathered.orders.push_back(standings_.at(object).order);
        gathered.ranks.push_back(standings_.at(object).rank);
    }
    const std::size_t count = gathered.objects.size();
    if (count == 0) return gathered;

    auto& lowest = gathered.lowest;
    lowest.emplace_back(count);
    std::iota(lowest[0].begin(), lowest[0].end(), 0);
    for (std::size_t span = 2; span <= count; span *= 2) {
        const std::vector<std::size_t>& halves = lowest.back();
        std::vector<std::size_t> next(count - span + 1);
        for (std::size_t i = 0; i < next.size(); ++i) {
            const std::size_t left = halves[i], right = halves[i + span / 2];
            next[i] = ranks[left] < ranks[right] ? left : right;
        }
        lowest.push_back(std::move(next));
    }
    return gathered;
}

Object* SceneBuilder::NearestOf(const Candidates& among, const Object& origin) const {
    const auto& orders = among.orders;
    const auto lowest = [&](std::size_t fromOrder, std::size_t toOrder) -> std::optional<std::size_t> {
        const std::size_t from = std::ranges::lower_bound(orders, fromOrder) - orders.begin();
        const std::size_t to = std::ranges::lower_bound(orders, toOrder) - orders.begin();
        if (from >= to) return std::nullopt;
        const int level = std::bit_width(to - from) - 1;
        const std::size_t left = among.lowest[level][from], right = among.lowest[level][to - (std::size_t{1} << level)];
        return among.ranks[left] < among.ranks[right] ? left : right;
    };
    const auto better = [&](std::optional<std::size_t> a, std::optional<std::size_t> b) {
        if (!a || !b) return a ? a : b;
        return among.ranks[*a] < among.ranks[*b] ? a : b;
    };
    // Below `top` but not below what was searched before, which stands within it.
    const auto search = [&](const Standing& top, const Standing* searched) {
        if (!searched) return lowest(top.order, top.end);
        return better(lowest(top.order, searched->order), lowest(searched->end, top.end));
    };

    const Standing* searched = nullptr;
    for (Handle<Transform> top = origin.transform(); top; top = top->Parent()) {
        const Standing& below = standings_.at(&top->object());
        if (const auto found = search(below, searched)) return among.objects[*found];
        searched = &below;
    }
    const Standing whole{0, standings_.size(), 0};
    const auto found = search(whole, searched);
    return found ? among.objects[*found] : nullptr;
}

const SceneBuilder::Candidates& SceneBuilder::HoldersOf(const ClassInfo& type) const {
    if (holders_.empty()) {
        std::vector<Object*> byOrder(standings_.size());
        for (const auto& [object, standing] : standings_) byOrder[standing.order] = const_cast<Object*>(object);
        const auto hold = [&](Object* object, const Entity& entity) {
            for (const ClassInfo* kind = &entity.Class(); kind; kind = kind->Base()) {
                std::vector<Object*>& holders = holders_[kind];
                if (holders.empty() || holders.back() != object) holders.push_back(object);
            }
        };
        for (Object* object : byOrder) {
            hold(object, *object);
            for (const Component* component : object->Components()) hold(object, *component);
        }
    }
    const auto [known, fresh] = gatheredHolders_.try_emplace(&type);
    if (fresh) {
        const auto holders = holders_.find(&type);
        if (holders != holders_.end()) known->second = Gather(holders->second);
    }
    return known->second;
}

Handle<Object> LoadTemplate(std::string_view name) {
    return SceneBuilder::Template(Node::Scalar(std::string(name)));
}

}  // namespace quarry
