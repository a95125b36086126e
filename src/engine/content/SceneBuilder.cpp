#include "engine/content/SceneBuilder.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <map>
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

/// What the fields may ask of the references: a step for each value, and one more for each step of a path.
std::size_t Entries(const Node& fields) {
    if (fields.IsScalar()) return 1 + static_cast<std::size_t>(std::ranges::count(fields.Text(), '/'));
    std::size_t entries = 0;
    if (fields.IsList()) {
        for (const Node& item : fields.Items()) entries += Entries(item);
    } else if (fields.IsMap()) {
        for (const Node::Entry& entry : fields.Entries()) entries += Entries(entry.value);
    }
    return entries;
}

}  // namespace

/// A path as the walk that it takes from where it starts. Each place is one step, up or down by a name, from an
/// earlier place, and a place that the path comes back to is the same place: paths that differ only in `.` and in
/// steps taken back (`A/./B`, `A/B/../B`) make one walk, and each place is checked once however often it is passed.
class SceneBuilder::Walk {
public:
    /// Of the steps that follow the start.
    explicit Walk(std::span<const std::string> steps) {
        std::map<std::pair<std::size_t, std::string_view>, std::size_t> downs;
        std::size_t at = 0;
        for (const std::string& step : steps) {
            if (step == ".") continue;
            if (step != "..") {
                const auto [known, fresh] = downs.try_emplace({at, step}, places_.size());
                if (fresh) places_.push_back({.from = at, .name = step, .depth = Below(at)});
                at = known->second;
            } else if (!places_[at].up && at != 0) {
                at = places_[at].from;
            } else if (places_[at].above != kNone) {
                at = places_[at].above;
            } else {
                places_[at].above = places_.size();
                places_.push_back({.from = at, .up = true});
                at = places_.size() - 1;
            }
        }
        end_ = at;
    }

    std::size_t Places() const { return places_.size(); }

    /// The same for every path that makes this walk: each place from the highest, its steps down in the order of
    /// their names, the way back down to the start first.
    std::string Key() const {
        std::vector<std::vector<std::size_t>> below(places_.size());
        std::size_t top = 0;
        for (std::size_t place = 1; place < places_.size(); ++place) {
            if (places_[place].up) {
                below[place].push_back(places_[place].from);
                top = place;
            }
        }
        for (std::size_t place = 1; place < places_.size(); ++place) {
            if (!places_[place].up) below[places_[place].from].push_back(place);
        }
        const auto byName = [&](std::size_t a, std::size_t b) { return places_[a].name < places_[b].name; };
        for (std::size_t place = 0; place < places_.size(); ++place) {
            std::sort(below[place].begin() + (places_[place].up ? 1 : 0), below[place].end(), byName);
        }
        std::string key;
        std::vector<std::pair<std::size_t, std::size_t>> open{{top, 0}};
        key += top == end_ ? "*" : "";
        while (!open.empty()) {
            auto& [place, next] = open.back();
            if (next == below[place].size()) {
                key += ')';
                open.pop_back();
                continue;
            }
            const bool back = places_[place].up && next == 0;
            const std::size_t step = below[place][next++];
            if (back) {
                key += "^(";
            } else {
                key += fmt::format("{}:{}(", places_[step].name.size(), places_[step].name);
            }
            if (step == end_) key += '*';
            open.emplace_back(step, 0);
        }
        return key;
    }

    /// The places that steps down from the start alone lead to.
    std::vector<std::size_t> BelowStart() const {
        std::vector<std::size_t> below;
        for (std::size_t place = 1; place < places_.size(); ++place) {
            if (places_[place].depth != kNone) below.push_back(place);
        }
        return below;
    }
    std::string_view Name(std::size_t place) const { return places_[place].name; }
    std::size_t Depth(std::size_t place) const { return places_[place].depth; }
    /// The names of the steps down from the start to one of the places below it, the last step's first.
    std::vector<std::string_view> NamesUpFrom(std::size_t place) const {
        std::vector<std::string_view> names;
        for (; place != 0; place = places_[place].from) names.push_back(places_[place].name);
        return names;
    }

    /// Where the walk ends from `start`, or null where it cannot be taken there. Above the roots is a place that
    /// the roots are below, as siblings are below their parent; the walk may pass it but not end there.
    Object* Take(Object* start, const SceneBuilder& builder) const {
        reached_.assign(places_.size(), nullptr);
        reached_[0] = start;
        for (std::size_t place = 1; place < places_.size(); ++place) {
            Object* from = reached_[places_[place].from];
            if (places_[place].up) {
                if (!from) return nullptr;
                const Handle<Transform> parent = from->transform().Parent();
                reached_[place] = parent ? &parent->object() : nullptr;
            } else if (!(reached_[place] = builder.Child(from, places_[place].name))) {
                return nullptr;
            }
        }
        return reached_[end_];
    }

private:
    static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

