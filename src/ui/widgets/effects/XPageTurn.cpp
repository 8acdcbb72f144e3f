#include "ui/widgets/effects/XPageTurn.h"

#include "engine/render/Material.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/script/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SceneNode.h"

namespace xgame::XGUI {

void XPageTurn::Describe(engine::TypeBuilder<XPageTurn>& type) {
    type.Stored<&XPageTurn::m_FoldTime>("m_FoldTime")
        .Stored<&XPageTurn::m_warp>("m_warp")
        .Stored<&XPageTurn::m_FadeTime>("m_FadeTime")
        .Field<&XPageTurn::alphaColor>("alphaColor")
        .Property<&XPageTurn::m_angle, &XPageTurn::SetAngle>("Angle")
        .Method<&XPageTurn::Init>("Init")
        .Method<&XPageTurn::DoRotate>("DoRotate(callback)")
        .Method<&XPageTurn::DoFade>("DoFade");
}

void XPageTurn::Init() {
    const auto* renderer = GetNode().GetComponent<engine::MeshRenderer>();
    material = renderer ? renderer->GetSharedMaterial() : nullptr;
    if (!material) return;
    material->SetFloat("_Angle", 0);
    material->SetFloat("_Warp", m_warp);
}

void XPageTurn::SetAngle(float angle) {
    m_angle = angle;
    if (material) material->SetFloat("_Angle", angle);
}

void XPageTurn::DoRotate(const engine::Callback<void()>& callback) {
    if (!Restart()) return;
    material->SetFloat("_Angle", 0);
    const engine::Ref<engine::Material> page = material;
    engine::Tweens::To(
        page, [page] { return page->GetFloat("_Angle"); },
        [page](float angle) { page->SetFloat("_Angle", angle); }, 180.f, m_FoldTime)
        ->OnComplete({this, [callback] { callback(); }});
}

void XPageTurn::DoFade() {
    if (!Restart()) return;
    const engine::Ref<engine::Material> page = material;
    engine::Tweens::To(
        page, [page] { return page->GetMainColor(); },
        [page](engine::Color color) { page->SetMainColor(color); }, alphaColor, m_FadeTime);
}

void XPageTurn::OnDestroy() {
    // The material is the renderer's, and may outlive this component.
    if (material) engine::Tweens::Kill(material);
}

bool XPageTurn::Restart() {
    if (!material) return false;
    engine::Tweens::Kill(material);
    material->SetMainColor(engine::Color::White());
    return true;
}

}  // namespace xgame::XGUI
