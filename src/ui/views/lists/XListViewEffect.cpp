/*
 * Plays pooled effect objects over the rows of a list. PlayAnim starts a play at once if the
 * template is known, or else loads it first; the Play routine then walks the rows and has
 * CreateItemAndPlay take an idle effect from the pool or clone the template. An effect under way
 * sits in m_EffectListItems until its callback reaches OnDelayRecycle, which moves it to
 * m_RecyclePool under the same name. Templates, playing effects and pools are all keyed by effect
 * name and live until ClearAll.
 */
#include "ui/views/lists/XListViewEffect.h"

#include "assets/AssetUtility.h"
#include "engine/script/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "engine/world/WorldMarshal.h"
#include "ui/views/lists/XListView.h"

namespace xgame::XGUI {

using AssetManagement::AssetCache;
using AssetManagement::AssetUtility;

void XListViewEffect::Describe(engine::TypeBuilder<XListViewEffect>& type) {
    type.StoredField<&XListViewEffect::effectNameList>("m_EffectNameList")
        .StoredField<&XListViewEffect::isPrestrain>("isPrestrain")
        .Method<&XListViewEffect::PlayAnim>("PlayAnim(EffectName, idxTable, lifeStep, timeStep)")
        .Method<&XListViewEffect::StopAnim>("StopAnim");
}

XListView* XListViewEffect::ListView() {
    if (!m_ListView) m_ListView = GetNode().GetComponent<XListView>();
    return m_ListView ? &*m_ListView : nullptr;
}

// The root is made on first use and then kept. As a child of the list's content it scrolls along
// with the rows, and its anchors and zero offsets stretch it over the whole content.
engine::Transform& XListViewEffect::EffectRoot() {
    if (m_EffectRoot) return *m_EffectRoot;
    const auto root = engine::SceneNode::Create("__EffectRoot");
    engine::Transform& transform = root->GetTransform().EnsureRect();
    XListView* list = ListView();
    if (list && list->GetContent()) transform.SetParent(&*list->GetContent(), true);
    transform.SetAnchorMin({0, 0});
    transform.SetAnchorMax({1, 1});
    transform.SetOffsets({}, {});
    transform.SetLocalScale(engine::Vector3::One());
    engine::Vector3 position = transform.GetLocalPosition();
    position.z = 0;
    transform.SetLocalPosition(position);
    m_EffectRoot = &transform;
    return transform;
}

void XListViewEffect::OnStart() {
    XView::OnStart();
    if (!isPrestrain) return;
    // The loop walks a copy, so a change to effectNameList while the loads start cannot upset it.
    for (const auto& name : std::vector(effectNameList)) LoadTemplateAsset(name, nullptr);
}

void XListViewEffect::LoadTemplateAsset(const std::string& name, engine::Callback<void()> action) {
    if (!name.empty()) StartRoutine(Load(name, std::move(action)));
}

// The name is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first wait.
engine::Routine XListViewEffect::Load(std::string name, engine::Callback<void()> action) {
    const auto loader = AssetUtility::LoadAsset<engine::SceneNode>(name, false);
    if (!loader) co_return;
    co_await loader;
    // A failed load ends here without running the action, so the play that waited for it is
    // dropped.
    if (!loader->GetError().empty()) co_return;
    const auto loaded = loader->GetRawObject<engine::SceneNode>();
    // A name loaded twice keeps one template and gives the other reference back.
    if (const auto known = m_DicEffect.find(name); known != m_DicEffect.end() && known->second) {
        AssetUtility::DestroyAsset(loaded);
    } else {
        m_DicEffect.insert_or_assign(name, loaded);
    }
    action();
}

void XListViewEffect::PlayAnim(const std::string& effectName, const engine::LuaTable& idxTable,
                               float lifeStep, float timeStep) {
    std::vector<int> rows;
    if (idxTable) {
        for (const auto& [key, value] : idxTable.Pairs()) rows.push_back(value.As<int>());
    }
    if (m_DicEffect.contains(effectName)) {
        PlayAnimEffect(effectName, std::move(rows), lifeStep, timeStep);
    } else if (!isPrestrain) {
        // Only without isPrestrain is a missing template fetched on demand; with it, a name that
        // is not loaded yet plays nothing. The rows are captured by value, as the load may finish
        // long after this call.
        LoadTemplateAsset(effectName, {this, [this, effectName, rows, lifeStep, timeStep] {
                                           PlayAnimEffect(effectName, rows, lifeStep, timeStep);
                                       }});
    }
}

void XListViewEffect::PlayAnimEffect(const std::string& name, std::vector<int> rows, float lifeStep,
                                     float timeStep) {
    // The earlier routine is stopped before m_TempList is replaced. Effects that it has already
    // started play on.
    m_PlayCoroutine.Stop();
    m_TempList = std::move(rows);
    m_PlayCoroutine = StartRoutine(Play(name, lifeStep, timeStep));
}

engine::Routine XListViewEffect::Play(std::string name, float lifeStep, float timeStep) {
    const std::vector<int> rows = m_TempList;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The first row never waits: three rows with a timeStep of 0.2 start at about 0, 0.2 and
        // 0.4 seconds. A timeStep of 0 starts them all in one go.
        if (i > 0 && timeStep != 0) co_await engine::Seconds(timeStep);
        CreateItemAndPlay(name, rows[i], lifeStep);
    }
}

