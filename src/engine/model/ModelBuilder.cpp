/*
 * Builds a template from a parsed glTF model in passes that depend on one another. Build adds the
 * root, makes the tree of nodes, then gives the nodes their renderers, and last reads the
 * animations. m_Nodes ties the passes together: it maps a node's number in the file to the node
 * made for it, or null, and skins and clips look their targets up there. Meshes are cached by mesh
 * and skin, and materials by number, so nodes that share them in the file share them here. Work on
 * a part of the file runs inside m_Mistakes.At, which is given that part's place.
 */
#include "engine/model/ModelBuilder.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/Format.h"
#include "engine/base/Paths.h"
#include "engine/content/TemplateBuilder.h"
#include "engine/model/ClipReader.h"
#include "engine/model/ModelSpace.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/render/shader/ShaderVariant.h"
#include "engine/world/Transform.h"

namespace engine {
namespace {

constexpr std::string_view kMaterialExtension = ".mat";
// Compared with a squared length, so it stands for a rotation of length 1e-6.
constexpr float kTinyRotation = 1e-12f;

// The index is compared as a signed number, so -1 is refused as well as one past the end, with a
// message such as "there is no mesh 7".
template <class T>
const T& At(const std::vector<T>& list, int index, std::string_view what) {
    if (index < 0 || index >= std::ssize(list)) {
        throw std::runtime_error(Format("there is no {0} {1}", what, index));
    }
    return list[static_cast<std::size_t>(index)];
}

/// Also as floats, which hold less than the file's doubles.
bool AllFinite(const std::vector<double>& values) {
    return std::ranges::all_of(
        values, [](double value) { return std::isfinite(static_cast<float>(value)); });
}

Vector3 ToVector3(const std::vector<double>& values) {
    return {static_cast<float>(values[0]), static_cast<float>(values[1]),
            static_cast<float>(values[2])};
}

// glTF stores matrices column by column: row 1 of column 3, the y of the translation, is
// values[13].
Matrix4 ToMatrix(const float* values) {
    Matrix4 matrix;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) matrix.At(row, column) = values[4 * column + row];
    }
    return matrix;
}

std::string NodeName(const tinygltf::Node& node, std::size_t index) {
    return node.name.empty() ? Format("Node {0}", index) : node.name;
}

}  // namespace

void ModelBuilder::Build() {
    const Ref<SceneNode> root = SceneNode::CreateTemplate(std::string());
    m_Import.Add(root);
    if (m_Model.nodes.size() > TemplateBuilder::kMaxObjects) {
        throw std::runtime_error(
            Format("a model may have {0} nodes", TemplateBuilder::kMaxObjects));
    }
    m_Nodes.assign(m_Model.nodes.size(), nullptr);
    std::vector<int> top;
    m_Mistakes.At("scenes", [&] { top = FindTopNodes(); });
    MakeTree(top, root->GetTransform());
    // Renderers wait until the whole tree stands, since a skin may name joints that come later in
    // the file than the node that wears it.
    for (std::size_t i = 0; i < m_Nodes.size(); ++i) {
        if (!m_Nodes[i]) continue;
        m_Mistakes.At(Format("nodes[{0}]", i), [&] { AddRenderer(*m_Nodes[i], m_Model.nodes[i]); });
    }
    AddClips(root->GetTransform());
}

void ModelBuilder::AddClips(const Transform& root) {
    ClipReader clips(m_Accessors, m_Nodes, root);
    for (std::size_t i = 0; i < m_Model.animations.size(); ++i) {
        const tinygltf::Animation& animation = m_Model.animations[i];
        m_Mistakes.At(Format("animations[{0}]", i), [&] {
            const auto clip = clips.Read(animation);
            m_Import.Add(clip,
                         animation.name.empty() ? Format("Animation {0}", i) : animation.name);
            // Reached only when the clip was read and added, so m_Clips may be shorter than the
            // model's animations, and its places need not match their numbers.
            m_Clips.push_back(clip);
        });
    }
}

std::vector<int> ModelBuilder::FindTopNodes() const {
    if (!m_Model.scenes.empty()) {
        // A negative defaultScene means that the file names none, and the first scene is taken.
        const int scene = std::max(m_Model.defaultScene, 0);
        return At(m_Model.scenes, scene, "scene").nodes;
    }
    // Without scenes, every node that is nobody's child stands at the top.
    std::vector<bool> isChild(m_Model.nodes.size());
    for (const tinygltf::Node& node : m_Model.nodes) {
        for (const int child : node.children) {
            if (child >= 0 && child < std::ssize(isChild))
                isChild[static_cast<std::size_t>(child)] = true;
        }
    }
    std::vector<int> top;
    for (std::size_t i = 0; i < isChild.size(); ++i) {
        if (!isChild[i]) top.push_back(static_cast<int>(i));
    }
    return top;
}

