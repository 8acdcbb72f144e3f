#include "ui/widgets/effects/XPageTurn.h"

#include "engine/render/Material.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/script/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SceneNode.h"

namespace xgame::XGUI {

void XPageTurn::Describe(engine::TypeBuilder<XPageTurn>& type) {
    type.Stored<&XPageTurn::m_FoldTime>("m_FoldTime")
        .Stored<&XPageTurn::m_Warp>("m_warp")
        .Stored<&XPageTurn::m_FadeTime>("m_FadeTime")
        .Field<&XPageTurn::alphaColor>("alphaColor")
        .Property<&XPageTurn::m_Angle, &XPageTurn::SetAngle>("Angle")
        .Method<&XPageTurn::Init>("Init")
        .Method<&XPageTurn::DoRotate>("DoRotate(callback)")
        .Method<&XPageTurn::DoFade>("DoFade");
}

void XPageTurn::Init() {
    const auto* renderer = GetNode().GetComponent<engine::MeshRenderer>();
    m_Material = renderer ? renderer->GetSharedMaterial() : nullptr;
    if (!m_Material) return;
    m_Material->SetFloat("_Angle", 0);
    m_Material->SetFloat("_Warp", m_Warp);
}

void XPageTurn::SetAngle(float angle) {
    m_Angle = angle;
    if (m_Material) m_Material->SetFloat("_Angle", angle);
}

void XPageTurn::DoRotate(const engine::Callback<void()>& callback) {
    if (!Restart()) return;
    m_Material->SetFloat("_Angle", 0);
    const engine::Ref<engine::Material> page = m_Material;
    engine::Tweens::To(
        page, [page] { return page->GetFloat("_Angle"); },
        [page](float angle) { page->SetFloat("_Angle", angle); }, 180.f, m_FoldTime)
        ->OnComplete({this, [callback] { callback(); }});
}

void XPageTurn::DoFade() {
    if (!Restart()) return;
    const engine::Ref<engine::Material> page = m_Material;
    engine::Tweens::To(
        page, [page] { return page->GetMainColor(); },
        [page](engine::Color color) { page->SetMainColor(color); }, alphaColor, m_FadeTime);
}

void XPageTurn::OnDestroy() {
    // The material is the renderer's, and may outlive this component.
    if (m_Material) engine::Tweens::Kill(m_Material);
}

bool XPageTurn::Restart() {
    if (!m_Material) return false;
    engine::Tweens::Kill(m_Material);
    m_Material->SetMainColor(engine::Color::White());
    return true;
}

}  // namespace xgame::XGUI