    struct Place {
        std::size_t from = 0;
        std::string_view name;
        /// Up to the parent of `from`, rather than down to its first child of the name.
        bool up = false;
        /// Steps down from the start, where only such steps lead here.
        std::size_t depth = kNone;
        /// The place one step up from this one, where the walk went up from here.
        std::size_t above = kNone;
    };

    std::size_t Below(std::size_t place) const {
        return places_[place].depth == kNone ? kNone : places_[place].depth + 1;
    }

    std::vector<Place> places_{{.depth = 0}};
    std::size_t end_ = 0;
    mutable std::vector<Object*> reached_;
};

/// Resolves references as seen from one object.
class SceneBuilder::ObjectLinker final : public Linker {
public:
    ObjectLinker() = default;
    /// `line` runs from a root down to the object whose fields are read.
    ObjectLinker(const SceneBuilder& builder, std::span<Object* const> line)
        : builder_(&builder), line_(line), origin_(line.back()) {}

    Entity& Resolve(const Node& reference, FunctionRef<bool(Entity&)> fits, std::string_view wanted) const override {
        const auto [path, label] = SplitLabel(reference.Text());
        Object* object = path.starts_with(kTemplatePrefix)
                             ? &Template(Node::Scalar(std::string(path.substr(kTemplatePrefix.size())), reference))
                             : Locate(reference, path);
        if (!object) reference.Fail(fmt::format("there is no object \"{}\"", path));

        Entity* found = FirstFitting(*object, [&, label = label](Entity& e) { return fits(e) && HasLabel(e, label); });
        if (!found) reference.Fail(fmt::format("\"{}\" has no {}", reference.Text(), wanted));
        return *found;
    }

    Entity* Nearest(const ClassInfo& type) const override {
        if (!origin_) return nullptr;
        Object* holder = builder_->NearestOf(builder_->HoldersOf(type), line_);
        return holder ? FirstFitting(*holder, [&](Entity& entity) { return entity.Class().IsA(type); }) : nullptr;
    }

private:
    bool HasLabel(const Entity& entity, std::string_view label) const {
        return label.empty() ||
               (builder_ && builder_->labels_.contains(&entity) && builder_->labels_.at(&entity) == label);
    }

    /// From the object itself where the path starts with `.` or `..`; otherwise from what a search outwards would
    /// meet first of the objects with the path's first name from which the rest can be followed.
    Object* Locate(const Node& reference, std::string_view path) const {
        if (!origin_) return nullptr;
        const std::vector<std::string> steps = Split(path, '/');

        if (steps[0] == "." || steps[0] == "..") {
            const Walk walk(steps);
            builder_->Spend(walk.Places(), reference);
            return walk.Take(origin_, *builder_);
        }
        const Walk walk(std::span<const std::string>(steps).subspan(1));
        Object* start = builder_->NearestOf(Starts(reference, steps[0], walk), line_);
        builder_->Spend(walk.Places(), reference);
        return start ? walk.Take(start, *builder_) : nullptr;
    }

    /// The objects named `first` from which `walk` can be taken, found once for each walk. They are sought up
    /// from the place below the start whose name fewest objects bear, the deepest of those that tie, through chains
    /// of names that are kept: paths that end alike share the work, however crowded their names.
    const Candidates& Starts(const Node& reference, const std::string& first, const Walk& walk) const {
        std::string key = fmt::format("{}:{}{}", first.size(), first, walk.Key());
        if (const auto known = builder_->pathStarts_.find(key); known != builder_->pathStarts_.end())
            return known->second;

        const auto crowd = [&](std::size_t place) {
            const auto found = builder_->named_.find(place == 0 ? std::string_view(first) : walk.Name(place));
            return found == builder_->named_.end() ? 0 : found->second.size();
        };
        std::size_t pivot = 0;
        for (const std::size_t place : walk.BelowStart()) {
            if (crowd(place) < crowd(pivot) || (crowd(place) == crowd(pivot) && walk.Depth(place) > walk.Depth(pivot)))
                pivot = place;
        }
        std::size_t chain = kNoChain;
        for (const std::string_view name : walk.NamesUpFrom(pivot))
            chain = builder_->ChainAbove(chain, name, reference);
        chain = builder_->ChainAbove(chain, first, reference);
        std::vector<Object*> starts = builder_->chains_[chain];

        builder_->Spend(starts.size() * walk.Places(), reference);
        std::erase_if(starts, [&](Object* start) { return !walk.Take(start, *builder_); });
        builder_->Spend(starts.size() * std::bit_width(starts.size()), reference);
        return builder_->pathStarts_.emplace(std::move(key), builder_->Gather(starts)).first->second;
    }

    const SceneBuilder* builder_ = nullptr;
    std::span<Object* const> line_;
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
        const Handle<Transform> parent = object.transform().Parent();
        children_.try_emplace({parent ? &parent->object() : nullptr, object.Name()}, &object);
        for (Transform* child : object.transform().ChildrenInPlace()) self(self, child->object());
        standing.end = order;
    };
    for (Object* root : roots_) descend(descend, *root);

    std::vector<Object*> queue = roots_;
    for (std::size_t rank = 0; rank < queue.size(); ++rank) {
        standings_[queue[rank]].rank = rank;
        for (Transform* child : queue[rank]->transform().ChildrenInPlace()) queue.push_back(&child->object());
    }
}

