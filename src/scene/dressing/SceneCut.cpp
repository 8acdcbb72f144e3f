/*
 * Loads one named piece of scenery at start, unless the memory test keeps it away, and hangs a
 * clone of it under this node. OnStart requests the load and Place receives the result; a flag set
 * by OnDestroy tells Place to hand back a piece that arrives too late. The loaded original is kept
 * only to be given back through ReleaseDressing, since what is shown is the clone.
 */
#include "scene/dressing/SceneCut.h"

#include "engine/device/Device.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "scene/dressing/DressingLoad.h"
#include "scene/story/XSInterface.h"

namespace xgame {
void SceneCut::Describe(engine::TypeBuilder<SceneCut>& type) {
    type.Stored<&SceneCut::m_CutType>("cutType")
        .Stored<&SceneCut::m_MemorySize>("memorySize")
        .Stored<&SceneCut::m_IosMemorySize>("iosMemorySize")
        .Stored<&SceneCut::m_AssetName>("assetName")
        .Stored<&SceneCut::m_RawSceneNode>("m_RawSceneNode")
        .Stored<&SceneCut::m_IsDestroy>("m_IsDestroy")
        .Stored<&SceneCut::m_StaticBatchingEnabled>("staticBatchingEnabled");
}

void SceneCut::OnStart() {
    if (!XSInterface::s_GameInterface || m_AssetName.empty()) return;
    AddTemplateEnding(m_AssetName);
    // The bound itself is excluded: with the default 2048, a device reporting 2048 skips the piece
    // and one reporting 3072 loads it. Important pieces skip this test.
    if (m_CutType == CutType::LowMemory && engine::Device::Get().memorySize <= m_MemorySize) return;
    LoadDressing(m_AssetName, engine::Ref<SceneCut>(this),
                 [this](engine::Ref<engine::SceneNode> piece) { Place(piece); });
}

void SceneCut::Place(const engine::Ref<engine::SceneNode>& piece) {
    if (m_IsDestroy) return ReleaseDressing(piece);
    m_RawSceneNode = piece;
    const auto copy = piece->Clone();
    copy->GetTransform().SetParent(&GetTransform(), true);
    if (m_StaticBatchingEnabled) StartRoutine(MarkStaticBatching(copy));
}

// Takes the reference by value, so the coroutine owns it across the wait; it is tested afterwards
// because the clone may be gone by then. Only nodes two levels below the clone are looked at.
engine::Routine SceneCut::MarkStaticBatching(engine::Ref<engine::SceneNode> copy) {
    co_await engine::EndOfFrame();
    if (!copy) co_return;
    // The world draws without static batching, so the pieces are only marked as combined.
    for (const auto& child : copy->GetTransform().GetChildren()) {
        for (const auto& grandchild : child->GetChildren()) {
            engine::SceneNode& node = grandchild->GetNode();
            if (node.GetName() == "static" || node.GetName() == "Static") {
                node.SetName(kStaticBatchingName);
            }
        }
    }
}

void SceneCut::OnDestroy() {
    m_IsDestroy = true;
    ReleaseDressing(std::exchange(m_RawSceneNode, nullptr));
}

}  // namespace xgame
