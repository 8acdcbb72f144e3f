#pragma once

#include <map>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/world/Component.h"
#include "scene/avatar/AvatarColor.h"

namespace xgame {

class XMaterialComponent;
class XStoryAvatar;

/// Dyes and lights the parts of the story avatar on its node, through their material components.
class MotifyColor : public engine::Component {
public:
    using Components = std::map<int, engine::Ref<XMaterialComponent>>;

    static void Describe(engine::TypeBuilder<MotifyColor>& type);

    const AvatarColor& GetAvatarColor() const { return m_AvatarColor; }
    /// Dyes every part at once.
    void SetAvatarColor(const AvatarColor& color);
    /// Lights the body only.
    void SetCustomLight(bool enabled, engine::Vector3 dir, engine::Color color);
    /// The part's material component, made on first asking; null, for good, for a part that has
    /// no mesh yet.
    engine::Ref<XMaterialComponent> GetMatComponent(int partType);
    void ChangeAllColor();
    const Components& GetMaterialComponentDictionary() const { return m_Components; }

private:
    void OnWake() override;

    engine::Ref<XStoryAvatar> m_StoryAvatar;
    bool m_CustomLightEnabled = false;
    engine::Color m_CustomLightColor = engine::Color::White();
    engine::Vector3 m_CustomLightDirection{0, -1, 0};
    Components m_Components;
    AvatarColor m_AvatarColor;
};

}  // namespace xgame
