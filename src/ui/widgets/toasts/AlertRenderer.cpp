#include "ui/widgets/toasts/AlertRenderer.h"

#include "engine/canvas/containers/CanvasGroup.h"
#include "engine/canvas/effects/Outline.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "ui/text/GradientEffect.h"
#include "ui/text/XText.h"
#include "ui/views/XImage.h"

namespace xgame::XGUI {
namespace {

template <class T>
T* FindIn(engine::Transform& root, std::string_view path) {
    engine::Transform* child = root.Find(path);
    return child ? child->GetNode().GetComponent<T>() : nullptr;
}

/// An outline is a kind of shadow too; the toast wants the plain one.
engine::Shadow* FindPlainShadow(engine::Transform* text) {
    if (!text) return nullptr;
    for (engine::Shadow* shadow : text->GetNode().GetComponents<engine::Shadow>()) {
        if (!dynamic_cast<engine::Outline*>(shadow)) return shadow;
    }
    return nullptr;
}

}  // namespace

void AlertRenderer::Describe(engine::TypeBuilder<AlertRenderer>& type) {
    type.Property<&AlertRenderer::m_InstanceID>("instanceID")
        .Property<&AlertRenderer::m_SceneNode>("sceneNode")
        .Property<&AlertRenderer::m_Transform>("transform")
        .Property<&AlertRenderer::m_labelBg>("labelBg")
        .Field<&AlertRenderer::m_canvasGroup>("canvasGroup")
        .Field<&AlertRenderer::m_label>("label")
        .Field<&AlertRenderer::offset>("offset")
        .Field<&AlertRenderer::m_effectColor>("effectColor")
        .Field<&AlertRenderer::m_outLine>("outLine")
        .Field<&AlertRenderer::m_shadow>("shadow")
        .Field<&AlertRenderer::m_backBoder>("BackBoder")
        .Field<&AlertRenderer::m_icon>("Icon")
        .Method<&AlertRenderer::SetData>("SetData(sceneNode)")
        .Method<&AlertRenderer::Destroy>("Destroy");
}

void AlertRenderer::SetData(engine::SceneNode& node) {
    engine::Transform& root = node.GetTransform();
    m_SceneNode = &node;
    m_Transform = &root;
    m_InstanceID = node.GetInstanceID();
    m_canvasGroup = node.GetComponent<engine::CanvasGroup>();
    node.SetActive(true);
    m_label = FindIn<XText>(root, "Text");
    m_backBoder = FindIn<XImage>(root, "item/backBoder");
    m_icon = FindIn<XImage>(root, "item/icon");
    m_effectColor = FindIn<GradientEffect>(root, "Text");
    m_outLine = FindIn<engine::Outline>(root, "Text");
    m_shadow = FindPlainShadow(root.Find("Text"));
    m_labelBg = node.GetComponent<XImage>();
}

void AlertRenderer::Destroy() {
    if (m_SceneNode) engine::Destroy(m_SceneNode);
}

}  // namespace xgame::XGUI
