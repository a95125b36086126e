#pragma once

#include <array>
#include <string_view>

#include "engine/math/Vector.h"

namespace quarry {

/// A side of a box, with the directions in which a picture lies on it when it is seen from outside.
struct BoxFace {
    std::string_view name;
    Vec3 normal, right, up;
};

inline constexpr std::array<BoxFace, 6> kBoxFaces{{
    {"right", kRight, kForward, kUp},
    {"left", kLeft, kBack, kUp},
    {"top", kUp, kRight, kForward},
    {"bottom", kDown, kRight, kBack},
    {"front", kForward, kLeft, kUp},
    {"back", kBack, kRight, kUp},
}};

inline const BoxFace& NearestBoxFace(Vec3 normal) {
    const BoxFace* nearest = &kBoxFaces.front();
    for (const BoxFace& face : kBoxFaces) {
        if (Dot(face.normal, normal) > Dot(nearest->normal, normal)) nearest = &face;
    }
    return *nearest;
}

}  // namespace quarry
