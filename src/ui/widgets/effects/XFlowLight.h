#pragma once

#include "engine/math/Color.h"
#include "engine/world/Component.h"

namespace engine {
class Image;
class Material;
class Shader;
class Texture;
}  // namespace engine

namespace xgame::XGUI {

/// Runs a band of light across an image; the shader moves it, so the settings count at start.
class XFlowLight : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XFlowLight>& type);

    XFlowLight();

    engine::Ref<engine::Image> image;
    engine::Ref<engine::Texture> sprite;
    engine::Color color = engine::Color::White();
    float uvAdd = 2;
    float degree = 0.25f;
    float speed = 0.5f;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Shader> m_Sh;
    engine::Ref<engine::Material> m_Material;
};

}  // namespace xgame::XGUI
