#pragma once

#include <GLES3/gl3.h>

#include <compare>
#include <span>

#include "engine/render/device/Lighting.h"
#include "engine/render/device/View.h"

namespace quarry {

/// The one shader, compiled with just the features that a draw call needs: without a graphics card, each of them
/// costs a noticeable share of the frame.
class Shader {
public:
    struct Features {
        /// Sun, ambient light and fog.
        bool world = false;
        bool textured = false;
        /// Leaves out the picture's clear pixels.
        bool cutout = false;
        int lamps = 0;

        auto operator<=>(const Features&) const = default;
    };

    /// Throws a `std::runtime_error` with the driver's log.
    explicit Shader(Features features);
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    ~Shader();

    void Use(const View& view) const;
    /// After `Use`. Added light fades to nothing in the fog, rather than to the fog's colour.
    void SetLighting(const Lighting& lighting, std::span<const Lighting::Lamp> lamps, bool additive) const;

private:
    GLuint program_;
    GLint clip_, ahead_, ambient_, sun_, towardsSun_, fog_, lampPlaces_, lampColors_;
};

}  // namespace quarry
