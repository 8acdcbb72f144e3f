#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/SharedObject.h"
#include "engine/script/Describable.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace xgame::XGame::Scene {

class DiffuseData;

/// Applies a body's per-scene back-light profiles, the `DiffuseData` on its renderer's node, to
/// its shared material, and puts the values from before back.
class EtDiffuseAgent : public engine::SharedObject {
public:
    static constexpr const char* kOldDiffuse = "old_diffuse";

    static void Describe(engine::TypeBuilder<EtDiffuseAgent>& type);

    const engine::Ref<engine::SkinnedMeshRenderer>& GetRenderer() const { return m_Renderer; }
    /// A new renderer brings the profiles on its node.
    void SetRenderer(const engine::Ref<engine::SkinnedMeshRenderer>& renderer);

    /// Applies the first profile of that scene; false when there is none.
    bool Apply(const std::string& scenename);
    bool Had(const std::string& scenename) const;
    /// Records the current values beside the renderer, then applies the profile. A second call
    /// without `Restore` records the values of the first profile.
    void Set(const engine::Ref<DiffuseData>& changeToData);
    void ChangeDiffuse(const engine::Ref<DiffuseData>& data);
    /// Puts the recorded values back and forgets the profiles, until another renderer is bound.
    void Restore();

    const std::vector<engine::Ref<DiffuseData>>& GetDiffuseConfig() const {
        return m_DiffuseConfig;
    }

private:
    engine::Ref<engine::SkinnedMeshRenderer> m_Renderer;
    std::vector<engine::Ref<DiffuseData>> m_DiffuseConfig;
    engine::Ref<DiffuseData> m_OldDiffuse;
};

}  // namespace xgame::XGame::Scene