void ModelBuilder::MakeTree(const std::vector<int>& top, Transform& root) {
    // Walked with a list rather than by recursion, so that a deep file cannot end the stack.
    std::vector<std::pair<int, Transform*>> open;
    // Pushed in reverse, as the list is taken from its end, so that siblings are made in the
    // file's order: with top nodes 0 and 5, and 1 and 2 below 0, the order is 0, 1, 2, 5.
    for (auto index = top.rbegin(); index != top.rend(); ++index) open.emplace_back(*index, &root);
    while (!open.empty()) {
        const auto [index, parent] = open.back();
        open.pop_back();
        m_Mistakes.At(Format("nodes[{0}]", index), [&, index = index, parent = parent] {
            const tinygltf::Node& source = At(m_Model.nodes, index, "node");
            SceneNode*& made = m_Nodes[static_cast<std::size_t>(index)];
            // Since a node is made once and its children are listed only then, this also ends a
            // walk round a cycle.
            if (made)
                throw std::runtime_error(
                    "a node may have only one parent, and is never its own ancestor");
            const Ref<SceneNode> node =
                SceneNode::CreateTemplate(NodeName(source, static_cast<std::size_t>(index)));
            node->GetTransform().SetParent(parent, false);
            // Recorded before Place, which may throw: the node then stays in the tree with the
            // transform it has so far, but its children are not listed.
            made = node.Get();
            Place(*node, source);
            for (auto child = source.children.rbegin(); child != source.children.rend(); ++child) {
                open.emplace_back(*child, &node->GetTransform());
            }
        });
    }
}

void ModelBuilder::Place(SceneNode& node, const tinygltf::Node& source) {
    Transform& transform = node.GetTransform();
    // A matrix replaces translation, rotation and scale. It is converted to our space whole and
    // split into parts afterwards, so the parts need no conversion of their own.
    if (!source.matrix.empty()) {
        if (source.matrix.size() != 16 || !AllFinite(source.matrix)) {
            throw std::runtime_error("matrix: expected 16 finite numbers");
        }
        float values[16];
        std::ranges::transform(source.matrix, values,
                               [](double v) { return static_cast<float>(v); });
        const Matrix4 matrix = ModelSpace::FromFile(ToMatrix(values));
        transform.SetLocalPosition(matrix.GetPosition());
        transform.SetLocalRotation(matrix.GetRotation());
        transform.SetLocalScale(matrix.GetScale());
        return;
    }
    // False when the file leaves the part out, and the transform then keeps its own value; a part
    // of the wrong length throws before it is indexed.
    const auto check = [](const std::vector<double>& values, std::size_t size, const char* name) {
        if (values.empty()) return false;
        if (values.size() != size || !AllFinite(values)) {
            throw std::runtime_error(Format("{0}: expected {1} finite numbers", name, size));
        }
        return true;
    };
    if (check(source.translation, 3, "translation")) {
        transform.SetLocalPosition(ModelSpace::FromFile(ToVector3(source.translation)));
    }
    if (check(source.rotation, 4, "rotation")) {
        const Quaternion rotation(
            static_cast<float>(source.rotation[0]), static_cast<float>(source.rotation[1]),
            static_cast<float>(source.rotation[2]), static_cast<float>(source.rotation[3]));
        // A zero rotation, which some exporters write, stays the identity.
        if (Quaternion::Dot(rotation, rotation) > kTinyRotation) {
            transform.SetLocalRotation(ModelSpace::FromFile(rotation).Normalized());
        }
    }
    // Mirroring an axis does not change the sizes along it, so scale is taken as it stands.
    if (check(source.scale, 3, "scale")) transform.SetLocalScale(ToVector3(source.scale));
}

void ModelBuilder::AddRenderer(SceneNode& node, const tinygltf::Node& source) {
    if (source.mesh < 0) {
        if (source.skin >= 0) throw std::runtime_error("skin: a node without a mesh has no skin");
        return;
    }
    std::vector<int> materials;
    const Ref<Mesh> mesh = MeshFor(source.mesh, source.skin, materials);
    if (!mesh) return;
    Renderer* renderer = nullptr;
    if (source.skin >= 0) {
        auto& skinned = node.AddComponent<SkinnedMeshRenderer>();
        skinned.SetSharedMesh(mesh);
        m_Mistakes.At(Format("skins[{0}]", source.skin),
                      [&] { AddSkin(skinned, At(m_Model.skins, source.skin, "skin"), *mesh); });
        renderer = &skinned;
    } else {
        auto& plain = node.AddComponent<MeshRenderer>();
        plain.mesh = mesh;
        renderer = &plain;
    }
    renderer->SetSharedMaterials(MaterialsFor(materials));
}

