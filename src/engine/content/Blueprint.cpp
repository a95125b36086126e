#include "engine/content/Blueprint.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/base/FunctionRef.h"
#include "engine/content/ContentFolders.h"
#include "engine/reflect/Type.h"

namespace quarry {

namespace {

constexpr std::string_view kTemplates = "templates";
constexpr std::string_view kScenes = "scenes";

/// Templates that each use the next twice would otherwise fill the memory from a few lines.
constexpr int kMostObjects = 200'000;
constexpr std::size_t kLongestChain = 32;

bool IsRemoval(const Node& value) {
    return value.IsScalar() && value.Text() == "remove";
}

bool IsComponentKey(std::string_view key) {
    return (!key.empty() && key[0] >= 'A' && key[0] <= 'Z') || FindClass(key);
}

int CountObjects(const Blueprint& blueprint) {
    int count = 1;
    for (const Blueprint& child : blueprint.children) count += CountObjects(child);
    return count;
}

/// Only a `name` that was written is inherited, so the template's own is filled in as late as can be.
Blueprint NamedAfterTemplate(Blueprint object) {
    if (object.name.empty()) object.name = object.templateName.substr(object.templateName.rfind('/') + 1);
    return object;
}

/// Keeps the order of those that stay.
template <class T>
void EraseMarked(std::vector<T>& items, const std::vector<bool>& marked) {
    std::size_t kept = 0;
    for (std::size_t place = 0; place < items.size(); ++place) {
        if (!marked[place] && kept++ != place) items[kept - 1] = std::move(items[place]);
    }
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(kept), items.end());
}

/// The components of one blueprint by key while overrides change them: searched from the start while they are few,
/// and by an order of their keys once they are many. A removed one keeps its place until `Settle`.
class PartPlaces {
public:
    explicit PartPlaces(Blueprint& object) : object_(object), removed_(object.components.size()) {}

    void Override(const Node::Entry& entry) {
        const std::size_t place = Find(entry.key.Text());
        const bool known = place < removed_.size();
        if (IsRemoval(entry.value)) {
            if (!known) entry.key.Fail(fmt::format("the base has no {} to remove", entry.key.Text()));
            removed_[place] = true;
            anyRemoved_ = true;
            if (indexed_) byKey_.erase(entry.key.Text());
        } else if (!known) {
            object_.components.push_back({entry.key, entry.value});
            removed_.push_back(false);
            if (indexed_) byKey_.emplace(entry.key.Text(), removed_.size() - 1);
        } else if (entry.value) {
            Blueprint::Part& same = object_.components[place];
            same.fields = Merge(same.fields, entry.value);
        }
    }

    void Settle() {
        if (anyRemoved_) EraseMarked(object_.components, removed_);
    }

private:
    static constexpr std::size_t kIndexedFrom = 16;

    /// The place of the component with this key that is there, or past the end.
    std::size_t Find(std::string_view key) {
        const std::vector<Blueprint::Part>& parts = object_.components;
        if (!indexed_ && parts.size() >= kIndexedFrom) {
            for (std::size_t place = 0; place < parts.size(); ++place) {
                if (!removed_[place]) byKey_.emplace(parts[place].key.Text(), place);
            }
            indexed_ = true;
        }
        if (indexed_) {
            const auto found = byKey_.find(key);
            return found == byKey_.end() ? removed_.size() : found->second;
        }
        for (std::size_t place = 0; place < parts.size(); ++place) {
            if (!removed_[place] && parts[place].key.Text() == key) return place;
        }
        return removed_.size();
    }

    Blueprint& object_;
    std::vector<bool> removed_;
    bool anyRemoved_ = false;
    bool indexed_ = false;
    /// Those that are there. Keys of an object's components are never the same.
    std::map<std::string_view, std::size_t, std::less<>> byKey_;
};

/// The children of one blueprint by name, while overrides add, remove and rename them, so that finding one does
/// not mean reading all those before it. A removed child keeps its place until `Settle`, so that the places of the
/// others hold; the children below a child have places of their own, made when first needed.
class ChildPlaces {
public:
    static constexpr std::size_t kNone = -1;

    /// The first child that has the name.
    std::size_t Find(const Blueprint& parent, std::string_view name) {
        Know(parent);
        const auto named = byName_.find(name);
        return named == byName_.end() || named->second.empty() ? kNone : named->second.front();
    }

    std::size_t Add(Blueprint& parent, Blueprint child) {
        const std::size_t place = parent.children.size();
        parent.children.push_back(std::move(child));
        if (known_) Enter(parent.children.back().name, place);
        return place;
    }

    void Remove(const Blueprint& parent, std::size_t place) {
        Leave(parent.children[place].name, place);
        removed_[place] = true;
        Forget(place);
    }

    void Rename(std::string_view from, std::size_t place, const std::string& to) {
        Leave(from, place);
        Enter(to, place);
    }

    /// The child's own children are no longer those that were known.
    void Forget(std::size_t place) {
        if (place < below_.size()) below_[place].reset();
    }

    ChildPlaces& Below(std::size_t place) {
        if (below_.size() <= place) below_.resize(place + 1);
        if (!below_[place]) below_[place] = std::make_unique<ChildPlaces>();
        return *below_[place];
    }

    /// Drops the removed children, here and below.
    void Settle(Blueprint& parent) {
        for (std::size_t place = 0; place < below_.size(); ++place) {
            if (below_[place]) below_[place]->Settle(parent.children[place]);
        }
        if (known_) EraseMarked(parent.children, removed_);
    }

private:
    void Know(const Blueprint& parent) {
        if (std::exchange(known_, true)) return;
        for (std::size_t place = 0; place < parent.children.size(); ++place) Enter(parent.children[place].name, place);
    }

