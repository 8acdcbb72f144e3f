/*
 * Ends a scene load by giving a clone of the loaded template to `Scene::Load`, which is not
 * reached if the asset is no node.
 */
#include "engine/content/SceneRequest.h"

#include <stdexcept>

#include "engine/world/SceneNode.h"

namespace engine {

bool SceneRequest::Finish() {
    // Goes first, since `GetAsset` is read right after it.
    AssetRequest::Finish();
    const Ref<SceneNode> content = GetAsset().As<SceneNode>();
    if (!content) throw std::runtime_error("there is no such scene");
    Scene::Load(content->GetName(), *content->CloneAsTemplate(), m_Mode);
    return true;
}

}  // namespace engine
