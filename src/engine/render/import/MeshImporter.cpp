/*
 * Builds a mesh from a JSON object, either as a grid or from explicit positions and indices. The
 * shape is read first, since the mesh must exist before its other data can be set on it. A second
 * walk over the same object then applies the vertex attributes and sub-meshes, and rejects keys
 * that don't suit the chosen form.
 */
#include "engine/render/import/MeshImporter.h"

#include <stdexcept>

#include "engine/content/AssetImport.h"
#include "engine/render/Mesh.h"
#include "engine/render/import/ReadValue.h"

namespace engine {
namespace {

template <class T>
T ReadOr(AssetImport& import, const Json& object, std::string_view key, T value) {
    // An absent key leaves the fallback in place, and so does a value whose reading throws, since
    // the assignment is then not reached.
    if (const Json* json = object.Find(key)) {
        import.GetMistakes().At(key, [&] { value = ReadValue<T>(*json); });
    }
    return value;
}

Ref<Mesh> ReadShape(AssetImport& import, const Json& json) {
    // The presence of "positions" alone chooses the form, even if its value turns out to be bad.
    if (!json.Find("positions")) {
        return Mesh::MakeGrid(ReadOr(import, json, "rect", Rect(-0.5f, -0.5f, 1, 1)), {0, 0, 1, 1},
                              ReadOr(import, json, "columns", 1), ReadOr(import, json, "rows", 1));
    }
    const auto mesh = MakeAsset<Mesh>();
    mesh->SetTriangles(ReadOr(import, json, "positions", std::vector<Vector3>()),
                       ReadOr(import, json, "indices", std::vector<int>()));
    return mesh;
}

}  // namespace

void MeshImporter::Build(AssetImport& import) {
    const Ref<Mesh> mesh = ReadShape(import, m_Json);
    import.Add(mesh);
    const bool isGrid = !m_Json.Find("positions");
    import.GetMistakes().ForEachMember(m_Json, [&](const std::string& key, const Json& value) {
        if (key == "uvs") return mesh->SetUvs(ReadValue<std::vector<Vector2>>(value));
        if (key == "colors") return mesh->SetColors(ReadValue<std::vector<Color>>(value));
        if (key == "normals") return mesh->SetNormals(ReadValue<std::vector<Vector3>>(value));
        if (key == "subMeshes") return mesh->SetSubMeshes(ReadValue<std::vector<int>>(value));
        // Shape keys were consumed by ReadShape and are only checked here: "rows" beside
        // "positions" is an unknown field, as is "indices" in a grid.
        const bool isShape = isGrid ? key == "rect" || key == "columns" || key == "rows"
                                    : key == "positions" || key == "indices";
        if (!isShape) throw std::invalid_argument("unknown field");
    });
}

}  // namespace engine
