/*
 * Turns an offset into an absolute order and writes it either to a canvas on the node or to the
 * renderers of its subtree. The setters, the start and UpdateSortingOrder all end in Apply, which
 * reads the enclosing canvas afresh. Under a canvas of order 100, an offset of 5 gives 105.
 */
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
    type.Stored<&XSortingOrder::m_SortingOrder>("m_sortingOrder")
        .Stored<&XSortingOrder::m_IsUi>("m_isUI")
        .Property<&XSortingOrder::GetSortingOrder, &XSortingOrder::SetSortingOrder>("sortingOrder")
        .Property<&XSortingOrder::IsUI, &XSortingOrder::SetIsUI>("isUI")
        .Property<[](XSortingOrder& self) { return self.GetCacheRenderers(); }>("CacheRenderers")
        .Property<&XSortingOrder::GetCacheRenderer>("CacheRenderer")
        .Method<&XSortingOrder::OnStart>("Start")
        .Method<&XSortingOrder::UpdateSortingOrder>("UpdateSortingOrder")
        .Method<&XSortingOrder::GetRootCanvas>("GetRootCanvas");
}

void XSortingOrder::SetSortingOrder(int offset) {
    m_SortingOrder = offset;
    Apply();
}

void XSortingOrder::SetIsUI(bool isUI) {
    m_IsUi = isUI;
    Apply();
}

void XSortingOrder::UpdateSortingOrder() {
    // Without this, Apply would reuse the list collected earlier; the setters do reuse it, which
    // spares them the search.
    m_Renders.reset();
    Apply();
}

const XSortingOrder::Renderers& XSortingOrder::GetCacheRenderers() {
    // An empty optional means not collected yet, which differs from an empty list: a subtree
    // without renderers is searched just once.
    if (!m_Renders) {
        const auto found = GetNode().GetComponentsInChildren<Renderer>(true);
        m_Renders.emplace(found.begin(), found.end());
    }
    return *m_Renders;
}

Ref<Renderer> XSortingOrder::GetCacheRenderer() {
    return Companion(m_Render);
}

void XSortingOrder::Apply() {
    const int order = OrderFromCanvas(m_SortingOrder);
    // In interface mode the renderers are neither collected nor changed.
    if (m_IsUi) return ApplyToCanvas(order);
    for (const Ref<Renderer>& renderer : GetCacheRenderers()) {
        // A renderer may have been destroyed since the list was made, and then tests false. Where
        // a nested XSortingOrder covers the same renderers, the last one to apply decides.
        if (renderer) renderer->sortingOrder = order;
    }
}

void XSortingOrder::ApplyToCanvas(int order) {
    Canvas* canvas = GetNode().GetComponent<Canvas>();
    if (!canvas) {
        canvas = &GetNode().AddComponent<Canvas>();
        // The raycaster comes only with a canvas made here; a node that had its own canvas is not
        // given one.
        GetNode().GetOrAddComponent<engine::GraphicRaycaster>();
    }
    // Set on every pass, so a canvas that was on the node beforehand also sorts by its own order
    // and not by its parent's.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
}

}  // namespace xgame::XGUI
