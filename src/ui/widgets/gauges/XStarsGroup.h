#pragma once

#include <vector>

#include "engine/world/Component.h"
#include "ui/widgets/gauges/RectTransformArrays.h"

namespace xgame::XGUI {

/// A row of stars, or any marks, laid out by a stored layout for each count, and pooled.
class XStarsGroup : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XStarsGroup>& type);

    int GetStarNum() const { return m_StarNum; }
    /// Shows `emptyBg` for 0, or for more stars than there are layouts.
    void SetStarNum(int count);

protected:
    void OnStart() override;

private:
    void Refresh(int count);
    engine::Ref<engine::SceneNode> TakeStar();

    engine::Ref<engine::SceneNode> m_Template;
    engine::Ref<engine::SceneNode> m_EmptyBg;
    /// Entry n - 1 lays out n stars.
    std::vector<RectTransformArrays> m_Points;
    std::vector<engine::Ref<engine::SceneNode>> m_ObjPools;
    std::vector<engine::Ref<engine::SceneNode>> m_Items;
    int m_StarNum = 0;
};

}  // namespace xgame::XGUI
