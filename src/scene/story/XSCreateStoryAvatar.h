#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/world/Component.h"
#include "scene/story/StoryAvatarPartInfo.h"

namespace engine {
class Renderer;
}

namespace xgame {

class XStoryAvatar;

/// Builds a cut-scene character from the part templates of its cut-scene when created, copying the
/// main avatar's parts where an entry asks, dyed in the main avatar's colours, and lights its
/// materials from a direction of its own.
class XSCreateStoryAvatar : public engine::Component {
public:
    using AvatarPartType = xgame::AvatarPartType;
    using AvatarPartInfo = StoryAvatarPartInfo;

    static void Describe(engine::TypeBuilder<XSCreateStoryAvatar>& type);

    /// Writes the custom light again into every material that took it.
    void UpdateCustomDir();

    engine::Vector3 customLightDirection;
    bool enabledCustomLight = false;

private:
    void OnWake() override;
    void OnDestroy() override;

    void AddPart(AvatarPartInfo& info);
    void TakeMainAvatarPart(AvatarPartInfo& info);
    /// Dyes the parts copied from the main avatar as it is dyed.
    void WearMainAvatarColor();
    /// Lights the instance's materials, and remembers its renderers for later changes.
    void ApplyCustomLight(engine::SceneNode& instance);
    void WriteCustomLight(engine::Renderer& renderer) const;

    bool m_IsUI = false;
    bool m_IsShadows = false;
    std::vector<AvatarPartInfo> m_AvatarParts;
    engine::Ref<XStoryAvatar> m_Avatar;
    std::vector<engine::Ref<engine::Renderer>> m_Renderers;
    /// The main avatar's templates handed out to this character, each holding one reference.
    std::vector<engine::Ref<engine::SceneNode>> m_TakenTemplates;
    /// The part types copied from the main avatar.
    std::vector<int> m_CopiedParts;
};

}  // namespace xgame
