#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <cstdint>
#include <unordered_map>

namespace quarry {

class Picture;

/// The device's copies of the pictures in use, with their alpha premultiplied.
class Textures {
public:
    /// In the world a picture repeats and softens with distance; on the screen it does neither.
    enum class Use { World, Screen };

    Textures();
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;
    ~Textures();

    /// Makes it the one that the shaders read, and returns whether it has clear pixels.
    bool Bind(const Picture& picture, Use use);

    /// Frees those that have gone unused for a while.
    void EndFrame();

private:
    struct Texture {
        GLuint id = 0;
        bool hasHoles = false;
        bool hasMipmaps = false;
        int idleFrames = 0;
    };

    static Texture Upload(const Picture& picture);

    /// By the picture's revision.
    std::unordered_map<std::uint64_t, Texture> textures_;
    /// For each use, the sharp one and the smooth one.
    std::array<GLuint, 4> samplers_{};
};

}  // namespace quarry
