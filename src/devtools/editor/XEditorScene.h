#pragma once

#include <map>
#include <string>

#include "engine/world/Component.h"

namespace xgame {

class MMOCamera;
class XEditorGridAssistLine;
class XEditorGroundGrid;

/// The neutral stage of the in-game editing tools: a ground grid, guide lines by name, and an
/// orbit camera that the mouse moves. Made on first request; it lives across scene loads.
class XEditorScene : public engine::Component {
public:
    static constexpr const char* kNodeName = "XEditorScene";
    static constexpr float kPivotSeconds = 0.5f;
    static constexpr float kMaxDistance = 1000;
    static constexpr float kStartPitch = 45;
    static constexpr float kStartDistance = 15;

    static void Describe(engine::TypeBuilder<XEditorScene>& type);

    /// The stage, made now if there is none.
    static XEditorScene& Instance();

    /// The guide line of that name, made at the top of the scene if need be. Null, with an error
    /// logged, for an empty name.
    XEditorGridAssistLine* TryGetGridAssistLine(const std::string& name);

    bool IsGroundGridVisible() const;
    void SetGroundGridVisible(bool isVisible);
    int GetGroundGridSize() const;
    void SetGroundGridSize(int size);

    MMOCamera* GetCamera() const;
    engine::Transform* GetFocusTarget() const;

private:
    void OnWake() override;
    void OnDestroy() override;
    void BuildCamera();

    static inline engine::Ref<XEditorScene> s_Instance;

    engine::Ref<XEditorGroundGrid> m_XEditorGroundGrid;
    engine::Ref<engine::Transform> m_GridAssistLineParent;
    std::map<std::string, engine::Ref<XEditorGridAssistLine>> m_GridAssistLine;
    engine::Ref<MMOCamera> m_MMOCamera;
    engine::Ref<engine::Transform> m_CameraRoot;
    engine::Ref<engine::Transform> m_FocusTarget;
};

}  // namespace xgame
