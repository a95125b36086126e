#pragma once

#include <string>

#include "engine/content/Asset.h"

namespace quarry {

class Picture;

/// Another game of the maker, for the pause popup to promote.
struct OtherGamesButtonObj {
    std::string GameName;
    /// Its store page.
    std::string GameLink;
    AssetPtr<Picture> GameImage;
};

}  // namespace quarry
