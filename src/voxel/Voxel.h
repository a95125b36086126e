#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/math/Color.h"

/// Volumes of coloured voxels that can be edited, animated and blown apart while the game runs.
namespace Kubrix {

using namespace quarry;

enum class VoxelState : std::uint8_t {
    Inactive,
    Active,
    Hidden,  ///< destroyed: as good as empty, until `Rebuild` brings it back
};

struct Voxel {
    static constexpr std::size_t BYTE_SIZE = 6;
    static constexpr std::uint8_t kDefaultValue = 128;

    VoxelState State = VoxelState::Inactive;
    /// Free for a game's own use; explosions can filter on it.
    std::uint8_t Value = 0;
    Color32 Color;

    bool Active() const { return State == VoxelState::Active; }

    static Voxel FromBytes(std::span<const std::uint8_t, BYTE_SIZE> bytes) {
        return {VoxelState{bytes[0]}, bytes[1], {bytes[2], bytes[3], bytes[4], bytes[5]}};
    }
    std::array<std::uint8_t, BYTE_SIZE> ToBytes() const {
        return {static_cast<std::uint8_t>(State), Value, Color.r, Color.g, Color.b, Color.a};
    }

    bool operator==(const Voxel&) const = default;
};

/// Voxel colours are cut off, where `ToColor32` would round.
constexpr Color32 TruncateToColor32(Color color) {
    constexpr auto byte = [](float channel) {
        return static_cast<std::uint8_t>(channel > 0 ? Clamp01(channel) * 255 : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

inline Voxel Tinted(Voxel voxel, Color tint) {
    voxel.Color = TruncateToColor32(ToColor(voxel.Color) * tint);
    return voxel;
}

}  // namespace Kubrix
