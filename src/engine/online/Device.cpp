#include "engine/online/Device.h"

#include <fmt/core.h>

#include <random>

#include "engine/base/Text.h"
#include "engine/storage/DataFiles.h"

namespace quarry::Device {

std::string UniqueIdentifier() {
    constexpr char kFile[] = "device-id";
    std::string identifier(Trim(DataFiles::Read(kFile).value_or("")));
    if (!identifier.empty()) return identifier;

    std::random_device entropy;  // the run's seed would give every installation the same one
    for (int word = 0; word < 4; ++word) identifier += fmt::format("{:08x}", entropy());
    DataFiles::Write(kFile, identifier);
    return identifier;
}

}  // namespace quarry::Device
