#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/world/Component.h"

namespace engine {
class PointerEvent;
}

namespace xgame {
class MMOCamera;
class MMOCameraRotate;
namespace AssetManagement {
class AssetInternalLoader;
}
}  // namespace xgame

namespace xgame::XGUI {

class XTouchDrag;

/// A 3D background for a view: a pooled scene far from the game world, into which an orbit
/// camera flies; then dragging turns the camera and tapping picks what it shows.
class XKestrinBackGround : public engine::Component {
public:
    static constexpr const char* kRootName = "XKestrinRenderer";
    /// The background stands here, out of sight of the world's cameras.
    static constexpr engine::Vector3 kRootPosition{5000, 0, 5000};
    static constexpr float kDragLimit = 80;

    static void Describe(engine::TypeBuilder<XKestrinBackGround>& type);

    void Open();
    void Close();
    /// Closes, drops both callbacks and the root. Scripts may call it too.
    void Dispose();

    const engine::Ref<engine::SceneNode>& GetSceneObj() const { return m_SceneObj; }
    const engine::Ref<engine::SceneNode>& GetRootObj() const { return m_RootObj; }
    const engine::Ref<MMOCamera>& GetCamera() const { return m_MMOCamera; }
    const engine::Ref<engine::Transform>& GetBirthTrans() const { return m_BirthTrans; }
    bool IsOpen() const { return m_IsOpen; }

    engine::Vector3 startLocalPosition{11.47f, 0, 0};
    engine::Vector3 endLocalPosition;
    engine::Vector3 startRoate;
    engine::Vector3 endRotate{0, -33, 0};
    engine::Vector3 cameraPos;
    float animTime = 5;
    std::string sceneName = "ui_kestrinbeijing.preset";
    engine::Callback<void(engine::Transform& hit)> onClick;
    engine::Callback<void(engine::SceneNode& scene)> loadFinish;

private:
    void OnStart() override;
    void OnDestroy() override;

    void LoadDone(AssetManagement::AssetInternalLoader& load);
    void SetUpScene(const engine::Ref<engine::SceneNode>& scene);
    void SetUpCamera();
    void OnFlownIn();
    void OnDrag(engine::PointerEvent& event);
    void OnTap(engine::PointerEvent& event);
    void EnsureRoot();

    engine::Ref<engine::SceneNode> m_RootObj;
    engine::Ref<engine::SceneNode> m_SceneObj;
    engine::Ref<engine::Transform> m_BirthTrans;
    engine::Ref<MMOCamera> m_MMOCamera;
    engine::Ref<MMOCameraRotate> m_CameraRotate;
    engine::Ref<XTouchDrag> m_TouchDrag;
    std::shared_ptr<AssetManagement::AssetInternalLoader> m_Loader;
    /// Between `Open` and `Close`: a load that finishes after `Close` parks its scene unseen.
    bool m_IsOpen = false;
};

}  // namespace xgame::XGUI
