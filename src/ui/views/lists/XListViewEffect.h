#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/world/Routine.h"
#include "ui/views/XView.h"
#include "ui/views/lists/EffectItem.h"
#include "ui/views/lists/ListItemPool.h"

namespace xgame::XGUI {

class XListView;

/// Plays short-lived effects over the items of the list on its node, one row after another. The
/// effect templates are loaded by name, and their objects pooled by name.
class XListViewEffect : public XView {
public:
    using EffectItem = XGUI::EffectItem;

    static void Describe(engine::TypeBuilder<XListViewEffect>& type);

    /// Plays `EffectName` over each row that `idxTable` holds, `timeStep` seconds apart, each for
    /// `lifeStep` seconds. It cancels the rows that an earlier play has not reached yet.
    void PlayAnim(const std::string& effectName, const engine::LuaTable& idxTable, float lifeStep,
                  float timeStep);
    /// Ends every play and load; every effect object goes back to its pool.
    void StopAnim();

    /// Effect templates to load at the start, if `isPrestrain`.
    std::vector<std::string> effectNameList;
    bool isPrestrain = false;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    using Effects = std::vector<std::shared_ptr<EffectItem>>;

    XListView* ListView();
    engine::Transform& EffectRoot();
    void LoadTemplateAsset(const std::string& name, engine::Callback<void()> action);
    engine::Routine Load(std::string name, engine::Callback<void()> action);
    void PlayAnimEffect(const std::string& name, std::vector<int> rows, float lifeStep,
                        float timeStep);
    engine::Routine Play(std::string name, float lifeStep, float timeStep);
    void CreateItemAndPlay(const std::string& name, int index, float lifeStep);
    void OnDelayRecycle(const std::string& name, EffectItem& item);
    void ClearAll();

    engine::Ref<XListView> m_ListView;
    engine::Ref<engine::Transform> m_EffectRoot;
    engine::OrderedMap<std::string, engine::Ref<engine::SceneNode>> m_DicEffect;
    engine::OrderedMap<std::string, Effects> m_EffectListItems;
    engine::OrderedMap<std::string, ListItemPool<EffectItem>> m_RecyclePool;
    std::shared_ptr<EffectItem> m_EffectItem;
    engine::Routine m_PlayCoroutine;
    std::vector<int> m_TempList;
};

}  // namespace xgame::XGUI
