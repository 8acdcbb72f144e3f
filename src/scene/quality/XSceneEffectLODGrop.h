#pragma once

#include "engine/base/Ref.h"
#include "engine/base/WalkList.h"
#include "engine/world/Component.h"

namespace xgame {

class XSceneEffectLOD;

/// Switches the scene effects that have started, on every tenth frame, by their distance from
/// the main camera. It lives in the scene where it was first asked for, and is made again after
/// that scene is gone.
class XSceneEffectLODGrop : public engine::Component {
public:
    static constexpr int kTickFrames = 10;

    static void Describe(engine::TypeBuilder<XSceneEffectLODGrop>& type);

    static XSceneEffectLODGrop& Instance();

    void Add(XSceneEffectLOD* effect);
    void Remove(XSceneEffectLOD* effect);
    /// The effects that have started and are not removed, destroyed ones aside.
    int GetCount() const;

private:
    void OnFrame() override;
    void OnDestroy() override;
    /// Puts the effect out beyond its reach, or back in with its budgets scaled.
    static void Switch(const engine::Ref<XSceneEffectLOD>& effect, float distance);

    engine::WalkList<engine::Ref<XSceneEffectLOD>> m_Items;

    static inline engine::Ref<XSceneEffectLODGrop> s_Instance;
};

}  // namespace xgame
