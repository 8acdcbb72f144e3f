/*
 * Puts a mesh into one vertex array and five buffers, then draws ranges of its indices. The first
 * `Upload` creates the objects and later ones refill them, while the two update methods overwrite
 * part of what an upload has already sized. Normals, tangents and bones have buffers of their own,
 * so that a mesh without them falls back to constant values.
 */
#include "engine/render/gl/GlMesh.h"

#include <cstddef>

#include <GLES3/gl3.h>

#include "engine/render/gl/GlDriverCall.h"

namespace engine {
namespace {

// ShaderVariant's prelude declares the same locations.
enum Attribute : GLuint { kPosition, kColor, kUv, kUv2, kNormal, kTangent, kBones, kWeights };

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// Types other than float are normalized, so a color byte of 255 reaches the shader as 1.0. The
// attribute remembers the buffer bound to `GL_ARRAY_BUFFER` at this moment.
void DeclareAttribute(Attribute attribute, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                          BufferOffset(offset));
}

template <class T>
void Fill(GLenum target, const GlHandle& buffer, std::span<const T> data, GLenum usage) {
    // An index buffer is recorded in the bound vertex array, so the mesh's own array must be bound
    // before this.
    glBindBuffer(target, buffer.Name());
    const GlDriverCall call;
    glBufferData(target, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), usage);
}

/// Without values the attribute reads as its constant, which `Create` sets.
template <class T>
bool FillOptional(Attribute attribute, const GlHandle& buffer, std::span<const T> data,
                  GLenum usage) {
    if (data.empty()) {
        glDisableVertexAttribArray(attribute);
        return false;
    }
    Fill(GL_ARRAY_BUFFER, buffer, data, usage);
    glEnableVertexAttribArray(attribute);
    return true;
}

}  // namespace

void GlMesh::Create() {
    m_Array = GlHandle(GlHandle::Kind::VertexArray);
    for (GlHandle* buffer : {&m_Vertices, &m_Normals, &m_Tangents, &m_Bones, &m_Indices}) {
        *buffer = GlHandle(GlHandle::Kind::Buffer);
    }
    glBindVertexArray(m_Array.Name());
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices.Name());
    DeclareAttribute(kPosition, 3, GL_FLOAT, offsetof(Vertex, position));
    DeclareAttribute(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    DeclareAttribute(kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    DeclareAttribute(kUv2, 2, GL_FLOAT, offsetof(Vertex, uv2));
    // These constants are state of the context, not of the vertex array. A mesh without bones gets
    // bone 0 with weight 1 and three weights of 0.
    glVertexAttrib3f(kNormal, 0, 0, -1);
    glVertexAttrib4f(kTangent, 1, 0, 0, 1);
    glVertexAttribI4ui(kBones, 0, 0, 0, 0);
    glVertexAttrib4f(kWeights, 1, 0, 0, 0);
}

void GlMesh::Upload(std::span<const Vertex> vertices, const Extras& extras,
                    std::span<const std::uint32_t> indices) {
    // Must be read before `Create`, which makes `m_Array` test true: the first upload is taken as
    // static, and any later one marks the mesh as changing.
    const GLenum usage = m_Array ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    if (!m_Array) Create();
    glBindVertexArray(m_Array.Name());
    Fill(GL_ELEMENT_ARRAY_BUFFER, m_Indices, indices, usage);
    Fill(GL_ARRAY_BUFFER, m_Vertices, vertices, usage);
    if (FillOptional(kNormal, m_Normals, extras.normals, usage)) {
        // Relies on `Fill` having just left the normals' buffer bound; the tangents and bones
        // below do the same.
        glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, sizeof(Vector3), nullptr);
    }
    if (FillOptional(kTangent, m_Tangents, extras.tangents, usage)) {
        glVertexAttribPointer(kTangent, 4, GL_FLOAT, GL_FALSE, sizeof(Vector4), nullptr);
    }
    if (FillOptional(kBones, m_Bones, extras.bones, usage)) {
        // The integer form keeps bone numbers whole; the ordinary call would turn them into
        // floats.
        glVertexAttribIPointer(kBones, 4, GL_UNSIGNED_BYTE, sizeof(BoneWeight),
                               BufferOffset(offsetof(BoneWeight, bones)));
        // Weights lie in the same buffer as the bone numbers, so the two attributes are switched
        // on and off together.
        glEnableVertexAttribArray(kWeights);
        glVertexAttribPointer(kWeights, 4, GL_FLOAT, GL_FALSE, sizeof(BoneWeight),
                              BufferOffset(offsetof(BoneWeight, weights)));
    } else {
        glDisableVertexAttribArray(kWeights);
    }
}

// `first` counts vertices, not bytes. The run must fit in what the last `Upload` allocated, since
// this call cannot grow the buffer.
void GlMesh::UpdateVertices(std::size_t first, std::span<const Vertex> vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices.Name());
    const GlDriverCall call;
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(Vertex)),
                    static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data());
}

void GlMesh::UpdateIndices(std::size_t first, std::span<const std::uint32_t> indices) {
    // The array keeps its index buffer bound.
    glBindVertexArray(m_Array.Name());
    const GlDriverCall call;
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(std::uint32_t)),
                    static_cast<GLsizeiptr>(indices.size_bytes()), indices.data());
}

void GlMesh::Draw(IndexRange range, bool isLines) const {
    glBindVertexArray(m_Array.Name());
    const GlDriverCall call;
    // With an index buffer bound, the last argument is a byte offset: a range that starts at index
    // 6 begins at byte 24.
    glDrawElements(isLines ? GL_LINES : GL_TRIANGLES, static_cast<GLsizei>(range.count),
                   GL_UNSIGNED_INT, BufferOffset(range.first * sizeof(std::uint32_t)));
}

}  // namespace engine
