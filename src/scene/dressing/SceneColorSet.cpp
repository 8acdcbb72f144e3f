#include "scene/dressing/SceneColorSet.h"

#include "engine/render/Material.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Time.h"

namespace xgame {
namespace {

/// Each frame the colour covers this share, scaled by the time passed over the duration, of what
/// is left: an ease that slows down and then jumps to the goal when the time is up.
constexpr float kEaseRate = 0.05f;

}  // namespace

void SceneColorSet::ColorItem::Describe(engine::TypeBuilder<ColorItem>& type) {
    type.Constructor<>()
        .StoredField<&ColorItem::newColor>("newColor")
        .StoredField<&ColorItem::material>("material")
        .StoredField<&ColorItem::colorName>("colorName")
        .StoredField<&ColorItem::duration>("duration")
        .StoredField<&ColorItem::oldColor>("oldColor");
}

void SceneColorSet::Describe(engine::TypeBuilder<SceneColorSet>& type) {
    type.Stored<&SceneColorSet::m_IsStart>("isStart")
        .Stored<&SceneColorSet::m_IsReset>("isReset")
        .Stored<&SceneColorSet::m_ColorItems>("colorItems")
        .Method<&SceneColorSet::PlayColor>("PlayColor(isReset)");
}

void SceneColorSet::PlayColor(bool isReset) {
    m_IsReset = isReset;
    m_IsStart = true;
}

void SceneColorSet::OnStart() {
    m_IsStarted = true;
    for (ColorItem& item : m_ColorItems) {
        if (item.material) item.oldColor = item.material->GetColor(item.colorName);
    }
}

void SceneColorSet::OnFrame() {
    if (!std::exchange(m_IsStart, false)) return;
    for (const ColorItem& item : m_ColorItems) {
        if (item.material) StartRoutine(Ease(item, m_IsReset));
    }
}

engine::Routine SceneColorSet::Ease(ColorItem item, bool isReset) {
    const engine::Color goal = isReset ? item.oldColor : item.newColor;
    engine::Color current = item.material->GetColor(item.colorName);
    // A duration of 0 or less jumps to the goal.
    for (float timer = 0; item.duration > 0 && current != goal && timer <= item.duration;) {
        timer += engine::Time::Delta();
        current = engine::Color::Lerp(current, goal, timer * kEaseRate / item.duration);
        item.material->SetColor(item.colorName, current);
        co_await engine::NextFrame();
        if (!item.material) co_return;
    }
    if (item.material) item.material->SetColor(item.colorName, goal);
}

void SceneColorSet::OnDestroy() {
    if (!m_IsStarted) return;
    for (const ColorItem& item : m_ColorItems) {
        if (item.material) item.material->SetColor(item.colorName, item.oldColor);
    }
}

}  // namespace xgame
