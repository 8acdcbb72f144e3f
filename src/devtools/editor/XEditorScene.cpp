/*
 * Builds and holds the shared stage node of the editing tools. Instance creates the node on first
 * request; waking builds the grid, camera root, focus target and camera rig beneath it, and adds
 * the mouse controller last. The grid accessors check their reference first, so without a grid the
 * setters do nothing and the getters report hidden and 0. Guide lines are kept by name and made
 * when first asked for.
 */
#include "devtools/editor/XEditorScene.h"

#include "devtools/editor/XEditorCameraController.h"
#include "devtools/editor/XEditorGridAssistLine.h"
#include "devtools/editor/XEditorGroundGrid.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "scene/camera/MMOCamera.h"

namespace xgame {
namespace {

constexpr engine::Color kBackground{0.2f, 0.2f, 0.2f, 1};

engine::Ref<engine::Transform> MakeChild(engine::Transform& parent, const char* name) {
    return engine::Ref<engine::Transform>(
        &engine::SceneNode::Create(name, &parent)->GetTransform());
}

}  // namespace

void XEditorScene::Describe(engine::TypeBuilder<XEditorScene>& type) {
    type.Function<[]() -> XEditorScene* { return &Instance(); }>("Instance")
        .Method<&XEditorScene::TryGetGridAssistLine>("TryGetGridAssistLine(name)")
        .Property<&XEditorScene::IsGroundGridVisible, &XEditorScene::SetGroundGridVisible>(
            "groundGridVisible")
        .Property<&XEditorScene::GetGroundGridSize, &XEditorScene::SetGroundGridSize>(
            "groundGridSize")
        .Property<&XEditorScene::GetCamera>("camera")
        .Property<&XEditorScene::GetFocusTarget>("focusTarget");
}

XEditorScene& XEditorScene::Instance() {
    // OnDestroy clears the reference, so a call after the stage has gone builds a new one.
    if (!s_Instance) {
        auto& stage = engine::SceneNode::Create(kNodeName)->AddComponent<XEditorScene>();
        s_Instance = engine::Ref<XEditorScene>(&stage);
    }
    return *s_Instance;
}

void XEditorScene::OnWake() {
    // A stage that was added without Instance becomes the shared one here; a second stage leaves
    // the first in place.
    if (!s_Instance) s_Instance = engine::Ref<XEditorScene>(this);
    GetNode().KeepAcrossLoads();
    engine::Transform& stage = GetTransform();
    m_GridAssistLineParent = MakeChild(stage, "GridAssistLineParent");
    const auto grid = MakeChild(stage, "GroundGrid");
    m_XEditorGroundGrid =
        engine::Ref<XEditorGroundGrid>(&grid->GetNode().AddComponent<XEditorGroundGrid>());
    // The grid stays hidden until SetGroundGridVisible activates its node.
    grid->GetNode().SetActive(false);
    m_CameraRoot = MakeChild(stage, "CameraRoot");
    m_FocusTarget = MakeChild(stage, "FocusTarget");
    BuildCamera();
    // The controller searches below its node for the rig as it wakes, so BuildCamera must have put
    // the rig under the camera root first.
    m_CameraRoot->GetNode().AddComponent<XEditorCameraController>();
}

void XEditorScene::BuildCamera() {
    MMOCamera* rig = MMOCamera::CreateCamera();
    rig->GetTransform().SetParent(m_CameraRoot.Get(), false);
    m_MMOCamera = engine::Ref<MMOCamera>(rig);
    rig->SetTarget(m_FocusTarget.Get());
    if (engine::Camera* camera = rig->GetCamera()) {
        camera->clearMode = engine::ClearMode::Color;
        camera->backgroundColor = kBackground;
    }
    rig->SetPivot(0, 0, 0, true, kPivotSeconds);
    rig->SetZoomRangeMax(kMaxDistance);
    rig->SetControllValues(0, kStartPitch, kStartDistance);
}

MMOCamera* XEditorScene::GetCamera() const {
    return m_MMOCamera.Get();
}

engine::Transform* XEditorScene::GetFocusTarget() const {
    return m_FocusTarget.Get();
}

void XEditorScene::OnDestroy() {
    // Only the shared stage clears the reference; the end of a second one must not drop the one in
    // use.
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

XEditorGridAssistLine* XEditorScene::TryGetGridAssistLine(const std::string& name) {
    if (name.empty()) {
        engine::LogError("XEditorScene::SetGridAssistLine name IsNullOrEmpty");
        return nullptr;
    }
    const auto found = m_GridAssistLine.find(name);
    // An entry whose line is gone counts as missing: a new line is made and replaces it under the
    // same name.
    if (found != m_GridAssistLine.end() && found->second) return found->second.Get();
    // A new line has size 0, so it shows nothing until the caller sets a size.
    auto& line = engine::SceneNode::Create(name)->AddComponent<XEditorGridAssistLine>();
    m_GridAssistLine[name] = engine::Ref<XEditorGridAssistLine>(&line);
    return &line;
}

bool XEditorScene::IsGroundGridVisible() const {
    return m_XEditorGroundGrid && m_XEditorGroundGrid->IsActiveAndEnabled();
}

void XEditorScene::SetGroundGridVisible(bool isVisible) {
    if (m_XEditorGroundGrid) m_XEditorGroundGrid->GetNode().SetActive(isVisible);
}

int XEditorScene::GetGroundGridSize() const {
    return m_XEditorGroundGrid ? m_XEditorGroundGrid->size : 0;
}

void XEditorScene::SetGroundGridSize(int size) {
    if (m_XEditorGroundGrid) m_XEditorGroundGrid->size = size;
}

}  // namespace xgame
