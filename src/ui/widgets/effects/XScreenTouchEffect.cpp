#include "ui/widgets/effects/XScreenTouchEffect.h"

#include "assets/AssetInternalLoader.h"
#include "assets/AssetUtility.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/device/Device.h"
#include "engine/device/Input.h"
#include "engine/device/input/Touch.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Time.h"
#include "engine/world/Transform.h"
#include "ui/views/images/XImageSequence.h"
#include "ui/widgets/effects/VarnExtension.h"

namespace xgame::XGUI {
namespace {

/// Taps on the tutorial's touch layer belong to the tutorial.
constexpr std::string_view kTouchLayer = "TouchLayer [4500-6000]";
constexpr int kTouchesWatched = 2;

std::vector<engine::Vector2> TapsOfThisFrame() {
    std::vector<engine::Vector2> taps;
    if (!engine::Device::Get().IsMobile()) {
        if (engine::Input::GetMouseButtonDown(0)) taps.push_back(engine::Input::GetMousePosition());
        return taps;
    }
    const auto touches = engine::Input::GetTouches();
    for (size_t i = 0; i < std::min<size_t>(touches.size(), kTouchesWatched); ++i) {
        if (touches[i].phase == engine::TouchPhase::Began) taps.push_back(touches[i].position);
    }
    return taps;
}

}  // namespace

void XScreenTouchEffect::Describe(engine::TypeBuilder<XScreenTouchEffect>& type) {
    using Self = XScreenTouchEffect;
    type.StoredField<&Self::effectLifeTime>("effectLifeTime")
        .StoredField<&Self::intervalTime>("intervalTime")
        .StoredField<&Self::presetName>("presetName")
        .Method<&Self::GetCurrentSelect>("GetCurrentSelect");
}

engine::Ref<engine::SceneNode> XScreenTouchEffect::GetCurrentSelect() const {
    const auto hits = engine::EventSystem::RaycastAll(engine::Input::GetMousePosition());
    return hits.empty() ? nullptr : hits.front().node;
}

void XScreenTouchEffect::OnDisable() {
    StopAllRoutines();
    if (m_RawSceneNode)
        AssetManagement::AssetUtility::DestroyAsset(std::exchange(m_RawSceneNode, nullptr));
    // The copies stay below, inactive, and the template is not loaded again.
    for (const auto& sparkle : std::exchange(m_Shown, {})) {
        if (sparkle) sparkle->SetActive(false);
    }
    m_Pool.clear();
}

void XScreenTouchEffect::OnFrame() {
    if (engine::Time::Now() - m_LastTime < intervalTime) return;
    for (const engine::Vector2 tap : TapsOfThisFrame()) {
        const auto selected = GetCurrentSelect();
        if (selected && selected->GetName() != kTouchLayer) Play(tap);
    }
}

engine::Routine XScreenTouchEffect::LoadTemplate() {
    m_Transform = &GetTransform();
    const auto loader =
        AssetManagement::AssetUtility::LoadAsset<engine::SceneNode>(presetName, false);
    if (!loader) co_return;
    co_await loader;
    if (!loader->GetError().empty()) co_return;
    if (m_RawSceneNode) AssetManagement::AssetUtility::DestroyAsset(m_RawSceneNode);
    m_RawSceneNode = loader->GetRawObject<engine::SceneNode>();
}

void XScreenTouchEffect::Play(engine::Vector2 screenPoint) {
    const engine::Ref<engine::SceneNode> sparkle = Take();
    if (!sparkle || !m_Transform) return;
    m_LastTime = engine::Time::Now();
    const engine::Vector3 local =
        VarnExtension::GetScreenToLocalPoint(*m_Transform, {screenPoint.x, screenPoint.y, 0});
    sparkle->GetTransform().SetLocalPosition(local);
    sparkle->SetActive(true);
    m_Shown.push_back(sparkle);
    StartRoutine(Park(sparkle));
}

engine::Ref<engine::SceneNode> XScreenTouchEffect::Take() {
    if (!m_Pool.empty()) {
        engine::Ref<engine::SceneNode> parked = std::move(m_Pool.back());
        m_Pool.pop_back();
        if (parked) return parked;
    }
    if (!m_RawSceneNode || !m_Transform) return nullptr;
    const auto sparkle = m_RawSceneNode->Clone(m_Transform.Get());
    if (!sparkle) return nullptr;
    if (auto* sequence = sparkle->GetComponent<XImageSequence>()) {
        sequence->SetRaycastTarget(false);
        // Each copy plays on a material of its own.
        sequence->groupName = "ScreenEff-" + std::to_string(sequence->GetInstanceID());
    }
    return sparkle;
}

engine::Routine XScreenTouchEffect::Park(engine::Ref<engine::SceneNode> sparkle) {
    co_await engine::Seconds(effectLifeTime);
    std::erase(m_Shown, sparkle);
    if (!sparkle) co_return;
    sparkle->SetActive(false);
    m_Pool.push_back(std::move(sparkle));
}

}  // namespace xgame::XGUI
