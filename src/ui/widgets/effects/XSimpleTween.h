#pragma once

#include <string>

#include "engine/world/Component.h"

namespace engine {
class Graphic;
class Material;
}  // namespace engine

namespace xgame::XGUI {

/// Moves and fades an element, and by default its children, in the shader: every element of one
/// group shares a material, so a change of speed shows on all of them.
class XSimpleTween : public engine::Component {
public:
    enum class TweenType { MoveX, MoveY, Fade };
    static constexpr engine::Enumerator<TweenType> kTweenTypeNames[] = {
        {"MoveX", TweenType::MoveX}, {"MoveY", TweenType::MoveY}, {"Fade", TweenType::Fade}};

    static void Describe(engine::TypeBuilder<XSimpleTween>& type);

    void InitMaterial();
    void UpdateTweenMaterial();
    /// Puts the group's material on the graphics, unless they have it already.
    void CheckMaterial();
    /// The group's material, made when it has none or its own was destroyed; null without the
    /// shader.
    engine::Ref<engine::Material> GenNewMaterial();

    /// The last type asked for; it only stops the motion that it does not use.
    TweenType GetTweenType() const { return m_TweenType; }
    void SetTweenType(TweenType type);
    void SetSpeedMove(float speed) { Write(m_SpeedMove, "_SpeedMove", speed); }
    void SetSpeedFade(float speed) { Write(m_SpeedFade, "_SpeedFade", speed); }
    void SetOffsetX(float offset) { Write(m_OffsetX, "_ArangeX", offset); }
    void SetOffsetY(float offset) { Write(m_OffsetY, "_ArangeY", offset); }

    engine::Ref<engine::Material> material;

protected:
    void OnStart() override { InitMaterial(); }

private:
    void Write(float& field, const char* property, float value);

    std::string m_GroupName;
    bool m_IncludeChild = true;
    engine::Ref<engine::Graphic> m_Graphic;
    float m_OffsetX = 0;
    float m_OffsetY = 0;
    float m_SpeedMove = 0;
    float m_SpeedFade = 0;
    TweenType m_TweenType = TweenType::MoveX;
};

}  // namespace xgame::XGUI
