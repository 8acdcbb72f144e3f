/*
 * Gives scripts static helpers for buttons, rectangles and the gray and dim looks. Points go
 * through the interface camera, with a fallback when there is none. Graying takes one of three
 * paths: a text is handed to its own gray switch, a graphic with the masking gray shader has its
 * saturation changed, and any other gets the shared gray material or goes back to the default. The
 * two calls that gray a whole subtree use the single-graphic SetGray for each graphic, so a new
 * case belongs there.
 */
#include "ui/widgets/effects/VarnExtension.h"

#include <algorithm>
#include <array>

#include "core/nodes/XCamera.h"
#include "engine/base/Immortal.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Text.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "ui/text/XText.h"
#include "ui/views/buttons/XButton.h"
#include "ui/views/images/XImageSequence.h"
#include "ui/widgets/effects/EffectShaders.h"

namespace {

using engine::Graphic;
using engine::Material;
using engine::Ref;
using engine::Vector3;

// One slot for each shared look, filled by SharedMaterial when the look is first used.
struct SharedLooks {
    Ref<Material> gray;
    Ref<Material> dim;
};

Ref<Material>& GrayMaterial() {
    return engine::ImmortalField<&SharedLooks::gray>();
}

/// The shared material of a look, made on first need; null while its shader is missing.
const Ref<Material>& SharedMaterial(Ref<Material>& material, const char* shaderName) {
    // The slot comes in by reference, so the new material is kept for later calls. If the shader
    // is missing the slot stays null, and the next call tries again.
    if (!material) material = xgame::EffectShaders::MakeMaterial(shaderName);
    return material;
}

// Without the camera the world point comes back unchanged, depth included; otherwise the depth is
// zero.
Vector3 ToScreen(Vector3 world) {
    const Ref<engine::Camera> camera = xgame::XCamera::GetGuiCamera();
    if (!camera) return world;
    const engine::Vector2 screen = engine::ScreenSpace::FromWorldPoint(world, camera);
    return {screen.x, screen.y, 0};
}

}  // namespace

void VarnExtension::Describe(engine::TypeBuilder<VarnExtension>& type) {
    using Self = VarnExtension;
    // SetGray is overloaded, so the casts pick which function each binding below refers to; the
    // bare name would be ambiguous.
    constexpr auto kGrayGraphic = static_cast<void (*)(Graphic&, bool, float)>(&Self::SetGray);
    constexpr auto kGraySelectable =
        static_cast<void (*)(engine::Selectable&, bool, bool)>(&Self::SetGray);
    type.Field<&engine::ImmortalField<&SharedLooks::gray>>("s_GrayMaterial")
        .Function<&Self::AddClickEvent>("AddClickEvent(button, action)")
        .Function<&Self::RemoveClickEvent>("RemoveClickEvent(button, action)")
        .Function<&Self::ClearClickEvent>("ClearClickEvent(button)")
        .Function<&Self::OnSelectEvent>("OnSelectEvent(button, action)")
        .Function<&Self::GetScreenPointCorner>("GetScreenPointCorner(rect, idx)")
        .Function<&Self::GetLocalToScreenPoint>("GetLocalToScreenPoint(rect, localPoint)")
        .Function<&Self::GetScreenToLocalPoint>("GetScreenToLocalPoint(rect, screenPoint)")
        .Function<&Self::SetAnchorCenterSize>("SetAnchorCenterSize(rect, x, y, width, height)")
        .Function<&Self::SetSize>("SetSize(rect, width, height)")
        .Function<kGrayGraphic>("SetGray(graphic, isGary, saturation)")
        .Function<kGraySelectable>("SetGray(selectable, isGary, isInCludeText)")
        .Function<&Self::SetChildrenGray>("SetChildrenGray(rect, isGary, saturation)")
        .Function<&Self::IsMaskGray>("IsMaskGray(graphic, isGary)")
        .Function<&Self::SetDim>("SetDim(graphic, isGary)");
}

void VarnExtension::AddClickEvent(engine::Button& button, const engine::Callback<void()>& action) {
    button.onClick.Add(action);
}

void VarnExtension::RemoveClickEvent(engine::Button& button,
                                     const engine::Callback<void()>& action) {
    button.onClick.RemoveEach(action);
}

void VarnExtension::ClearClickEvent(engine::Button& button) {
    button.onClick.Clear();
}

void VarnExtension::OnSelectEvent(xgame::XGUI::XButton& button,
                                  const engine::Callback<void()>& action) {
    button.onSelect.Add(action);
}

