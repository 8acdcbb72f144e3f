/*
 * Keeps the drawing mode of a water component in step with the quality level, once on waking and
 * again at each change of level. Without a water component on the node, applying does nothing.
 */
#include "scene/quality/WaterQuality.h"

#include "core/quality/QualityManager.h"
#include "engine/render/Water.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace xgame {
namespace {

using Level = QualityManager::QualityLevel;

engine::WaterMode ModeAt(Level level) {
    if (level >= Level::High) return engine::WaterMode::Refractive;
    return level == Level::Middle ? engine::WaterMode::Reflective : engine::WaterMode::Simple;
}

}  // namespace

void WaterQuality::Describe(engine::TypeBuilder<WaterQuality>& type) {
    type.StoredField<&WaterQuality::isUI>("isUI")
        .Property<&WaterQuality::m_Water>("water")
        .Method<&WaterQuality::Apply>("Apply");
}

void WaterQuality::Apply() {
    if (!m_Water) return;
    m_Water->quality = engine::WaterDetail::Low;
    m_Water->waterMode = ModeAt(QualityManager::GetCurrentLevel());
}

void WaterQuality::OnWake() {
    m_Water = GetNode().GetComponent<engine::Water>();
    if (m_Water && isUI) m_Water->fog = false;
    // The handler ignores the levels it is given, since `Apply` reads the current one itself.
    QualityManager::s_OnChange.Add(this, [this](Level, Level) { Apply(); });
    Apply();
}

void WaterQuality::OnDestroy() {
    // The handler captures `this`, so it must not outlive the component.
    QualityManager::s_OnChange.RemoveAll(this);
}

}  // namespace xgame
