#include "engine/online/Catalogue.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <set>

#include "engine/base/Text.h"
#include "engine/content/Node.h"
#include "engine/storage/Files.h"

namespace quarry {
namespace {

constexpr int kMaxFileSize = 8 << 20;
/// A map shows six levels; a label with ten times as many is no bundle of levels.
constexpr std::size_t kMaxLocations = 64;
/// Four files of the largest size, and some nine hundred times what a bundle of ours weighs.
constexpr std::size_t kMaxBundleSize = std::size_t{32} << 20;

/// It means the same in an address as in a folder, and cannot leave either.
bool IsPlainPath(std::string_view path) {
    const auto isPlain = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || Contains("/._-", {&c, 1});
    };
    return StaysInside(path) && std::ranges::all_of(path, isPlain);
}

Location ReadLocation(const Node& entry, const std::string& label) {
    const std::string& file = entry.Require("file").Text();
    if (!IsPlainPath(file)) entry.Fail(fmt::format("the file name \"{}\" is refused", file));
    const int size = entry.Require("size").Int();
    if (size <= 0 || size > kMaxFileSize) entry.Fail(fmt::format("the size of \"{}\" is refused", file));

    return {label, entry.Require("key").Text(), file, static_cast<std::size_t>(size), entry.Require("sha256").Text()};
}

}  // namespace

std::string Location::SceneName() const {
    return std::filesystem::path(file).stem();
}

bool Location::Matches(std::string_view bytes) const {
    return bytes.size() == size && Sha256(bytes) == sha256;
}

std::vector<Location> ReadCatalogue(std::string_view yaml, const std::string& label) {
    const Node catalogue = Node::Parse(yaml, "catalogue.yaml");
    const Node& entries = catalogue.Require(label);
    if (entries.Items().size() > kMaxLocations) entries.Fail(fmt::format("more than {} scenes", kMaxLocations));

    std::vector<Location> locations;
    std::set<std::string> files;
    std::size_t bundleSize = 0;
    for (const Node& entry : entries.Items()) {
        const Location& location = locations.emplace_back(ReadLocation(entry, label));
        if (files.insert(location.file).second) bundleSize += location.size;
        if (bundleSize > kMaxBundleSize) entries.Fail(fmt::format("more than {} bytes", kMaxBundleSize));
    }
    return locations;
}

std::string Sha256(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace quarry
