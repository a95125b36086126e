#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The ad service of earlier builds, which nothing in play calls.
namespace quarry::ZephraAdNetwork {

void Initialize();

/// 0 to 3 are the first four zones, and 4 and 5 both the fifth.
std::optional<std::string> GetZoneID(int index);

/// Each returns whether an ad is being shown. Every placement plays the launch zone's.
bool PlayAd(std::string_view placementName);
bool PlayNormalAd(const std::string& zoneID);

}  // namespace quarry::ZephraAdNetwork
