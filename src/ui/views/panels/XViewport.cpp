/*
 * Switches between named views, so that a name given to SetActiveView ends with that view in place
 * and the former one out of sight. A name with a live instance goes straight to Switch; another
 * goes through LoadCoroutine, which stores the new instance in the name's record and then calls
 * Switch. The records in m_Views are the shared state, and FindShown treats one without a
 * sceneNode, as after a failed load, as absent. Switch either moves both views at once or starts
 * fades whose completion callbacks do the hiding and showing.
 */
#include "ui/views/panels/XViewport.h"

#include "assets/AssetUtility.h"
#include "core/config/XDefine.h"
#include "core/nodes/EngineExtension.h"
#include "core/pools/Pool.h"
#include "engine/base/Log.h"
#include "engine/canvas/containers/CanvasGroup.h"
#include "engine/content/Resources.h"
#include "engine/script/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SceneNode.h"

namespace xgame::XGUI {

using AssetManagement::AssetUtility;
using engine::SceneNode;
using ViewPool = Pool<XViewport::Views>;

namespace {

/// Where a hidden view waits, far out of sight.
constexpr engine::Vector3 kParked{-5000, -5000, 0};

}  // namespace

void XViewport::ViewportInfo::Describe(engine::TypeBuilder<ViewportInfo>& type) {
    type.Property<&ViewportInfo::assetName>("AssetName")
        .Property<&ViewportInfo::sceneNode>("SceneNode")
        .Property<&ViewportInfo::GetRectTransform>("RectTransform")
        .Property<&ViewportInfo::GetCanvasGroup>("CanvasGroup");
}

engine::Transform* XViewport::ViewportInfo::GetRectTransform() const {
    return sceneNode ? &sceneNode->GetTransform().EnsureRect() : nullptr;
}

// The component is added on first use and its Ref kept, so later fades reuse it. The result is
// null when nothing is cached and there is no sceneNode; FadeOut and FadeIn use it unchecked, so
// they must be given a view from FindShown.
engine::CanvasGroup* XViewport::ViewportInfo::GetCanvasGroup() {
    if (!m_CanvasGroup && sceneNode) {
        m_CanvasGroup = &sceneNode->AddComponent<engine::CanvasGroup>();
    }
    return m_CanvasGroup ? &*m_CanvasGroup : nullptr;
}

void XViewport::Describe(engine::TypeBuilder<XViewport>& type) {
    type.Stored<&XViewport::m_LoadType>("m_LoadType")
        .Stored<&XViewport::m_FadeTween>("m_FadeTween")
        .Stored<&XViewport::m_WaitComplete>("m_WaitComplete")
        .Stored<&XViewport::m_TweenTime>("m_TweenTime")
        .Stored<&XViewport::m_ActiveType>("m_ActiveType")
        .Field<&XViewport::onChange>("onChange")
        .Property<&XViewport::m_Loading>("loading")
        .Property<&XViewport::m_LastView>("lastView")
        .Field<&XViewport::m_FadeTween>("fadeTween")
        .Field<&XViewport::m_WaitComplete>("waitComplete")
        .Field<&XViewport::m_TweenTime>("TweenTime")
        .Field<&XViewport::m_ActiveType>("activeType")
        .Property<&XViewport::GetActiveView, &XViewport::SetActiveView>("activeView")
        .Method<&XViewport::GetViewInfo>("GetViewInfo(name)");
}

// Asking for the current name does nothing, and a missing or empty name is only logged. If A is
// shown and B is still loading when C is asked for, m_LastView stays A, so the switch to C hides
// the view that is really on screen.
void XViewport::SetActiveView(const std::optional<std::string>& name) {
    if (name && *name == m_ActiveView) return;
    if (!name || name->empty())
        return engine::LogError("XViewport:activeView  value IsNullOrEmpty ");
    if (!m_Views) m_Views = ViewPool::Get();
    // A view still loading, or whose load failed, was never shown, so it is no last view.
    if (FindShown(m_ActiveView)) m_LastView = m_ActiveView;
    if (!m_Views->contains(*name)) {
        auto view = std::make_shared<ViewportInfo>();
        view->assetName = *name;
        m_Views->emplace(*name, std::move(view));
    }
    m_ActiveView = *name;
    StopAllRoutines();
    if (FindShown(m_ActiveView)) return Switch();
    // An abandoned load never ends its wait.
    m_Loading = false;
    StartRoutine(LoadCoroutine());
}

std::shared_ptr<XViewport::ViewportInfo> XViewport::GetViewInfo(
    const std::optional<std::string>& name) const {
    if (!name || name->empty() || !m_Views) return nullptr;
    const auto found = m_Views->find(*name);
    return found == m_Views->end() ? nullptr : found->second;
}

void XViewport::OnDestroy() {
    if (m_Views) {
        // The map is emptied before the walk and each sceneNode before its destruction, so code
        // that runs meanwhile finds no half-destroyed view, and the pool gets back an empty map.
        for (const auto& [name, view] : std::exchange(*m_Views, {})) {
            const auto instance = std::exchange(view->sceneNode, nullptr);
            if (!instance) continue;
            // Clones made from Resources are destroyed directly, while a loader's instances go
            // back through AssetUtility, so m_LoadType must still be what it was at loading.
            if (m_LoadType == LoadType::Resources) {
                engine::Destroy(instance);
            } else {
                AssetUtility::DestroyAsset(instance);
            }
        }
        ViewPool::Release(std::exchange(m_Views, nullptr));
    }
    onChange.Clear();
}

engine::Routine XViewport::LoadCoroutine() {
    // Waiting a frame first means that of several names set in one frame at most the last is
    // loaded, since a change of view stops the routine before it.
    co_await engine::NextFrame();
    m_Loading = true;
    // A copy, because m_ActiveView may change during the wait; the result is used only if both
    // still agree.
    const std::string name = m_ActiveView;
    engine::Ref<SceneNode> instance;
    if (m_LoadType == LoadType::Resources) {
        const auto request = engine::Resources::LoadAsync(name, engine::TypeOf<SceneNode>());
        co_await request;
        m_Loading = false;
        const auto loaded = request->GetAsset().As<SceneNode>();
        if (m_ActiveView != name || !loaded) co_return;
        instance = loaded->Clone(&GetTransform());
    } else {
        const auto loader = AssetUtility::LoadAsset<SceneNode>(name);
        if (!loader) {
            m_Loading = false;
            co_return;
        }
        co_await loader;
        m_Loading = false;
        if (m_ActiveView != name || !loader->GetError().empty()) co_return;
        instance = loader->Instantiate<SceneNode>(&GetTransform());
    }
    if (const auto view = GetViewInfo(m_ActiveView)) view->sceneNode = instance;
    Switch();
}

std::shared_ptr<XViewport::ViewportInfo> XViewport::FindShown(const std::string& name) const {
    const auto view = GetViewInfo(name);
    return view && view->sceneNode ? view : nullptr;
}

// m_LastView and m_ActiveView can name the same view, when a return to it interrupts a load.
// Handling the last before the active is then what leaves it visible: Show undoes Hide, and FadeIn
// kills the fade that FadeOut has just begun.
void XViewport::Switch() {
    const auto last = FindShown(m_LastView);
    const auto active = FindShown(m_ActiveView);
    if (!m_FadeTween) {
        if (last) Hide(*last);
        if (active) Show(*active);
        return onChange(m_ActiveView, active ? active->sceneNode : nullptr);
    }
    if (last) FadeOut(*last);
    if (active) FadeIn(*active);
    // Reported here at once, or else by FadeIn when its fade ends.
    if (!m_WaitComplete) ReportChange();
    if (active) active->GetRectTransform()->SetAsLastSibling();
}

// The getter gives the tween its start, so a view caught at alpha 0.4 fades from 0.4. The callback
// shares ownership of the record, which OnDestroy may drop from m_Views before the fade ends.
void XViewport::FadeOut(ViewportInfo& view) {
    engine::CanvasGroup* group = view.GetCanvasGroup();
    engine::Tweens::Kill(group);
    engine::Tweens::To(
        group, [group] { return group->GetAlpha(); }, [group](float a) { group->SetAlpha(a); },
        0.0f, m_TweenTime)
        ->OnComplete({this, [this, shared = Share(view)] { Hide(*shared); }});
}

void XViewport::FadeIn(ViewportInfo& view) {
    engine::CanvasGroup* group = view.GetCanvasGroup();
    engine::Tweens::Kill(group);
    engine::Tweens::To(
        group, [group] { return group->GetAlpha(); }, [group](float a) { group->SetAlpha(a); },
        1.0f, m_TweenTime)
        ->OnComplete({this, [this, shared = Share(view)] {
                          Show(*shared);
                          if (m_WaitComplete) ReportChange();
                      }});
}

// A fade's callback can hold a record whose sceneNode OnDestroy has already taken, hence the null
// test. ActiveType::Active moves the node to kParked and does not deactivate it.
void XViewport::Hide(ViewportInfo& view) {
    if (!view.sceneNode) return;
    auto& transform = view.sceneNode->GetTransform();
    if (m_ActiveType == ActiveType::Active) return transform.SetLocalPosition(kParked);
    EngineExtension::SetLayer(transform, XDefine::HideLayer(), false);
}

// Undoes Hide only under the same m_ActiveType: a parked view shown by layer would stay parked.
void XViewport::Show(ViewportInfo& view) {
    if (!view.sceneNode) return;
    auto& transform = view.sceneNode->GetTransform();
    if (m_ActiveType == ActiveType::Active) return transform.SetLocalPosition({0, 0, 0});
    EngineExtension::SetLayer(transform, XDefine::UILayer(), false);
}

void XViewport::ReportChange() {
    const auto active = FindShown(m_ActiveView);
    const auto node = active ? active->sceneNode : nullptr;
    engine::Guarded([&] { onChange(m_ActiveView, node); });
}

}  // namespace xgame::XGUI
