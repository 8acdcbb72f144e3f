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

    int instanceID = 0;
    engine::Ref<engine::SceneNode> sceneNode;
    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<XText> label;
    engine::Ref<XImage> labelBg;
    engine::Vector2 offset;
    engine::Ref<GradientEffect> effectColor;
    engine::Ref<engine::Outline> outLine;
    engine::Ref<engine::Shadow> shadow;
    engine::Ref<XImage> backBoder;
    engine::Ref<XImage> icon;
};

}  // namespace xgame::XGUI
