#pragma once

#include "engine/base/Ref.h"
#include "engine/base/SharedObject.h"
#include "engine/math/Vector2.h"
#include "engine/script/Describable.h"

namespace engine {
class CanvasGroup;
class Outline;
class SceneNode;
class Shadow;
class Transform;
}  // namespace engine

namespace xgame {
class GradientEffect;
}

namespace xgame::XGUI {

class XImage;
class XText;

/// The parts of one toast, looked up again each time the toast is reused.
class AlertRenderer : public engine::SharedObject {
public:
    static void Describe(engine::TypeBuilder<AlertRenderer>& type);

    /// A part that the node lacks is left null.
    void SetData(engine::SceneNode& node);
    void Destroy();

    int m_InstanceID = 0;
    engine::Ref<engine::SceneNode> m_SceneNode;
    engine::Ref<engine::Transform> m_Transform;
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    engine::Ref<XText> m_label;
    engine::Ref<XImage> m_labelBg;
    engine::Vector2 offset;
    engine::Ref<GradientEffect> m_effectColor;
    engine::Ref<engine::Outline> m_outLine;
    engine::Ref<engine::Shadow> m_shadow;
    engine::Ref<XImage> m_backBoder;
    engine::Ref<XImage> m_icon;
};

}  // namespace xgame::XGUI
