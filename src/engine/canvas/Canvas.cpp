#include "engine/canvas/Canvas.h"

#include <algorithm>

#include "engine/canvas/CanvasUpdate.h"
#include "engine/canvas/containers/CanvasScaler.h"
#include "engine/canvas/containers/Mask.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/render/Camera.h"
#include "engine/render/frame/DrawList.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"

namespace engine {
namespace {

constexpr float kMinScaleFactor = 0.01f;
constexpr float kMaxScaleFactor = 100;

float ToUsableScale(float scale) {
    return scale > 0 ? std::clamp(scale, kMinScaleFactor, kMaxScaleFactor) : 1;
}

}  // namespace

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.StoredProperty<&Canvas::m_Mode, &Canvas::GetMode, &Canvas::SetMode>("mode")
        .StoredProperty<&Canvas::m_WorldCamera, &Canvas::GetWorldCamera, &Canvas::SetWorldCamera>(
            "worldCamera")
        .StoredProperty<&Canvas::m_PlaneDistance, &Canvas::GetPlaneDistance,
                        &Canvas::SetPlaneDistance>("planeDistance")
        .StoredProperty<&Canvas::m_ScaleFactor, &Canvas::GetScaleFactor, &Canvas::SetScaleFactor>(
            "scaleFactor")
        .StoredProperty<&Canvas::m_OverrideSorting, &Canvas::OverridesSorting,
                        &Canvas::SetOverrideSorting>("overrideSorting")
        .StoredProperty<&Canvas::m_SortingOrder, &Canvas::GetSortingOrder,
                        &Canvas::SetSortingOrder>("sortingOrder")
        .Property<&Canvas::IsRoot>("isRoot")
        .Property<&Canvas::GetRootCanvas>("rootCanvas")
        .Property<&Canvas::GetSortingCanvas>("sortingCanvas")
        .Property<&Canvas::GetEventCamera>("eventCamera")
        .Property<&Canvas::GetBatchCount>("batchCount")
        .Function<&Canvas::ForceUpdate>("ForceUpdate");
}

void Canvas::ForceUpdate() {
    CanvasUpdate::Get().Run();
}

Canvas* Canvas::On(const Transform& node) {
    Canvas* canvas = node.GetNode().GetComponent<Canvas>();
    return canvas && !canvas->IsBeingDestroyed() ? canvas : nullptr;
}

Ref<Canvas> Canvas::GetRootCanvas() const {
    const Ref<Canvas> parent = GetParentCanvas();
    return parent ? parent->GetRootCanvas() : const_cast<Canvas*>(this);
}

Ref<Canvas> Canvas::GetSortingCanvas() const {
    const Ref<Canvas> parent = m_OverrideSorting ? nullptr : GetParentCanvas();
    return parent ? parent->GetSortingCanvas() : const_cast<Canvas*>(this);
}

CanvasMode Canvas::GetMode() const {
    return GetRootCanvas()->m_Mode;
}

void Canvas::SetMode(CanvasMode mode) {
    m_Mode = mode;
    FitToScreen();
}

Ref<Camera> Canvas::GetWorldCamera() const {
    return GetRootCanvas()->m_WorldCamera;
}

void Canvas::SetWorldCamera(const Ref<Camera>& camera) {
    m_WorldCamera = camera;
    FitToScreen();
}

Ref<Camera> Canvas::GetEventCamera() const {
    const Ref<Canvas> root = GetRootCanvas();
    return root->m_Mode == CanvasMode::Camera && root->m_WorldCamera ? root->m_WorldCamera
                                                                     : nullptr;
}

void Canvas::SetPlaneDistance(float distance) {
    m_PlaneDistance = distance;
    FitToScreen();
}

float Canvas::GetScaleFactor() const {
    return ToUsableScale(GetRootCanvas()->m_ScaleFactor);
}

void Canvas::SetScaleFactor(float scale) {
    m_ScaleFactor = scale;
    FitToScreen();
}

void Canvas::SetOverrideSorting(bool overrides) {
    if (std::exchange(m_OverrideSorting, overrides) != overrides) NotifyObservers();
}

int Canvas::GetSortingOrder() const {
    return GetSortingCanvas()->m_SortingOrder;
}

std::span<const Ref<Graphic>> Canvas::GetGraphics() {
    UpdateOrder();
    return m_Graphics;
}

void Canvas::OnCanvasChanged() {
    FitToScreen();
}

void Canvas::OnEnable() {
    GetTransform().EnsureRect();
    CanvasUpdate::Get().m_Canvases.push_back(this);
    SetListed(true);
    FitToScreen();
    CanvasContainer::OnEnable();
}

void Canvas::OnDisable() {
    std::erase(CanvasUpdate::Get().m_Canvases, Ref<Canvas>(this));
    SetListed(false);
    CanvasContainer::OnDisable();
}

void Canvas::OnDestroy() {
    if (!GetNode().IsBeingDestroyed()) NotifyObservers();
}

void Canvas::OnParentChanged() {
    FitToScreen();
}

Ref<Canvas> Canvas::GetParentCanvas() const {
    for (const Transform* node = GetTransform().GetParent(); node; node = node->GetParent()) {
        if (Canvas* canvas = On(*node)) return canvas;
    }
    return nullptr;
}

RootPlacement::View Canvas::GetView() const {
    const Ref<Canvas> root = GetRootCanvas();
    return {root->GetEventCamera().Get(), root->m_PlaneDistance, root->GetScaleFactor()};
}

void Canvas::FitToScreen() {
    if (!IsRoot()) return m_Placement.Restore(GetTransform());
    if (!IsActiveAndEnabled()) return;

    const Ref<CanvasScaler> scaler = GetNode().GetComponent<CanvasScaler>();
    if (scaler && scaler->IsEnabled())
        m_ScaleFactor = scaler->GetScaleFor(GetView().GetPixelSize());
    if (m_Placement.Fit(GetTransform(), GetView())) RefreshGraphics();
}

void Canvas::UpdateOrder() {
    if (!std::exchange(m_IsOrderStale, false)) return;
    m_Graphics.clear();
    m_Batches.Clear();
    ListGraphics(GetTransform());
}

void Canvas::ListGraphics(const Transform& node) {
    Ref<Graphic> graphic = node.GetNode().GetComponent<Graphic>();
    if (graphic && graphic->m_Surroundings.sortingCanvas.Get() != this) graphic = nullptr;
    if (graphic) {
        m_Graphics.push_back(graphic);
        graphic->ListIn(*this);
    }
    for (int i = 0; i < node.GetChildCount(); ++i) {
        const Transform& child = node.GetChild(i);
        if (child.GetNode().IsActiveSelf()) ListGraphics(child);
    }
    if (graphic && graphic->m_Surroundings.ownMask) m_Batches.CloseMask(graphic->m_Placed);
}

void Canvas::UpdateBatches() {
    UpdateOrder();
    m_Batches.Update();
}

void Canvas::Collect(DrawList& list) {
    if (m_Batches.GetBatchCount() == 0) return;
    const RootPlacement::View view = GetView();
    if (list.GetCamera() != view.camera) return;

    DrawItem common{.matrix = view.GetCanvasToWorld(), .sortingOrder = m_SortingOrder};
    common.sortPoint = common.matrix.GetPosition();
    m_Batches.Submit(list, common);
}

}  // namespace engine
