#pragma once

#include <GLES3/gl3.h>

#include "engine/render/device/Batch.h"

namespace quarry {

/// A batch in the device's memory.
class GpuMesh {
public:
    GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;
    ~GpuMesh();

    /// `usage` is OpenGL's hint of how often it will be drawn.
    void Upload(const Batch& batch, GLenum usage);
    /// With whatever program and state are set.
    void Draw() const;

    const Look& look() const { return look_; }
    const Bounds& bounds() const { return bounds_; }
    int TriangleCount() const { return indexCount_ / 3; }

private:
    GLuint layout_ = 0;
    GLuint vertices_ = 0;
    GLuint indexes_ = 0;
    GLsizei indexCount_ = 0;
    Look look_;
    Bounds bounds_;
};

}  // namespace quarry
