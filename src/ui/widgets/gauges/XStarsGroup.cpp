/*
 * Shows a number of marks by placing pooled clones of a template where the layout for that number
 * says. Each change runs through Refresh, which first returns the shown stars to the pool and then
 * takes out as many as the layout needs.
 */
#include "ui/widgets/gauges/XStarsGroup.h"

#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace xgame::XGUI {

void XStarsGroup::Describe(engine::TypeBuilder<XStarsGroup>& type) {
    type.Stored<&XStarsGroup::m_Template>("template")
        .Stored<&XStarsGroup::m_EmptyBg>("emptyBg")
        .Stored<&XStarsGroup::m_Points>("points")
        .Stored<&XStarsGroup::m_StarNum>("m_StarNum")
        .Property<&XStarsGroup::GetStarNum, &XStarsGroup::SetStarNum>("starNum");
}

void XStarsGroup::OnStart() {
    if (m_Template) m_Template->SetActive(false);
    if (m_EmptyBg) m_EmptyBg->SetActive(false);
    // Applies the stored count, or one set before the start, and decides again whether the empty
    // background shows.
    Refresh(m_StarNum);
}

void XStarsGroup::SetStarNum(int count) {
    m_StarNum = count;
    Refresh(count);
}

void XStarsGroup::Refresh(int count) {
    // Stars go back before new ones are taken, so the same nodes serve the next layout; destroyed
    // ones are left out.
    for (const engine::Ref<engine::SceneNode>& star : std::exchange(m_Items, {})) {
        if (!star) continue;
        star->SetActive(false);
        m_ObjPools.push_back(star);
    }
    // With 5 layouts, counts 1 to 5 have one, while 0, -1 and 6 show the empty background alone.
    const bool hasLayout = count > 0 && count <= static_cast<int>(m_Points.size());
    if (m_EmptyBg) m_EmptyBg->SetActive(!hasLayout);
    if (!hasLayout) return;
    const RectTransformArrays& layout = m_Points[static_cast<size_t>(count - 1)];
    for (int k = 0; k < layout.Length(); ++k) {
        engine::Transform* place = layout[k];
        // An empty place gets no star, so fewer than `count` may appear.
        if (!place) continue;
        const engine::Ref<engine::SceneNode> star = TakeStar();
        // No star means an empty pool and no template, so the remaining places would fail too.
        if (!star) return;
        star->SetActive(true);
        engine::Transform& transform = star->GetTransform();
        transform.SetAnchoredPosition(place->GetAnchoredPosition());
        transform.SetLocalRotation(place->GetLocalRotation());
        m_Items.push_back(star);
    }
}

engine::Ref<engine::SceneNode> XStarsGroup::TakeStar() {
    while (!m_ObjPools.empty()) {
        engine::Ref<engine::SceneNode> star = std::move(m_ObjPools.front());
        m_ObjPools.erase(m_ObjPools.begin());
        if (star) return star;
    }
    return m_Template ? m_Template->Clone(&GetTransform()) : nullptr;
}

}  // namespace xgame::XGUI
