/*
 * Holds the dissolve's settings in public fields beside setters that also update the material;
 * writing a field directly does not.
 */
#pragma once

#include "engine/canvas/effects/MeshEffect.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace engine {
class Material;
class Sprite;
}  // namespace engine

namespace xgame::XGUI {

/// Dissolves a graphic through a noise picture while it is on; each switch on starts from whole.
class XDissovle : public engine::MeshEffect {
public:
    static void Describe(engine::TypeBuilder<XDissovle>& type);

    void ModifyMesh(engine::VertexBuilder& mesh) override;

    bool IsOn() const { return m_IsOn; }
    void SetIsOn(bool isOn);
    void SetSprite(const engine::Ref<engine::Sprite>& value);
    void SetDissolvEdgeColor(engine::Color value);
    void SetEdgeColor(engine::Color value);
    void SetDissolveFactor1(float value);
    void SetDissolveFactor2(float value);

    engine::Ref<engine::Sprite> sprite;
    engine::Color dissolvEdgeColor = engine::Color::Clear();
    engine::Color edgeColor = engine::Color::Clear();
    float dissolveFactor1 = 0;
    float dissolveFactor2 = 0;
    // Read only when the effect is applied, as is `saturation`, so a change during a dissolve
    // waits for the next switch on.
    float duration = 1;
    float saturation = 1;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Apply();
    void WriteSettings();

    // Null before the start and when the shader is not registered; owned here and destroyed with
    // the component.
    engine::Ref<engine::Material> m_Material;
    // The latest dissolve, kept so that a switch or the destruction can stop it.
    engine::TweenPtr m_Tween;
    bool m_IsOn = false;
};

}  // namespace xgame::XGUI
