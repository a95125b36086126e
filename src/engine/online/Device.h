#pragma once

#include <string>

namespace quarry::Device {

/// Random, made once and kept in the data folder, so it says nothing about the machine.
std::string UniqueIdentifier();

}  // namespace quarry::Device
