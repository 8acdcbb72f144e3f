#pragma once

#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/model/AccessorReader.h"
#include "engine/world/SceneNode.h"

namespace engine {

/// Makes a clip of a model's animation, whose curves find their nodes by path from the model's
/// root. Morph weights are left out: our meshes have no morph targets.
class ClipReader {
public:
    /// `nodes` holds the node made for each of the file's, or null.
    ClipReader(AccessorReader& accessors, const std::vector<SceneNode*>& nodes,
               const Transform& root)
        : m_Accessors(accessors), m_Nodes(nodes), m_Root(root) {}

    Ref<AnimationClip> Read(const tinygltf::Animation& animation);

private:
    NodeCurve ReadChannel(const tinygltf::Animation& animation,
                          const tinygltf::AnimationChannel& channel);
    std::string PathOf(int node) const;

    AccessorReader& m_Accessors;
    const std::vector<SceneNode*>& m_Nodes;
    const Transform& m_Root;
};

}  // namespace engine
