/*
 * Runs a canvas as part of a tree of canvases: mode, camera and scale come from the outermost one,
 * sorting from the nearest one that overrides it, and both are found by climbing the parents on
 * demand. Changes to the placement settings end in FitToScreen, which fits an active root and
 * restores a nested canvas. For drawing, UpdateBatches relists the graphics if their order is
 * stale and then updates the batches. Collect submits the batches as they are, so it relies on
 * UpdateBatches having run before.
 */
#include "engine/canvas/Canvas.h"

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "engine/base/Immortal.h"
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

// Zero, negative and NaN scales become 1; the rest are held to the range, so 0.001 gives 0.01.
float ToUsableScale(float scale) {
    return scale > 0 ? std::clamp(scale, kMinScaleFactor, kMaxScaleFactor) : 1;
}

/// The node's graphic. Which classes are graphics is remembered, since a cast that fails compares
/// the names of the classes in its way, and listing casts every component of a canvas.
Graphic* FindGraphic(const SceneNode& node) {
    struct Kind {
        const std::type_info* type;
        bool isGraphic;
    };
    std::vector<Kind>& kinds = Immortal<std::vector<Kind>>();
    for (Component* component : node.Components()) {
        const std::type_info& type = typeid(*component);
        auto kind = std::ranges::find(kinds, &type, &Kind::type);
        if (kind == kinds.end()) {
            kinds.push_back({&type, dynamic_cast<Graphic*>(component) != nullptr});
            // The push may have moved the entries, so the iterator is taken anew.
            kind = kinds.end() - 1;
        }
        if (kind->isGraphic) return static_cast<Graphic*>(component);
    }
    return nullptr;
}

}  // namespace

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    // The field named first holds this canvas's own value, while a getter such as GetMode answers
    // for the root, so the two can differ on a nested canvas.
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

// With A over B over C, where only C overrides, C sorts by itself and B sorts with A.
Ref<Canvas> Canvas::GetSortingCanvas() const {
    const Ref<Canvas> parent = m_OverrideSorting ? nullptr : GetParentCanvas();
    return parent ? parent->GetSortingCanvas() : const_cast<Canvas*>(this);
}

CanvasMode Canvas::GetMode() const {
    return GetRootCanvas()->m_Mode;
}

// A nested canvas keeps the value, but it counts only once that canvas is a root.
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

// Null in the other modes, and also in camera mode while no camera is set.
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
    // FitToScreen passes over an inactive root, so changes made meanwhile are caught up here.
    FitToScreen();
    CanvasContainer::OnEnable();
}

void Canvas::OnDisable() {
    std::erase(CanvasUpdate::Get().m_Canvases, Ref<Canvas>(this));
    SetListed(false);
    CanvasContainer::OnDisable();
}

// Observers are told only when the canvas goes while its node stays.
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
    // The field is set directly, since SetScaleFactor would come back here. It must be set before
    // the fit below, whose view reads it.
    if (scaler && scaler->IsEnabled())
        m_ScaleFactor = scaler->GetScaleFor(GetView().GetPixelSize());
    if (m_Placement.Fit(GetTransform(), GetView())) RefreshGraphics();
}

void Canvas::UpdateOrder() {
    // The flag is cleared before the walk, so a mark made during it holds for the next call.
    if (!std::exchange(m_IsOrderStale, false)) return;
    m_Batches.Clear();
    size_t count = 0;
    ListGraphics(GetTransform(), count);
    // Cuts off what is left of a longer list: when A, B, C loses B, C moves to slot 1 and the last
    // slot goes.
    m_Graphics.resize(count);
}

// A graphic that keeps its place keeps its entry, which spares the counts of most of them.
void Canvas::ListGraphics(const Transform& node, size_t& count) {
    Graphic* graphic = FindGraphic(node.GetNode());
    // A graphic of another sorting canvas is left out, but its children are still walked, as each
    // is judged by its own surroundings.
    if (graphic && graphic->m_Surroundings.sortingCanvas.Get() != this) graphic = nullptr;
    if (graphic) {
        if (count == m_Graphics.size()) {
            m_Graphics.emplace_back(graphic);
        } else if (m_Graphics[count].Get() != graphic) {
            m_Graphics[count] = graphic;
        }
        ++count;
        graphic->ListIn(*this);
    }
    for (int i = 0; i < node.GetChildCount(); ++i) {
        const Transform& child = node.GetChild(i);
        if (child.GetNode().IsActiveSelf()) ListGraphics(child, count);
    }
    // This waits until the children are listed, so that they come between the mask's own listing
    // and its close.
    if (graphic && graphic->m_Surroundings.ownMask) m_Batches.CloseMask(graphic->m_Placed);
}

void Canvas::UpdateBatches() {
    UpdateOrder();
    m_Batches.Update();
}

void Canvas::Collect(DrawList& list) {
    if (m_Batches.GetBatchCount() == 0) return;
    const RootPlacement::View view = GetView();
    // Without an event camera this is null, so the canvas goes only into a list that has none
    // either.
    if (list.GetCamera() != view.camera) return;

    // The canvas's own order will do, since it lists only graphics that sort with it. All its
    // items share one sort point, the canvas's position.
    DrawItem common{.matrix = view.GetCanvasToWorld(), .sortingOrder = m_SortingOrder};
    common.sortPoint = common.matrix.GetPosition();
    m_Batches.Submit(list, common);
}

}  // namespace engine