void ModelBuilder::AddSkin(SkinnedMeshRenderer& renderer, const tinygltf::Skin& skin, Mesh& mesh) {
    if (std::ssize(skin.joints) > ShaderVariant::kMaxBones) {
        throw std::runtime_error(
            Format("joints: a skin has at most {0} bones", ShaderVariant::kMaxBones));
    }
    SkinnedMeshRenderer::Bones bones;
    // The order of the joints is kept, as the vertices name bones by their place in this list.
    for (const int joint : skin.joints) {
        SceneNode* bone = joint >= 0 && joint < std::ssize(m_Nodes)
                              ? m_Nodes[static_cast<std::size_t>(joint)]
                              : nullptr;
        if (!bone) throw std::runtime_error(Format("joints: node {0} is not in the scene", joint));
        bones.emplace_back(&bone->GetTransform());
    }
    renderer.SetBones(bones);
    // The root bone is the skin's skeleton node, or else its first joint. One that was not made is
    // left unset without an error, unlike a joint.
    const int rootIndex =
        skin.skeleton >= 0 ? skin.skeleton : (skin.joints.empty() ? -1 : skin.joints.front());
    if (rootIndex >= 0 && rootIndex < std::ssize(m_Nodes) &&
        m_Nodes[static_cast<std::size_t>(rootIndex)]) {
        renderer.SetRootBone(&m_Nodes[static_cast<std::size_t>(rootIndex)]->GetTransform());
    }
    // The mesh is shared by the nodes with the same mesh and skin, so the first of them sets the
    // bind poses and the others find them there.
    if (skin.inverseBindMatrices < 0 || !mesh.GetBindPoses().empty()) return;
    const std::vector<float> values = m_Accessors.ReadFloats(skin.inverseBindMatrices, 16);
    if (values.size() < 16 * skin.joints.size()) {
        throw std::runtime_error("inverseBindMatrices: fewer than the joints");
    }
    std::vector<Matrix4> bindPoses;
    for (std::size_t i = 0; i < skin.joints.size(); ++i) {
        const Matrix4 pose = ModelSpace::FromFile(ToMatrix(&values[16 * i]));
        if (!std::ranges::all_of(pose.columns, [](Vector4 c) { return c.IsFinite(); })) {
            throw std::runtime_error("inverseBindMatrices: a matrix is not finite");
        }
        bindPoses.push_back(pose);
    }
    mesh.SetBindPoses(bindPoses);
}

// The skin is part of the key: mesh 2, named Body, worn with skins 0 and 1 gives two meshes, "Body
// 0" and "Body 1", while without a skin it is plain "Body".
Ref<Mesh> ModelBuilder::MeshFor(int index, int skin, std::vector<int>& materials) {
    const auto key = std::pair(index, skin);
    if (const auto made = m_MadeMeshes.find(key); made != m_MadeMeshes.end()) {
        materials = made->second.materials;
        return made->second.mesh;
    }
    Ref<Mesh> mesh;
    m_Mistakes.At(Format("meshes[{0}]", index), [&] {
        const tinygltf::Mesh& source = At(m_Model.meshes, index, "mesh");
        const int joints =
            skin < 0 ? -1 : static_cast<int>(At(m_Model.skins, skin, "skin").joints.size());
        mesh = m_Meshes.Read(source, materials, joints);
        const std::string name = source.name.empty() ? Format("Mesh {0}", index) : source.name;
        m_Import.Add(mesh, skin < 0 ? name : Format("{0} {1}", name, skin));
    });
    // Stored even when the reading failed and the mesh is null, so that the next node neither
    // reads it again nor notes the mistake twice.
    m_MadeMeshes[key] = {mesh, materials};
    return mesh;
}

std::vector<Ref<Material>> ModelBuilder::MaterialsFor(const std::vector<int>& indices) {
    std::vector<Ref<Material>> materials;
    for (const int index : indices) {
        if (!m_Materials.contains(index)) {
            m_Mistakes.At(Format("materials[{0}]", index),
                          [&] { m_Materials[index] = LoadMaterial(index); });
        }
        // A material that failed to load has no entry yet, and the [] makes a null one. That keeps
        // the list in step with the sub-meshes, and stops later primitives from trying again.
        materials.push_back(m_Materials[index]);
    }
    return materials;
}

/// A material names our material file: "hero_skin" or "hero_skin.mat". Without one, a plain lit
/// white draws the primitive.
Ref<Material> ModelBuilder::LoadMaterial(int index) {
    if (index < 0) {
        if (!m_Plain) m_Plain = MakeAsset<Material>(Shader::FindBuiltIn(BuiltInShaders::kLit));
        return m_Plain;
    }
    const std::string& name = At(m_Model.materials, index, "material").name;
    if (name.empty()) throw std::runtime_error("name: a material names its .mat file");
    // Only .mat counts as the extension: "hero.v2" becomes "hero.v2.mat".
    const bool hasExtension = ExtensionOf(name) == kMaterialExtension;
    return m_Import.Load<Material>(hasExtension ? name : name + std::string(kMaterialExtension));
}

}  // namespace engine
