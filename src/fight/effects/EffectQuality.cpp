/*
 * Works out a show level from the quality setting and the belong type, and passes it to the agents
 * on the instance. They are looked up at each placement, and a later refresh uses the ones found
 * then.
 */
#include "fight/effects/EffectQuality.h"

#include "core/quality/ETQualityAgent.h"
#include "core/quality/QualityManager.h"
#include "core/quality/XEffectVisible.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace xgame::fight {

void EffectQuality::Describe(engine::TypeBuilder<EffectQuality>& type) {
    type.Function<&EffectQuality::GetShowLevel>("GetShowLevel(beType, curQuleve)")
        .Method<&EffectQuality::FreshQuality>("FreshQuality")
        .Property<&EffectQuality::GetBelongType, &EffectQuality::SetBelongType>("belongType");
}

int EffectQuality::GetShowLevel(int beType, int curQuleve) {
    // Type 1 ignores the quality setting altogether.
    if (beType == 1) return 1;
    if (beType != 2 || curQuleve > static_cast<int>(QualityManager::QualityLevel::Middle))
        return curQuleve;
    const int lower = curQuleve - 1;
    return lower < 0 ? 1 : lower;
}

int EffectQuality::ShowLevel() const {
    return GetShowLevel(m_BelongType, QualityManager::GetCurrentLevelInt());
}

void EffectQuality::SetBelongType(int value) {
    if (m_QualityAgent) m_QualityAgent->belongType = value;
    // `LoadRes` recovers by this value: after a change from 0 to 2, the instance on show still
    // goes to the pool of type 0.
    m_OldBelongType = m_BelongType;
    m_BelongType = value;
}

void EffectQuality::OnLoadDone(engine::SceneNode& instance) {
    EffectLoader::OnLoadDone(instance);
    const int level = ShowLevel();
    m_VisibleAgent = instance.GetComponentInChildren<XEffectVisible>();
    if (m_VisibleAgent) {
        m_VisibleAgent->entityType = m_BelongType;
        m_VisibleAgent->UpdateQuality(level);
    }
    m_QualityAgent = &instance.GetOrAddComponent<XGame::Fight::ETQualityAgent>();
    m_QualityAgent->belongType = m_BelongType;
    m_QualityAgent->ShowByQuality(level, false);
}

void EffectQuality::FreshQuality() {
    const int level = ShowLevel();
    if (m_VisibleAgent) m_VisibleAgent->UpdateQuality(level);
    if (m_QualityAgent) m_QualityAgent->ShowByQuality(level, false);
}

void EffectQuality::Dispose() {
    // Let go before the instance returns to its pool, so that a later change of belong type does
    // not write to a pooled node.
    m_QualityAgent = nullptr;
    EffectLoader::Dispose();
}

}  // namespace xgame::fight
