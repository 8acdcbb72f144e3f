#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/content/AssetImport.h"
#include "engine/model/AccessorReader.h"
#include "engine/model/MeshReader.h"
#include "engine/render/Material.h"
#include "engine/render/components/SkinnedMeshRenderer.h"
#include "engine/world/SceneNode.h"

namespace engine {

/// Turns a read model into a template: a root named after the file, the model's nodes below it,
/// and a renderer on each node that has a mesh. Each mistake is noted at its place in the file.
class ModelBuilder {
public:
    ModelBuilder(AssetImport& import, const tinygltf::Model& model)
        : m_Import(import),
          m_Mistakes(import.GetMistakes()),
          m_Model(model),
          m_Meshes(m_Accessors) {}

    /// Adds the root to the import, and the meshes as parts named after them.
    void Build();

    /// The nodes made, in the file's order; null for one that no scene reaches.
    const std::vector<SceneNode*>& GetNodes() const { return m_Nodes; }
    /// Named after the file's animations.
    const std::vector<Ref<AnimationClip>>& GetClips() const { return m_Clips; }

private:
    std::vector<int> FindTopNodes() const;
    void AddClips(const Transform& root);
    void MakeTree(const std::vector<int>& top, Transform& root);
    void Place(SceneNode& node, const tinygltf::Node& source);
    void AddRenderer(SceneNode& node, const tinygltf::Node& source);
    void AddSkin(SkinnedMeshRenderer& renderer, const tinygltf::Skin& skin, Mesh& mesh);
    /// A mesh for each pair of mesh and skin, since the skin decides its bind poses.
    Ref<Mesh> MeshFor(int mesh, int skin, std::vector<int>& materials);
    std::vector<Ref<Material>> MaterialsFor(const std::vector<int>& indices);
    Ref<Material> LoadMaterial(int index);

    AssetImport& m_Import;
    Mistakes& m_Mistakes;
    const tinygltf::Model& m_Model;
    AccessorReader m_Accessors{m_Model};
    MeshReader m_Meshes;
    std::vector<SceneNode*> m_Nodes;
    struct MadeMesh {
        Ref<Mesh> mesh;
        std::vector<int> materials;
    };
    std::map<std::pair<int, int>, MadeMesh> m_MadeMeshes;
    std::map<int, Ref<Material>> m_Materials;
    Ref<Material> m_Plain;
    std::vector<Ref<AnimationClip>> m_Clips;
};

}  // namespace engine
