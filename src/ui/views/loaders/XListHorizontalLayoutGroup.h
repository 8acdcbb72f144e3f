#pragma once

#include <vector>

#include "engine/canvas/layout/LinearLayoutGroup.h"

namespace xgame::XGUI {

/// A row that keeps a requested number of copies of its template, parking the spare ones.
class XListHorizontalLayoutGroup : public engine::HorizontalLayoutGroup {
public:
    struct LHItemData {
        static void Describe(engine::TypeBuilder<LHItemData>& type);

        engine::Ref<engine::SceneNode> sceneNode;
        int index = 0;
    };

    static void Describe(engine::TypeBuilder<XListHorizontalLayoutGroup>& type);

    void Count(int num);
    int GetCount() const { return m_Count; }
    /// The live copy at that position, or null.
    engine::Ref<engine::SceneNode> GetObjByIndx(int index) const;

    engine::Callback<void(int)> onLuaEnableItem;
    engine::Callback<void(int)> onLuaDisableItem;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    LHItemData GetItem(int index);
    void PushItem(const LHItemData& item);

    engine::Ref<engine::SceneNode> m_Template;
    /// Parked copies, the longest parked first.
    std::vector<LHItemData> m_Loops;
    /// Live copies, by index.
    std::vector<LHItemData> m_Totals;
    int m_Count = 0;
    int m_InstanceNum = 0;
};

}  // namespace xgame::XGUI
