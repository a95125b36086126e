/*
 * Puts a batch's vertices and indexes into two buffers and draws them through a vertex array that
 * knows their layout. A mesh can be filled again: `Upload` replaces the contents, the look and the
 * bounds together.
 */
#include "engine/render/device/GpuMesh.h"

#include <cstddef>

namespace quarry {
namespace {

// Whole-number types are normalized, so that 255 in a colour or 127 in a normal arrives as 1.
void Attribute(GLuint location, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

}  // namespace

GpuMesh::GpuMesh() {
    glGenVertexArrays(1, &layout_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indexes_);

    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    // The vertex array remembers this binding, so it must be bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexes_);
    Attribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    Attribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    Attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    Attribute(3, 4, GL_BYTE, offsetof(Vertex, normal));
}

GpuMesh::~GpuMesh() {
    glDeleteVertexArrays(1, &layout_);
    glDeleteBuffers(1, &vertices_);
    glDeleteBuffers(1, &indexes_);
}

void GpuMesh::Upload(const Batch& batch, GLenum usage) {
    // Without this the indexes would go to the buffer of whichever vertex array was bound last.
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, std::span(batch.vertices).size_bytes(), batch.vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(batch.indexes).size_bytes(), batch.indexes.data(), usage);
    indexCount_ = static_cast<GLsizei>(batch.indexes.size());
    look_ = batch.look;
    bounds_ = batch.bounds;
}

void GpuMesh::Draw() const {
    glBindVertexArray(layout_);
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
}

}  // namespace quarry
