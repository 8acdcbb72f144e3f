/*
 * Gathers the primitives of a glTF mesh into one set of vertex streams and one index list, then
 * hands them to a new Mesh with a sub-mesh for each primitive. Read keeps the streams across its
 * calls of ReadPrimitive, which appends positions, attributes, bones and indices in that order, as
 * the later steps count their vertices from the positions. Normals, tangents and bones are padded
 * to the length of the vertices, so one index serves all four streams. Bad data ends in an
 * exception that names the primitive.
 */
#include "engine/model/MeshReader.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/Format.h"
#include "engine/model/ModelSpace.h"

namespace engine {
namespace {

constexpr int kTriangles = TINYGLTF_MODE_TRIANGLES;
// A mode of -1 counts as triangles, which is glTF's default.
constexpr int kDefaultMode = -1;
// Bone indices are stored in 8 bits, so a larger one is held at 255 rather than wrapping round:
// 300 would otherwise become 44.
constexpr std::uint32_t kMaxBoneIndex = 255;

bool AllFinite(const std::vector<float>& values) {
    return std::ranges::all_of(values, [](float value) { return std::isfinite(value); });
}

}  // namespace

Ref<Mesh> MeshReader::Read(const tinygltf::Mesh& mesh, std::vector<int>& materials, int joints) {
    m_Joints = joints;
    Streams streams;
    materials.clear();
    for (std::size_t i = 0; i < mesh.primitives.size(); ++i) {
        try {
            ReadPrimitive(mesh.primitives[i], streams);
        } catch (const std::exception& error) {
            throw std::runtime_error(Format("primitives[{0}]: {1}", i, error.what()));
        }
        materials.push_back(mesh.primitives[i].material);
    }
    const auto result = MakeAsset<Mesh>();
    result->SetGeometry(streams.vertices, streams.indices);
    // A stream goes to the mesh once any primitive has supplied it; primitives that had none hold
    // fillers there, such as the tangent (1, 0, 0, 1).
    if (streams.hasNormals) result->SetNormals(streams.normals);
    if (streams.hasTangents) result->SetTangents(streams.tangents);
    if (streams.hasBones) result->SetBoneWeights(streams.bones);
    result->SetSubMeshes(streams.indexCounts);
    return result;
}

void MeshReader::ReadPrimitive(const tinygltf::Primitive& primitive, Streams& streams) {
    if (primitive.mode != kTriangles && primitive.mode != kDefaultMode) {
        throw std::runtime_error("only triangles are drawn");
    }
    const int position = Find(primitive, "POSITION");
    if (position < 0) throw std::runtime_error("there are no positions");
    // Indices in the file count from the primitive's own first vertex, so they are moved by this
    // offset: after a primitive of 4 vertices, index 2 of the next becomes 6.
    const std::size_t first = streams.vertices.size();
    const std::vector<float> positions = m_Accessors.ReadFloats(position, 3);
    if (!AllFinite(positions)) throw std::runtime_error("a position is not finite");
    const std::size_t count = positions.size() / 3;
    streams.vertices.resize(first + count);
    for (std::size_t i = 0; i < count; ++i) {
        streams.vertices[first + i].position = ModelSpace::FromFile(
            Vector3(positions[3 * i], positions[3 * i + 1], positions[3 * i + 2]));
    }
    ReadAttributes(primitive, first, streams);
    ReadBones(primitive, first, streams);

    const std::size_t firstIndex = streams.indices.size();
    if (primitive.indices >= 0) {
        const std::vector<std::uint32_t> indices = m_Accessors.ReadIntegers(primitive.indices, 1);
        for (const std::uint32_t index : indices) {
            // Tested before the offset is added, since the sum could fall among a later
            // primitive's vertices, and MakeFlat looks vertices up without a check.
            if (index >= count)
                throw std::runtime_error(
                    Format("index {0} is beyond the {1} vertices", index, count));
            streams.indices.push_back(static_cast<std::uint32_t>(first + index));
        }
    } else {
        for (std::size_t i = 0; i < count; ++i)
            streams.indices.push_back(static_cast<std::uint32_t>(first + i));
    }
    const std::size_t indexCount = streams.indices.size() - firstIndex;
    // The swap below and MakeFlat step by three and read i + 2, so a remainder would take them
    // past the end.
    if (indexCount % 3 != 0) throw std::runtime_error("the indices are not whole triangles");
    // The mirroring of ModelSpace turns the file's front faces around.
    for (std::size_t i = firstIndex; i < streams.indices.size(); i += 3) {
        std::swap(streams.indices[i + 1], streams.indices[i + 2]);
    }
    // Without normals, faces are drawn flat, as glTF asks.
    if (Find(primitive, "NORMAL") < 0) MakeFlat(first, firstIndex, streams);
    streams.indexCounts.push_back(static_cast<int>(indexCount));
}

// Shared corners cannot carry a normal for each face, so a quad of 4 vertices and 6 indices
// becomes 6 vertices. The streams are replaced from `first` to their end, so this must run while
// the primitive is the last one in them, and after the winding is turned, as the normals follow
// the order of the corners.
void MeshReader::MakeFlat(std::size_t first, std::size_t firstIndex, Streams& streams) {
    std::vector<Vertex> vertices;
    std::vector<Vector4> tangents;
    std::vector<BoneWeight> bones;
    for (std::size_t i = firstIndex; i < streams.indices.size(); ++i) {
        const std::uint32_t index = streams.indices[i];
        vertices.push_back(streams.vertices[index]);
        tangents.push_back(streams.tangents[index]);
        bones.push_back(streams.bones[index]);
        // Corner i now has the vertex at the same place in the new run: with first 4 and
        // firstIndex 6, i = 8 gives 4 + 8 - 6 = 6.
        streams.indices[i] = static_cast<std::uint32_t>(first + i - firstIndex);
    }
    std::vector<Vector3> normals;
    for (std::size_t i = 0; i < vertices.size(); i += 3) {
        const Vector3 a = vertices[i].position;
        // Our front faces wind clockwise, in a left-handed space.
        const Vector3 normal =
            Vector3::Cross(vertices[i + 1].position - a, vertices[i + 2].position - a).Normalized();
        normals.insert(normals.end(), 3, normal);
    }
    const auto replace = [first](auto& stream, auto& made) {
        stream.resize(first);
        stream.insert(stream.end(), made.begin(), made.end());
    };
    replace(streams.vertices, vertices);
    replace(streams.normals, normals);
    replace(streams.tangents, tangents);
    replace(streams.bones, bones);
    streams.hasNormals = true;
}

void MeshReader::ReadAttributes(const tinygltf::Primitive& primitive, std::size_t first,
                                Streams& streams) {
    const std::size_t count = streams.vertices.size() - first;
    Vertex* vertices = streams.vertices.data() + first;
    // Both streams grow even when the primitive lacks the attribute: MakeFlat reads a tangent for
    // each corner, and the values below are written by index into places that must exist.
    streams.normals.resize(first + count, Vector3::Up());
    streams.tangents.resize(first + count, Vector4(1, 0, 0, 1));
    if (const int normal = Find(primitive, "NORMAL"); normal >= 0) {
        const auto values = ReadAttribute(normal, 3, count);
        for (std::size_t i = 0; i < count; ++i) {
            streams.normals[first + i] =
                ModelSpace::FromFile(Vector3(values[3 * i], values[3 * i + 1], values[3 * i + 2]));
        }
        streams.hasNormals = true;
    }
    if (const int tangent = Find(primitive, "TANGENT"); tangent >= 0) {
        const auto values = ReadAttribute(tangent, 4, count);
        for (std::size_t i = 0; i < count; ++i) {
            // Negating x mirrors the tangent, and a mirror reverses the cross product of normal
            // and tangent, so w changes sign too to keep the bitangent on its side: (1, 0, 0, 1)
            // becomes (-1, 0, 0, -1).
            streams.tangents[first + i] =
                Vector4(-values[4 * i], values[4 * i + 1], values[4 * i + 2], -values[4 * i + 3]);
        }
        streams.hasTangents = true;
    }
    // Texture rows, and v, run from the bottom up here, and from the top down in the file.
    const auto readUvs = [&](const char* name, Vector2 Vertex::* field) {
        const int uv = Find(primitive, name);
        if (uv < 0) return;
        const auto values = ReadAttribute(uv, 2, count);
        for (std::size_t i = 0; i < count; ++i) {
            // A v of 0.25 in the file becomes 0.75.
            vertices[i].*field = Vector2(values[2 * i], 1 - values[2 * i + 1]);
        }
    };
    readUvs("TEXCOORD_0", &Vertex::uv);
    readUvs("TEXCOORD_1", &Vertex::uv2);
    if (const int color = Find(primitive, "COLOR_0"); color >= 0) {
        const int width = m_Accessors.WidthOf(color);
        if (width != 3 && width != 4) throw std::runtime_error("COLOR_0: colours are vec3 or vec4");
        const auto values = ReadAttribute(color, width, count);
        for (std::size_t i = 0; i < count; ++i) {
            const float* c = &values[static_cast<std::size_t>(width) * i];
            vertices[i].color = Color32(Color(c[0], c[1], c[2], width == 4 ? c[3] : 1));
        }
    }
}

void MeshReader::ReadBones(const tinygltf::Primitive& primitive, std::size_t first,
                           Streams& streams) {
    const std::size_t count = streams.vertices.size() - first;
    // A vertex without weights stays where the mesh puts it.
    streams.bones.resize(first + count, BoneWeight{.weights = {0, 0, 0, 0}});
    const int joints = Find(primitive, "JOINTS_0");
    const int weights = Find(primitive, "WEIGHTS_0");
    if (joints < 0 && weights < 0) return;
    if (joints < 0 || weights < 0) throw std::runtime_error("JOINTS_0 and WEIGHTS_0 come together");
    // Joints are integers and do not pass through ReadAttribute, so their count is checked here,
    // before the loop reads four for each vertex.
    if (m_Accessors.CountOf(joints) != count)
        throw std::runtime_error("JOINTS_0: not one for each vertex");
    const std::vector<std::uint32_t> bones = m_Accessors.ReadIntegers(joints, 4);
    const std::vector<float> values = ReadAttribute(weights, 4, count);
    for (std::size_t i = 0; i < count; ++i) {
        BoneWeight& weight = streams.bones[first + i];
        float total = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            // The test below uses the index as read, not the one held at 255: joint 300 in a skin
            // of 256 bones would pass after the clamp.
            weight.bones[k] = static_cast<std::uint8_t>(std::min(bones[4 * i + k], kMaxBoneIndex));
            weight.weights[k] = std::max(values[4 * i + k], 0.0f);
            total += weight.weights[k];
            // A bone of no weight may be any, as exporters fill unused places with 0.
            if (m_Joints >= 0 && weight.weights[k] > 0 &&
                bones[4 * i + k] >= static_cast<std::uint32_t>(m_Joints)) {
                throw std::runtime_error(
                    Format("JOINTS_0: vertex {0} names joint {1} of a skin of {2}", i,
                           bones[4 * i + k], m_Joints));
            }
        }
        // A vertex given weights in a skinned mesh needs at least one above 0; a mesh read without
        // a skin may have none.
        if (m_Joints >= 0 && total <= 0) {
            throw std::runtime_error(
                Format("WEIGHTS_0: vertex {0} weighs nothing on any joint", i));
        }
    }
    streams.hasBones = true;
}

int MeshReader::Find(const tinygltf::Primitive& primitive, const char* attribute) {
    const auto found = primitive.attributes.find(attribute);
    return found == primitive.attributes.end() ? -1 : found->second;
}

// The callers index the result by vertex without further checks, so a length other than count
// times width is refused: 10 vertices of width 3 need exactly 30 floats.
std::vector<float> MeshReader::ReadAttribute(int accessor, int width, std::size_t count) {
    std::vector<float> values = m_Accessors.ReadFloats(accessor, width);
    if (values.size() != count * static_cast<std::size_t>(width)) {
        throw std::runtime_error(Format("accessors[{0}]: not one value for each vertex", accessor));
    }
    if (!AllFinite(values))
        throw std::runtime_error(Format("accessors[{0}]: a value is not finite", accessor));
    return values;
}

}  // namespace engine