void XListViewEffect::CreateItemAndPlay(const std::string& name, int index, float lifeStep) {
    m_EffectListItems.try_emplace(name);
    // An idle effect is preferred to a new clone, so a template is needed only when the pool of
    // that name has run dry.
    if (auto idle = m_RecyclePool[name].Take()) {
        m_EffectItem = std::move(idle);
    } else {
        const auto found = m_DicEffect.find(name);
        if (found == m_DicEffect.end() || !found->second) return;
        m_EffectItem = std::make_shared<EffectItem>();
        m_EffectItem->Init(found->second->Clone(&EffectRoot()));
    }
    const std::shared_ptr<EffectItem> effect = m_EffectItem;
    XListView* list = ListView();
    const auto row = list ? list->GetItemRenderer(index) : nullptr;
    if (!row) {
        // Nothing to play over: the object waits in its pool instead of staying in sight.
        if (effect->GetSceneNode()) effect->GetSceneNode()->SetActive(false);
        m_RecyclePool[name].Push(effect);
        return;
    }
    effect->PlayAnim(lifeStep, row->GetTransform(), EffectRoot(),
                     {this, [this, name](EffectItem& item) { OnDelayRecycle(name, item); }});
    m_EffectListItems[name].push_back(effect);
}

void XListViewEffect::OnDelayRecycle(const std::string& name, EffectItem& item) {
    Effects& playing = m_EffectListItems[name];
    const auto found = std::ranges::find_if(
        playing, [&](const std::shared_ptr<EffectItem>& effect) { return effect.get() == &item; });
    // An effect that is no longer listed as playing is ignored, so a second report cannot put it
    // into the pool twice.
    if (found == playing.end()) return;
    // This copy keeps the effect alive, and with it the item reference, while the list gives up
    // its own pointer.
    const std::shared_ptr<EffectItem> effect = *found;
    playing.erase(found);
    m_RecyclePool[name].Push(effect);
}

void XListViewEffect::StopAnim() {
    // The routines go first, so no waiting row or finished load can start another effect while the
    // playing ones are stopped.
    StopAllRoutines();
    engine::Tweens::Kill(&GetTransform());
    // Stopping an effect takes it out of the list, so each list is walked as it was.
    std::vector<std::shared_ptr<EffectItem>> playing;
    for (const auto& [name, effects] : m_EffectListItems) {
        playing.insert(playing.end(), effects.begin(), effects.end());
    }
    for (const auto& effect : playing) effect->StopAnim();
}

void XListViewEffect::ClearAll() {
    // Each member is emptied before its former contents are destroyed, so a call that comes back
    // here meanwhile finds nothing left to destroy.
    if (const auto last = std::exchange(m_EffectItem, nullptr)) last->Destroy();
    for (const auto& [name, effect] : std::exchange(m_DicEffect, {})) {
        // Only a template that the asset cache still holds is given back.
        if (effect && AssetCache::ContainsRawObject(*effect)) AssetUtility::DestroyAsset(effect);
    }
    for (const auto& [name, effects] : std::exchange(m_EffectListItems, {})) {
        for (const auto& effect : effects) effect->Destroy();
    }
    for (const auto& [name, pool] : std::exchange(m_RecyclePool, {})) {
        pool.ForEach([](const std::shared_ptr<EffectItem>& effect) { effect->Destroy(); });
    }
}

void XListViewEffect::OnDestroy() {
    ClearAll();
    XView::OnDestroy();
}

}  // namespace xgame::XGUI
