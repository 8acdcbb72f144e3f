#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/world/SceneNode.h"

namespace engine {
class Material;
class SkinnedMeshRenderer;
}  // namespace engine

namespace xgame {

class XAvatarPart;
class XMaterialComponent;
namespace XGame::Scene {
class EtDiffuseAgent;
}

/// How an avatar part looks: the material component of the instance that carries its renderers,
/// which takes the avatar's quality keywords, replacement shaders, dye and light; its shadow; the
/// invisibility looks, which lend every skinned renderer one material; and the back-light agent.
/// A part puts its looks on once its pieces are bound.
class AvatarPartLooks {
public:
    using Renderers = std::vector<engine::Ref<engine::SkinnedMeshRenderer>>;

    /// Takes the instance's material component, which reads its renderers while they are shown.
    void TakeMaterials(const engine::Ref<engine::SceneNode>& node);
    const engine::Ref<XMaterialComponent>& GetMaterials() const { return m_Materials; }

    /// The avatar's quality keywords and fur check, then its custom light.
    void UpdateQuality(const XAvatarPart& part);
    /// The avatar's replacement and extra shader names, which weapons and the like never take as
    /// x-ray; then the dye, and the quality again when a shader changed.
    void UpdateShader(const XAvatarPart& part);
    void UpdateLight(bool enabled, engine::Vector3 dir, engine::Color color);
    void UpdateColor(const XAvatarPart& part);
    /// Registers the part's skinned renderer with the avatar's shadow, or unregisters it.
    void UpdateShadow(XAvatarPart& part, bool isRemove);
    /// Restores the invisibility looks, the shaders and the back-light, and forgets the material
    /// component.
    void Clear(XAvatarPart& part);

    /// Gives every skinned renderer one material of that shader, remembering its own; those
    /// switched earlier keep theirs. Empty when the part has nothing to switch.
    Renderers SwitchShader(const XAvatarPart& part, const std::string& shaderName);
    void RecoverShaders();

    /// Made on first use, and bound to the part's skinned renderer whenever it is asked for.
    const std::shared_ptr<XGame::Scene::EtDiffuseAgent>& GetDiffuseAgent(XAvatarPart& part);
    void SetDiffuseAgent(std::shared_ptr<XGame::Scene::EtDiffuseAgent> agent);

private:
    engine::Ref<XMaterialComponent> m_Materials;
    std::shared_ptr<XGame::Scene::EtDiffuseAgent> m_DiffuseAgent;
    std::map<engine::Ref<engine::SkinnedMeshRenderer>, std::vector<engine::Ref<engine::Material>>>
        m_SavedMaterials;
};

}  // namespace xgame
