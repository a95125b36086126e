#include "engine/content/Blueprint.h"

#include <fmt/core.h>

#include <algorithm>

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

void OverrideComponent(Blueprint& object, const Node::Entry& entry) {
    const auto same =
        std::ranges::find(object.components, entry.key.Text(), [](const auto& c) { return c.key.Text(); });
    const bool known = same != object.components.end();
    if (IsRemoval(entry.value)) {
        if (!known) entry.key.Fail(fmt::format("the base has no {} to remove", entry.key.Text()));
        object.components.erase(same);
    } else if (!known) {
        object.components.push_back({entry.key, entry.value});
    } else if (entry.value) {
        same->fields = Merge(same->fields, entry.value);
    }
}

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
        OverrideChildren(scene, document["objects"]);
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
        Override(object, node);
        return object;
    }

    Blueprint Base(std::string_view folder, const Node& node) {
        if (!node["base"]) return {};
        const Shared base = Named(folder, node["base"]);
        objects_ += CountObjects(*base);
        if (objects_ > kMostObjects) node.Fail("too many objects");
        return *base;
    }

    void Override(Blueprint& object, const Node& node) {
        std::vector<Node::Entry> settings;
        for (const Node::Entry& entry : node.Entries()) {
            const std::string& key = entry.key.Text();
            if (IsComponentKey(key)) {
                OverrideComponent(object, entry);
            } else if (key == "name") {
                object.name = entry.value.Text();
            } else if (key == "children") {
                OverrideChildren(object, entry.value);
            } else if (key != "base") {
                settings.push_back(entry);
            }
        }
        if (!settings.empty()) object.settings = Merge(object.settings, Node::Map(std::move(settings), node));
    }

    void OverrideChildren(Blueprint& parent, const Node& children) {
        if (children.IsList()) {
            for (const Node& child : children.Items()) parent.children.push_back(NamedAfterTemplate(Object(child)));
        } else {
            for (const Node::Entry& entry : children.Entries()) OverrideChild(parent, entry.key.Text(), entry);
        }
    }

    void OverrideChild(Blueprint& parent, std::string_view path, const Node::Entry& entry) {
        const std::size_t slash = path.find('/');
        const std::string name(path.substr(0, slash));
        const bool deeper = slash != std::string_view::npos;

        auto child = std::ranges::find(parent.children, name, &Blueprint::name);
        if (child == parent.children.end()) {
            if (deeper || IsRemoval(entry.value)) entry.key.Fail(fmt::format("the base has no child \"{}\"", name));
            child = parent.children.insert(child, Blueprint{name});
        }

        if (deeper) return OverrideChild(*child, path.substr(slash + 1), entry);
        if (IsRemoval(entry.value)) {
            parent.children.erase(child);
            return;
        }
        if (entry.value["base"]) {
            *child = Base(kTemplates, entry.value);
            child->name = name;
        }
        Override(*child, entry.value);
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
