#pragma once

#include <string>

#include "engine/world/Component.h"

namespace engine {
class SceneNode;
}

namespace xgame {

/// Loads a piece of scenery through the game interface and shows it under its own node, keeping
/// the piece's world placement. A low-memory piece stays away from devices with little memory.
class SceneCut : public engine::Component {
public:
    enum class CutType { Important, LowMemory };
    static constexpr engine::Enumerator<CutType> kCutTypeNames[] = {
        {"Important", CutType::Important},
        {"LowMemory", CutType::LowMemory},
    };
    static constexpr const char* kStaticBatchingName = "StaticBatching";

    static void Describe(engine::TypeBuilder<SceneCut>& type);

private:
    void OnStart() override;
    void OnDestroy() override;

    void Place(const engine::Ref<engine::SceneNode>& piece);
    engine::Routine MarkStaticBatching(engine::Ref<engine::SceneNode> copy);

    CutType m_CutType = CutType::Important;
    /// In megabytes: a low-memory piece needs more than this.
    int m_MemorySize = 2048;
    /// Kept for the content; the memory test reads `m_MemorySize` on every platform.
    int m_IosMemorySize = 2048;
    std::string m_AssetName;
    engine::Ref<engine::SceneNode> m_RawSceneNode;
    bool m_IsDestroy = false;
    bool m_StaticBatchingEnabled = true;
};

}  // namespace xgame
