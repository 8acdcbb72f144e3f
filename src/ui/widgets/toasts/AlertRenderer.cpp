/*
 * Gathers the components of one toast node so that the alert can reach them without searching by
 * path for each use. `SetData` must run before the other fields mean anything, and running it
 * again points the same object at another node. Most parts are looked up under the root by fixed
 * paths, so renaming a child in the template leaves its field null.
 */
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

// Gives null both when the path leads nowhere and when the child lacks the component, so callers
// need one check.
template <class T>
T* FindIn(engine::Transform& root, std::string_view path) {
    engine::Transform* child = root.Find(path);
    return child ? child->GetNode().GetComponent<T>() : nullptr;
}

/// An outline is a kind of shadow too; the toast wants the plain one.
engine::Shadow* FindPlainShadow(engine::Transform* text) {
    if (!text) return nullptr;
    // Asking for shadows also yields outlines, which derive from them, hence the cast to tell them
    // apart.
    for (engine::Shadow* shadow : text->GetNode().GetComponents<engine::Shadow>()) {
        if (!dynamic_cast<engine::Outline*>(shadow)) return shadow;
    }
    return nullptr;
}

}  // namespace

void AlertRenderer::Describe(engine::TypeBuilder<AlertRenderer>& type) {
    type.Property<&AlertRenderer::instanceID>("instanceID")
        .Property<&AlertRenderer::sceneNode>("sceneNode")
        .Property<&AlertRenderer::transform>("transform")
        .Property<&AlertRenderer::labelBg>("labelBg")
        .Field<&AlertRenderer::canvasGroup>("canvasGroup")
        .Field<&AlertRenderer::label>("label")
        .Field<&AlertRenderer::offset>("offset")
        .Field<&AlertRenderer::effectColor>("effectColor")
        .Field<&AlertRenderer::outLine>("outLine")
        .Field<&AlertRenderer::shadow>("shadow")
        .Field<&AlertRenderer::backBoder>("BackBoder")
        .Field<&AlertRenderer::icon>("Icon")
        .Method<&AlertRenderer::SetData>("SetData(sceneNode)")
        .Method<&AlertRenderer::Destroy>("Destroy");
}

void AlertRenderer::SetData(engine::SceneNode& node) {
    engine::Transform& root = node.GetTransform();
    sceneNode = &node;
    transform = &root;
    instanceID = node.GetInstanceID();
    canvasGroup = node.GetComponent<engine::CanvasGroup>();
    // A reused toast may have been switched off when `XAlert` recycled it.
    node.SetActive(true);
    label = FindIn<XText>(root, "Text");
    backBoder = FindIn<XImage>(root, "item/backBoder");
    icon = FindIn<XImage>(root, "item/icon");
    effectColor = FindIn<GradientEffect>(root, "Text");
    outLine = FindIn<engine::Outline>(root, "Text");
    shadow = FindPlainShadow(root.Find("Text"));
    // The background image sits on the root itself, unlike the label and the icon.
    labelBg = node.GetComponent<XImage>();
}

void AlertRenderer::Destroy() {
    // Destroys the node only; this object lives on for as long as something shares it.
    if (sceneNode) engine::Destroy(sceneNode);
}

}  // namespace xgame::XGUI
