#pragma once

#include <vector>

#include "engine/model/AccessorReader.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Makes a mesh of a model's mesh: one sub-mesh for each of its primitives, which must be
/// triangles, with the material index of each (-1 for none).
class MeshReader {
public:
    explicit MeshReader(AccessorReader& accessors) : m_Accessors(accessors) {}

    /// A mesh bent by a skin of `joints` bones, whose vertices must each name its bones and weigh
    /// something; or by none, when `joints` is negative.
    Ref<Mesh> Read(const tinygltf::Mesh& mesh, std::vector<int>& materials, int joints = -1);

private:
    struct Streams {
        std::vector<Vertex> vertices;
        std::vector<Vector3> normals;
        std::vector<Vector4> tangents;
        std::vector<BoneWeight> bones;
        std::vector<std::uint32_t> indices;
        std::vector<int> indexCounts;
        bool hasNormals = false;
        bool hasTangents = false;
        bool hasBones = false;
    };

    void ReadPrimitive(const tinygltf::Primitive& primitive, Streams& streams);
    void ReadAttributes(const tinygltf::Primitive& primitive, std::size_t first, Streams& streams);
    void ReadBones(const tinygltf::Primitive& primitive, std::size_t first, Streams& streams);
    /// Gives each corner of the primitive's triangles a vertex of its own, facing as its face does.
    static void MakeFlat(std::size_t first, std::size_t firstIndex, Streams& streams);
    /// -1 when the primitive has no such attribute.
    static int Find(const tinygltf::Primitive& primitive, const char* attribute);
    std::vector<float> ReadAttribute(int accessor, int width, std::size_t count);

    AccessorReader& m_Accessors;
    int m_Joints = -1;
};

}  // namespace engine