Vector3 VarnExtension::GetScreenPointCorner(const engine::Transform& rect, int idx) {
    const std::array<Vector3, 4> corners = rect.GetWorldCorners();
    // An index of -1 gives corner 0, and 7 gives corner 3.
    return ToScreen(corners[std::clamp(idx, 0, 3)]);
}

Vector3 VarnExtension::GetLocalToScreenPoint(const engine::Transform& rect, Vector3 local) {
    return ToScreen(rect.TransformPoint(local));
}

Vector3 VarnExtension::GetScreenToLocalPoint(const engine::Transform& rect, Vector3 screen) {
    const Ref<engine::Camera> camera = xgame::XCamera::GetGuiCamera();
    if (!camera) return {screen.x, screen.y, 0};
    const auto local = engine::ScreenSpace::ToLocalPoint(rect, {screen.x, screen.y}, camera);
    // A point that cannot be brought onto the rectangle gives the zero vector.
    return local ? Vector3(local->x, local->y, 0) : Vector3();
}

void VarnExtension::SetAnchorCenterSize(engine::Transform& rect, float x, float y, float width,
                                        float height) {
    // Both anchors sit on the parent's centre, so x and y are offsets from there and the size
    // delta is the size itself.
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetAnchoredPosition({x, y});
    rect.SetSizeDelta({width, height});
}

void VarnExtension::SetSize(engine::Transform& rect, float width, float height) {
    // Axis 0 is the width and axis 1 the height.
    rect.SetSize(0, width);
    rect.SetSize(1, height);
}

void VarnExtension::SetGray(Graphic& graphic, bool isGray, float saturation) {
    // Texts leave first, before any material is touched; for them the saturation is not used.
    if (dynamic_cast<engine::Text*>(&graphic)) return SetTextGray(graphic, isGray);
    // Has to come before the material is set, since replacing a masking material would lose the
    // mask. Such a graphic takes 0 or 1 and ignores the given saturation.
    if (IsMaskGray(graphic, isGray)) return;
    if (!isGray) return graphic.SetMaterial(nullptr);
    const Ref<Material>& gray = SharedMaterial(GrayMaterial(), xgame::EffectShaders::kGray);
    graphic.SetMaterial(gray);
    // Without the shader the graphic is left on the default material, which is not to be changed.
    if (gray) gray->SetFloat("_Saturation", saturation);
}

// Inactive children are included, unlike in SetChildrenGray. Graying here passes a saturation of
// 0, which also reaches graphics grayed earlier through the shared material: one set to 0.5 drops
// to 0 as well.
void VarnExtension::SetGray(engine::Selectable& selectable, bool isGray, bool isInCludeText) {
    for (Graphic* graphic : selectable.GetNode().GetComponentsInChildren<Graphic>(true)) {
        if (dynamic_cast<xgame::XGUI::XImageSequence*>(graphic)) continue;
        const bool isText = dynamic_cast<engine::Text*>(graphic) != nullptr;
        if (!isText || isInCludeText) SetGray(*graphic, isGray, 0);
    }
}

// Makes no exception for texts or image sequences.
void VarnExtension::SetChildrenGray(engine::Transform& rect, bool isGray, float saturation) {
    for (Graphic* graphic : rect.GetNode().GetComponentsInChildren<Graphic>(false)) {
        SetGray(*graphic, isGray, saturation);
    }
}

// Does more than its name says: when the shader matches it also writes the saturation, 0 for gray
// and 1 for full colour. The result tells SetGray that the graphic is dealt with.
bool VarnExtension::IsMaskGray(Graphic& graphic, bool isGray) {
    const Ref<Material> material = graphic.GetMaterial();
    if (!xgame::EffectShaders::Uses(material, xgame::EffectShaders::kMaskGray)) return false;
    material->SetFloat("_Saturation", isGray ? 0 : 1);
    return true;
}

// Unlike SetGray, this looks at neither the kind of graphic nor its present material: whatever it
// had is replaced, and switching off leaves the default rather than the earlier one.
void VarnExtension::SetDim(Graphic& graphic, bool isGray) {
    graphic.SetMaterial(isGray ? SharedMaterial(engine::ImmortalField<&SharedLooks::dim>(),
                                                xgame::EffectShaders::kGaussianBlur)
                               : nullptr);
}

void VarnExtension::SetTextGray(Graphic& graphic, bool isGray) {
    // Other texts have no gray look of their own, and stay as they are.
    if (auto* text = dynamic_cast<xgame::XGUI::XText*>(&graphic)) text->SetGray(isGray);
}
