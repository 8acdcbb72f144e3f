#include "core/nodes/XSortingOrder.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/events/GraphicRaycaster.h"
#include "engine/render/components/Renderer.h"
#include "engine/script/TypeBuilder.h"

namespace xgame::XGUI {

using engine::Canvas;
using engine::Ref;
using engine::Renderer;

void XSortingOrder::Describe(engine::TypeBuilder<XSortingOrder>& type) {
    type.Stored<&XSortingOrder::m_sortingOrder>("m_sortingOrder")
        .Stored<&XSortingOrder::m_isUI>("m_isUI")
        .Property<&XSortingOrder::GetSortingOrder, &XSortingOrder::SetSortingOrder>("sortingOrder")
        .Property<&XSortingOrder::IsUI, &XSortingOrder::SetIsUI>("isUI")
        .Property<[](XSortingOrder& self) { return self.GetCacheRenderers(); }>("CacheRenderers")
        .Property<&XSortingOrder::GetCacheRenderer>("CacheRenderer")
        .Method<&XSortingOrder::OnStart>("Start")
        .Method<&XSortingOrder::UpdateSortingOrder>("UpdateSortingOrder")
        .Method<&XSortingOrder::GetRootCanvas>("GetRootCanvas");
}

void XSortingOrder::SetSortingOrder(int offset) {
    m_sortingOrder = offset;
    Apply();
}

void XSortingOrder::SetIsUI(bool isUI) {
    m_isUI = isUI;
    Apply();
}

void XSortingOrder::UpdateSortingOrder() {
    m_renders.reset();
    Apply();
}

const XSortingOrder::Renderers& XSortingOrder::GetCacheRenderers() {
    if (!m_renders) {
        const auto found = GetNode().GetComponentsInChildren<Renderer>(true);
        m_renders.emplace(found.begin(), found.end());
    }
    return *m_renders;
}

Ref<Renderer> XSortingOrder::GetCacheRenderer() {
    return Companion(m_render);
}

void XSortingOrder::Apply() {
    const int order = OrderFromCanvas(m_sortingOrder);
    if (m_isUI) return ApplyToCanvas(order);
    for (const Ref<Renderer>& renderer : GetCacheRenderers()) {
        if (renderer) renderer->sortingOrder = order;
    }
}

void XSortingOrder::ApplyToCanvas(int order) {
    Canvas* canvas = GetNode().GetComponent<Canvas>();
    if (!canvas) {
        canvas = &GetNode().AddComponent<Canvas>();
        GetNode().GetOrAddComponent<engine::GraphicRaycaster>();
    }
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
}

}  // namespace xgame::XGUI