    void Enter(const std::string& name, std::size_t place) {
        std::vector<std::size_t>& places = byName_[name];
        places.insert(std::ranges::upper_bound(places, place), place);
        if (removed_.size() <= place) removed_.resize(place + 1);
    }

    void Leave(std::string_view name, std::size_t place) { std::erase(byName_.find(name)->second, place); }

    bool known_ = false;
    /// The places of the children that are there, in order.
    std::map<std::string, std::vector<std::size_t>, std::less<>> byName_;
    std::vector<bool> removed_;
    std::vector<std::unique_ptr<ChildPlaces>> below_;
};

}  // namespace

/// The work on one template or scene, and on the bases that it draws in.
class BlueprintLibrary::Expansion {
public:
    explicit Expansion(BlueprintLibrary& library) : library_(library) {}

    Shared Named(std::string_view folder, const Node& name) {
        const std::string key = fmt::format("{}/{}", folder, name.Text());
        {
            const std::scoped_lock held(library_.lock_);
            if (const auto known = library_.expanded_.find(key); known != library_.expanded_.end())
                return known->second;
        }
        if (std::ranges::count(chain_, key) > 0) name.Fail(fmt::format("\"{}\" is based on itself", name.Text()));
        if (chain_.size() == kLongestChain) name.Fail("bases are nested too deeply");

        chain_.push_back(key);
        const Node document = library_.folders_.Require(folder, name);
        auto blueprint =
            std::make_shared<Blueprint>(folder == kScenes ? Scene(document) : Template(document, name.Text()));
        chain_.pop_back();

        const std::scoped_lock held(library_.lock_);
        return library_.expanded_.emplace(key, std::move(blueprint)).first->second;
    }

    Blueprint Scene(const Node& document) {
        document.AllowOnly({"base", "objects"});
        Blueprint scene = Base(kScenes, document);
        ChildPlaces places;
        OverrideChildren(scene, document["objects"], places);
        places.Settle(scene);
        return scene;
    }

private:
    Blueprint Template(const Node& document, const std::string& name) {
        Blueprint object = Object(document);
        object.templateName = name;
        return object;
    }

    Blueprint Object(const Node& node) {
        Blueprint object = Base(kTemplates, node);
        ChildPlaces places;
        Override(object, node, [&]() -> ChildPlaces& { return places; });
        places.Settle(object);
        return object;
    }

    Blueprint Base(std::string_view folder, const Node& node) {
        if (!node["base"]) return {};
        const Shared base = Named(folder, node["base"]);
        objects_ += CountObjects(*base);
        if (objects_ > kMostObjects) node.Fail("too many objects");
        return *base;
    }

    /// `places` are those of the object's children.
    void Override(Blueprint& object, const Node& node, FunctionRef<ChildPlaces&()> places) {
        std::vector<Node::Entry> settings;
        PartPlaces parts(object);
        for (const Node::Entry& entry : node.Entries()) {
            const std::string& key = entry.key.Text();
            if (IsComponentKey(key)) {
                parts.Override(entry);
            } else if (key == "name") {
                object.name = entry.value.Text();
            } else if (key == "children") {
                OverrideChildren(object, entry.value, places());
            } else if (key != "base") {
                settings.push_back(entry);
            }
        }
        parts.Settle();
        if (!settings.empty()) object.settings = Merge(object.settings, Node::Map(std::move(settings), node));
    }

    void OverrideChildren(Blueprint& parent, const Node& children, ChildPlaces& places) {
        if (children.IsList()) {
            for (const Node& child : children.Items()) places.Add(parent, NamedAfterTemplate(Object(child)));
        } else {
            for (const Node::Entry& entry : children.Entries()) OverrideChild(parent, entry.key.Text(), entry, places);
        }
    }

    void OverrideChild(Blueprint& parent, std::string_view path, const Node::Entry& entry, ChildPlaces& places) {
        const std::size_t slash = path.find('/');
        const std::string name(path.substr(0, slash));
        const bool deeper = slash != std::string_view::npos;

        std::size_t place = places.Find(parent, name);
        if (place == ChildPlaces::kNone) {
            if (deeper || IsRemoval(entry.value)) entry.key.Fail(fmt::format("the base has no child \"{}\"", name));
            place = places.Add(parent, Blueprint{name});
        }

        Blueprint& child = parent.children[place];
        if (deeper) return OverrideChild(child, path.substr(slash + 1), entry, places.Below(place));
        if (IsRemoval(entry.value)) return places.Remove(parent, place);
        if (entry.value["base"]) {
            child = Base(kTemplates, entry.value);
            child.name = name;
            places.Forget(place);
        }
        Override(child, entry.value, [&]() -> ChildPlaces& { return places.Below(place); });
        if (child.name != name) places.Rename(name, place, child.name);
    }

    BlueprintLibrary& library_;
    std::vector<std::string> chain_;
    int objects_ = 0;
};

BlueprintLibrary::BlueprintLibrary() : folders_(Run::Get<ContentFolders>()) {}

BlueprintLibrary::Shared BlueprintLibrary::Template(const Node& name) {
    return std::make_shared<Blueprint>(NamedAfterTemplate(*Expansion(*this).Named(kTemplates, name)));
}

BlueprintLibrary::Shared BlueprintLibrary::Scene(const std::string& name) {
    return Expansion(*this).Named(kScenes, Node::Scalar(name));
}

BlueprintLibrary::Shared BlueprintLibrary::SceneFrom(const Node& document) {
    return std::make_shared<Blueprint>(Expansion(*this).Scene(document));
}

}  // namespace quarry
