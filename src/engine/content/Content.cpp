/*
 * Finds and parses the YAML documents of a run, looking through its content folders in order.
 * Names become paths, `ReadFile` fetches the bytes, and `Document` parses them and remembers the
 * result under a lock, so that workers started by `ReadAhead` can fill the same store that `Find`
 * and `Require` read. The functions in `Content` forward to the current run's `ContentFolders`,
 * and `LayerOf` also uses the project document.
 */
#include "engine/content/Content.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/base/Text.h"
#include "engine/content/ContentFolders.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Workers.h"

namespace quarry {

namespace fs = std::filesystem;

namespace {

void RefuseEscape(std::string_view path, const Node& where = {}) {
    const std::vector<std::string> steps = Split(path, '/');
    // Whole steps are compared, so "a/../b" is refused while "a..b" passes.
    if (path.starts_with('/') || path.find('\0') != std::string_view::npos || std::ranges::count(steps, "..") > 0) {
        where.Fail(fmt::format("\"{}\" leaves the content folder", path));
    }
}

std::string YamlPath(std::string_view folder, std::string_view name) {
    return fmt::format("{}{}{}.yaml", folder, folder.empty() ? "" : "/", name);
}

}  // namespace

ContentFolders::ContentFolders() : folders_(Run::Current().Options().contentFolders) {
    project_ = Document("project.yaml");
    if (!project_.IsMap()) throw ContentError("project.yaml is missing from the content folder");
}

std::optional<std::string> ContentFolders::ReadFile(std::string_view path) const {
    RefuseEscape(path);
    for (const std::string& folder : folders_) {
        const fs::path file = fs::path(folder) / path;
        // The overload with an error code reports a missing file as false instead of throwing, and
        // the search moves on. The first folder that has the file wins.
        if (std::error_code ignored; !fs::is_regular_file(file, ignored)) continue;
        std::ostringstream bytes;
        bytes << std::ifstream(file, std::ios::binary).rdbuf();
        return std::move(bytes).str();
    }
    return std::nullopt;
}

Node ContentFolders::Document(const std::string& path) {
    {
        const std::scoped_lock held(lock_);
        if (const auto known = documents_.find(path); known != documents_.end()) return known->second;
    }
    // Read and parsed outside the lock, so that threads can parse different files at once. Two may
    // parse the same one; `emplace` then keeps the first, and both return that node.
    const std::optional<std::string> yaml = ReadFile(path);
    if (!yaml) return {};
    const Node parsed = Node::Parse(*yaml, path);

    const std::scoped_lock held(lock_);
    // An empty file becomes an empty map, so that it counts as found. A missing file is not
    // remembered.
    return documents_.emplace(path, parsed ? parsed : Node::Map({}, parsed)).first->second;
}

Node ContentFolders::Find(std::string_view folder, std::string_view name) {
    RefuseEscape(name);
    if (Node own = Document(YamlPath(folder, name))) return own;

    const std::size_t slash = name.rfind('/');
    if (slash == std::string_view::npos) return {};
    // Without a file of its own, "guns/pistol" in "weapons" is the key `pistol` of
    // weapons/guns.yaml.
    return Document(YamlPath(folder, name.substr(0, slash)))[name.substr(slash + 1)];
}

Node ContentFolders::Require(std::string_view folder, const Node& name) {
    // `Find` checks too, but without a node; checking here first ties the error to the place where
    // the name was written.
    RefuseEscape(name.Text(), name);
    Node found = Find(folder, name.Text());
    if (!found) name.Fail(fmt::format("there is no \"{}\" in {}/", name.Text(), folder));
    return found;
}

std::vector<std::string> ContentFolders::List(std::string_view folder) const {
    RefuseEscape(folder);
    // A set lists a name once even if several folders have it, and sorts the result.
    std::set<std::string> names;
    for (const std::string& root : folders_) {
        const fs::path top = fs::path(root) / folder;
        std::error_code missing;
        // With an error code, a folder that can't be opened gives an end iterator, so that root
        // adds nothing.
        for (const fs::path& file : fs::recursive_directory_iterator(top, missing)) {
            if (file.extension() == ".yaml") names.insert(file.lexically_relative(top).replace_extension());
        }
    }
    return {names.begin(), names.end()};
}

void ContentFolders::ReadAhead() {
    for (const std::string& name : List("")) {
        // The path is captured by value because the job may run after `name` is gone.
        Workers::Submit([this, path = YamlPath("", name)] {
            try {
                Document(path);
            } catch (const ContentError&) {
                // Reported when, and only if, something needs the file.
            }
        });
    }
}

namespace Content {

std::optional<std::string> ReadFile(std::string_view path) {
    return Run::Get<ContentFolders>().ReadFile(path);
}

Node Find(std::string_view folder, std::string_view name) {
    return Run::Get<ContentFolders>().Find(folder, name);
}

std::vector<std::string> List(std::string_view folder) {
    return Run::Get<ContentFolders>().List(folder);
}

const Node& Project() {
    return Run::Get<ContentFolders>().Project();
}

int LayerOf(const Node& node) {
    // A name listed under `layers` stands for its number there; other text must be a number
    // itself. Errors point at the node that asked, not at the project's entry.
    const Node& named = Project()["layers"][node.Text()];
    const std::optional<int> layer = ParseInt((named ? named : node).Text());
    if (!layer || *layer < 0 || *layer >= kLayerCount) node.Fail(fmt::format("there is no layer \"{}\"", node.Text()));
    return *layer;
}

}  // namespace Content

}  // namespace quarry
