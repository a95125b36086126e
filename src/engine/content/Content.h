#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Node.h"

/// The run's content folders. Paths are relative to them, and one that would leave them throws a `ContentError`.
namespace quarry::Content {

/// A file's bytes; none when there is no such file.
std::optional<std::string> ReadFile(std::string_view path);

/// `<folder>/<name>.yaml`, parsed once. Small things may share a file: failing that, "a/b/c" is the key `c` of
/// `<folder>/a/b.yaml`. Absent when there is neither.
Node Find(std::string_view folder, std::string_view name);

/// The names of the YAML files in and below a folder, sorted.
std::vector<std::string> List(std::string_view folder);

/// project.yaml.
const Node& Project();

/// A layer by its number or by its name in project.yaml.
int LayerOf(const Node& node);

}  // namespace quarry::Content
