/*
 * Applies the quality level and the device's memory size to the marked objects below its node.
 * OnStart subscribes to level changes and runs Apply once for the level already in force;
 * OnDestroy ends the subscription, whose callback holds a bare pointer to this object.
 */
#include "scene/quality/XSceneObjQuality.h"

#include <vector>

#include "core/quality/QualityManager.h"
#include "engine/device/Device.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "scene/quality/ScenneQualityActive.h"

namespace xgame {

void XSceneObjQuality::Describe(engine::TypeBuilder<XSceneObjQuality>& type) {
    type.Method<&XSceneObjQuality::Apply>("Apply");
}

void XSceneObjQuality::Apply() {
    const auto level = QualityManager::GetCurrentLevel();
    const int memory = engine::Device::Get().memorySize;
    std::vector<engine::Ref<ScenneQualityActive>> marks;
    for (ScenneQualityActive* mark : GetNode().GetComponentsInChildren<ScenneQualityActive>(true))
        marks.emplace_back(mark);
    // Scripts woken or put out here may change the hierarchy, so the marks are held by handle.
    for (const auto& mark : marks) {
        if (!mark) continue;
        engine::SceneNode& node = mark->GetNode();
        node.SetActive(false);
        // Putting the node out can run scripts that destroy it, so the mark is tested again before
        // the node is touched.
        if (mark && mark->IsShown(level, memory)) node.SetActive(true);
    }
}

void XSceneObjQuality::OnStart() {
    using Level = QualityManager::QualityLevel;
    QualityManager::s_OnChange.Add(this, [this](Level, Level) { Apply(); });
    Apply();
}

void XSceneObjQuality::OnDestroy() {
    QualityManager::s_OnChange.RemoveAll(this);
}

}  // namespace xgame
