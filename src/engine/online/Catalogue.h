#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quarry {

/// One scene that a content server offers.
struct Location {
    /// The bundle that it comes with.
    std::string label;
    /// What the game asks for it by.
    std::string key;
    /// Below the server's address. The scene is named after it, without folders and extension.
    std::string file;
    std::size_t size = 0;
    std::string sha256;

    std::string SceneName() const;
    /// The bytes have the size and the checksum that the catalogue promised.
    bool Matches(std::string_view bytes) const;
};

/// The locations of one label. Throws a `ContentError` when the catalogue is malformed, lacks the label, names a
/// file that is too large or would leave its folder, or offers more scenes or bytes than a bundle may hold (a file
/// named twice counts once).
std::vector<Location> ReadCatalogue(std::string_view yaml, const std::string& label);

/// In lower-case hexadecimal digits.
std::string Sha256(std::string_view bytes);

}  // namespace quarry
