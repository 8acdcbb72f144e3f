#pragma once

#include <optional>
#include <vector>

#include "core/nodes/FXBehaviour.h"

namespace engine {
class Renderer;
}

namespace xgame::XGUI {

/// Draws an effect, or a piece of interface, at an offset from the enclosing canvas's order. The
/// order is applied at the start, by each setter and on request; it does not follow by itself.
class XSortingOrder : public FXBehaviour {
public:
    using Renderers = std::vector<engine::Ref<engine::Renderer>>;

    static void Describe(engine::TypeBuilder<XSortingOrder>& type);

    int GetSortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int offset);
    /// Whether the node gets a canvas of its own, instead of its renderers being ordered.
    bool IsUI() const { return m_IsUi; }
    void SetIsUI(bool isUI);

    /// Also takes in the renderers that were added since they were collected.
    void UpdateSortingOrder();
    /// The nearest canvas above this node, not the outermost.
    engine::Canvas* GetRootCanvas() const { return FindEnclosingCanvas(); }

    /// Those of the whole subtree, active or not, collected on first use.
    const Renderers& GetCacheRenderers();
    engine::Ref<engine::Renderer> GetCacheRenderer();

private:
    void OnStart() override { Apply(); }
    void Apply();
    void ApplyToCanvas(int order);

    std::optional<Renderers> m_Renders;
    engine::Ref<engine::Renderer> m_Render;
    int m_SortingOrder = 0;
    bool m_IsUi = false;
};

}  // namespace xgame::XGUI