void SceneBuilder::Fill() {
    std::size_t entries = standings_.size();
    for (const Unfilled& unfilled : unfilled_) entries += Entries(unfilled.part->fields);
    allowed_ = kStepsPerEntry * entries;

    // The components stand depth first, as their objects were made, so each parent joins and leaves the line once.
    std::vector<Object*> line;
    for (const auto& [component, part] : unfilled_) {
        Object& object = component->object();
        if (line.empty() || line.back() != &object) {
            const std::size_t order = standings_.at(&object).order;
            const auto holds = [&](const Object* top) {
                const Standing& below = standings_.at(top);
                return below.order <= order && order < below.end;
            };
            while (!line.empty() && !holds(line.back())) line.pop_back();
            const std::size_t kept = line.size();
            for (Transform* up = &object.transform(); up && (kept == 0 || &up->object() != line[kept - 1]);
                 up = up->Parent().Find()) {
                line.push_back(&up->object());
            }
            std::reverse(line.begin() + static_cast<std::ptrdiff_t>(kept), line.end());
        }
        component->Class().Load(dynamic_cast<void*>(component), part->fields, ObjectLinker(*this, line));
    }
}

SceneBuilder::Candidates SceneBuilder::Gather(std::span<Object* const> objects) const {
    std::vector<std::pair<const Standing*, Object*>> placed;
    for (Object* object : objects) placed.emplace_back(&standings_.at(object), object);
    std::ranges::sort(placed, {}, [](const auto& place) { return place.first->order; });

    Candidates gathered;
    for (const auto& [standing, object] : placed) {
        gathered.objects.push_back(object);
        gathered.orders.push_back(standing->order);
        gathered.ranks.push_back(standing->rank);
    }
    const std::size_t count = placed.size();
    auto& lowest = gathered.lowest;
    lowest.resize(2 * count);
    std::iota(lowest.begin() + static_cast<std::ptrdiff_t>(count), lowest.end(), 0);
    for (std::size_t run = count; run-- > 1;) lowest[run] = gathered.Lower(lowest[2 * run], lowest[2 * run + 1]);
    return gathered;
}

Object* SceneBuilder::Child(const Object* parent, std::string_view name) const {
    const auto found = children_.find({parent, name});
    return found == children_.end() ? nullptr : found->second;
}

std::size_t SceneBuilder::ChainAbove(std::size_t below, std::string_view name, const Node& reference) const {
    std::pair key{below, std::string(name)};
    if (const auto known = chainAbove_.find(key); known != chainAbove_.end()) return known->second;

    std::vector<Object*> tops;
    if (below == kNoChain) {
        const auto named = named_.find(name);
        if (named != named_.end()) tops = named->second;
        Spend(tops.size(), reference);
    } else {
        Spend(chains_[below].size(), reference);
        for (Object* top : chains_[below]) {
            const Handle<Transform> parent = top->transform().Parent();
            if (parent && parent->object().Name() == name && Child(&parent->object(), top->Name()) == top)
                tops.push_back(&parent->object());
        }
    }
    chains_.push_back(std::move(tops));
    return chainAbove_.emplace(std::move(key), chains_.size() - 1).first->second;
}

void SceneBuilder::Spend(std::size_t steps, const Node& reference) const {
    spent_ += steps;
    if (spent_ <= allowed_) return;
    reference.Fail(fmt::format(
        "the scene's references take more than {} steps to follow, {} for each object and for each value and step "
        "of a path in its fields: give the objects that they pass names of their own",
        allowed_, kStepsPerEntry));
}

Object* SceneBuilder::NearestOf(const Candidates& among, std::span<Object* const> line) const {
    const auto& orders = among.orders;
    const auto lowest = [&](const Standing& top) -> std::optional<std::size_t> {
        const std::size_t count = orders.size();
        std::size_t from = std::ranges::lower_bound(orders, top.order) - orders.begin() + count;
        std::size_t to = std::ranges::lower_bound(orders, top.end) - orders.begin() + count;
        std::optional<std::size_t> found;
        const auto meet = [&](std::size_t run) {
            found = found ? among.Lower(*found, among.lowest[run]) : among.lowest[run];
        };
        for (; from < to; from /= 2, to /= 2) {
            if (from % 2 == 1) meet(from++);
            if (to % 2 == 1) meet(--to);
        }
        return found;
    };
    // The search outwards finds nothing until it reaches the deepest of the origin and its parents that has any
    // candidate below it, and there it meets the lowest in rank of all those below: the parents need only be
    // sought, not searched each in turn.
    const auto holdsAny = [&](const Object* top) { return lowest(standings_.at(top)).has_value(); };
    const auto beyond = std::ranges::partition_point(line, holdsAny);
    const Standing whole{0, standings_.size(), 0};
    const auto found = lowest(beyond == line.begin() ? whole : standings_.at(*(beyond - 1)));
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
