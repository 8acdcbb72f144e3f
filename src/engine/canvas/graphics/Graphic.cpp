/*
 * Keeps a graphic's mesh, its place in a canvas's list and its entry in the update queue in step
 * with its node. Changes set flags and queue the graphic once; `BuildMesh` then refills the mesh
 * if it is out of date, and `PlaceMesh` carries it into canvas space with its tint, style and
 * clipping. `m_Surroundings` ties this together: without a canvas there, nothing is queued, built
 * or placed. Showing, hiding and moving to another parent all pass through `SetSurroundings`,
 * which decides whether the place in the list can be kept.
 */
#include "engine/canvas/graphics/Graphic.h"

#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasUpdate.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/containers/Mask.h"
#include "engine/canvas/effects/MeshEffect.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"

namespace engine {
namespace {

// Comparisons with a value that is not a number fail, so such sizes are refused; a size of zero
// passes.
bool IsDrawable(const Rect& rect) {
    return rect.width >= 0 && rect.height >= 0 && rect.Max().IsFinite();
}

void MoveOntoPixel(Matrix4& toCanvas, const Canvas& root) {
    const Vector2 corner = root.GetTransform().GetRect().Min();
    const float scale = root.GetScaleFactor();
    for (const int axis : {0, 1}) {
        float& origin = toCanvas.columns[3][axis];
        // Rounds the distance from the root's corner in pixels. With the corner at -400 and a
        // scale of 2, an origin of -299.7 is 200.6 pixels in, which becomes 201, so it moves to
        // -299.5.
        origin = corner[axis] + std::floor((origin - corner[axis]) * scale + 0.5f) / scale;
    }
}

}  // namespace

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    using Self = Graphic;
    type.StoredProperty<&Self::m_Color, &Self::GetColor, &Self::SetColor>("color")
        .StoredProperty<&Self::m_Material, &Self::GetMaterial, &Self::SetMaterial>("material")
        .StoredProperty<&Self::m_RaycastTarget, &Self::IsRaycastTarget, &Self::SetRaycastTarget>(
            "raycastTarget")
        .StoredProperty<&Self::m_Maskable, &Self::IsMaskable, &Self::SetMaskable>("maskable")
        .Property<&Self::GetMainTexture>("mainTexture")
        .Property<&Self::GetTint>("tint")
        .Property<&Self::GetRect>("rect")
        .Property<&Self::GetCanvas>("canvas")
        .Property<&Self::IsCulled>("isCulled")
        .Field<&Self::onCullStateChanged>("onCullStateChanged")
        .Method<&Self::CrossFadeColor>("CrossFadeColor(tint, seconds)")
        .Method<&Self::CrossFadeAlpha>("CrossFadeAlpha(alpha, seconds)")
        .Method<&Self::SetVerticesDirty>("SetVerticesDirty")
        .Method<&Self::SetMaterialDirty>("SetMaterialDirty")
        .Method<&Self::SetLayoutDirty>("SetLayoutDirty")
        .Method<&Self::SetAllDirty>("SetAllDirty")
        .Method<&Self::Raycast>("Raycast(screenPoint)");
}

void Graphic::SetColor(Color color) {
    // The colour is written into the vertices, so it needs a new mesh; the tint is applied when
    // placing and does not.
    SetAndRebuild(m_Color, color);
}

Ref<Material> Graphic::GetMaterial() {
    return m_Material ? m_Material : Material::DefaultCanvas();
}

void Graphic::SetMaterial(const Ref<Material>& material) {
    if (std::exchange(m_Material, material) != material) SetMaterialDirty();
}

Ref<Texture> Graphic::GetMainTexture() {
    return nullptr;
}

void Graphic::SetMaskable(bool maskable) {
    m_Maskable = maskable;
    OnCanvasChanged();
}

void Graphic::CrossFadeColor(Color tint, float seconds) {
    m_Tint.Start(tint, seconds);
    Enqueue();
}

void Graphic::CrossFadeAlpha(float alpha, float seconds) {
    // Starts from the target, not the current tint, so a colour fade under way still arrives at
    // its colour, though over the new time.
    CrossFadeColor(m_Tint.GetTarget().WithAlpha(alpha), seconds);
}

void Graphic::SetVerticesDirty() {
    // The flag outlasts a time without a canvas, when `Enqueue` does nothing, so the mesh is still
    // rebuilt once there is one.
    m_IsMeshDirty = true;
    Enqueue();
}

void Graphic::SetMaterialDirty() {
    // Queueing is enough, because `PlaceMesh` gathers the style afresh each time.
    Enqueue();
}

void Graphic::SetLayoutDirty() {
    Layout::MarkDirty(GetTransform());
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

Rect Graphic::GetRect() const {
    return GetTransform().GetRect();
}

bool Graphic::Raycast(Vector2 screenPoint) {
    if (!m_RaycastTarget || !GetCanvas()) return false;
    const Ref<Camera> camera = m_Surroundings.rootCanvas->GetEventCamera();
    return ScreenSpace::Contains(GetTransform(), screenPoint, camera) &&
           m_Surroundings.LetsThrough(screenPoint, camera) &&
           IsRaycastLocationValid(screenPoint, camera);
}

void Graphic::OnCanvasChanged() {
    // Without this, a notice that reaches a disabled graphic would give it a canvas again.
    if (!m_IsShown) return;
    using enum Surroundings::Masking;
    const auto masking = !m_Maskable                 ? None
                         : IsClippedAcrossCanvases() ? AcrossCanvases
                                                     : WithinCanvas;
    SetSurroundings(Surroundings::Of(GetTransform(), masking));
}

void Graphic::PopulateMesh(VertexBuilder& mesh) {
    mesh.AddRect(GetRect(), {0, 0, 1, 1}, Color32(m_Color));
}

bool Graphic::IsRaycastLocationValid(Vector2, const Ref<Camera>&) {
    return true;
}

void Graphic::OnWake() {
    GetTransform().EnsureRect();
}

void Graphic::OnEnable() {
    // Set first, or `OnCanvasChanged` would return early. The canvas it finds is in turn needed
    // for `SetAllDirty` to queue anything.
    m_IsShown = true;
    OnCanvasChanged();
    SetAllDirty();
    if (const Ref<Mask> mask = m_Surroundings.ownMask) mask->NotifyObservers();
}

void Graphic::OnDisable() {
    // Kept here because clearing the surroundings drops it, and it is notified only after the
    // graphic has gone.
    const Ref<Mask> mask = m_Surroundings.ownMask;
    m_IsShown = false;
    SetSurroundings({});
    SetLayoutDirty();
    if (mask) mask->NotifyObservers();
}

void Graphic::OnParentChanged() {
    OnCanvasChanged();
    // Needed even when the surroundings turn out equal, since `SetSurroundings` then returns early
    // although the drawing order and position may differ.
    OnOrderChanged();
    Enqueue();
}

void Graphic::OnOrderChanged() {
    if (m_Surroundings.sortingCanvas) m_Surroundings.sortingCanvas->InvalidateOrder();
}

void Graphic::OnRectChanged() {
    SetVerticesDirty();
}

void Graphic::OnMoved() {
    Enqueue();
}

void Graphic::SetSurroundings(Surroundings surroundings) {
    if (surroundings == m_Surroundings) return;
    // Atlases are emptied behind the back of a graphic that no canvas lists.
    if (!GetCanvas() && IsPixelAligned()) m_IsMeshDirty = true;
    const bool changesMasking = surroundings.ownMask != m_Surroundings.ownMask;
    m_Surroundings = std::move(surroundings);
    const Ref<Canvas>& canvas = m_Surroundings.sortingCanvas;
    // A changed own mask always costs the place in the list; otherwise a place that is still valid
    // is kept. `Unlist` invalidates the old canvas's order and `OnOrderChanged` the new one's.
    if (changesMasking || (canvas && !IsListedIn(*canvas))) {
        Unlist();
        OnOrderChanged();
    } else if (!canvas && m_ListedIn) {
        // Hidden, but still listed: empty bounds stand in for the graphic until it is shown again.
        m_Placed.bounds = {};
        m_ListedIn->m_Batches.MarkChanged(m_Placed);
    }
    Enqueue();
}

void Graphic::ListIn(Canvas& canvas) {
    if (m_ListedIn.Get() != &canvas) m_ListedIn = canvas;
    // `IsListedIn` compares this, so a place counts only while the transform reports the same
    // hierarchy version.
    m_ListedVersion = GetTransform().GetHierarchyVersion();
    canvas.m_Batches.Add(m_Placed);
}

bool Graphic::IsListedIn(const Canvas& canvas) const {
    return m_ListedIn == &canvas && canvas.m_Batches.Holds(m_Placed) &&
           m_ListedVersion == GetTransform().GetHierarchyVersion();
}

void Graphic::Unlist() {
    // Clears the reference first, so a second call, as from `OnDestroy` and then the destructor,
    // does nothing.
    if (const Ref<Canvas> canvas = std::exchange(m_ListedIn, nullptr)) canvas->InvalidateOrder();
}

void Graphic::Enqueue() {
    if (m_IsQueued || !GetCanvas()) return;
    m_IsQueued = true;
    CanvasUpdate::Get().m_Changed.emplace_back(this);
}

bool Graphic::BuildMesh() {
    if (!GetCanvas()) return false;
    const float scale = IsPixelAligned() ? m_Surroundings.rootCanvas->GetScaleFactor() : 0;
    // The exchange stands first so that the new scale is stored even when the mesh is dirty
    // anyway. Graphics that are not pixel-aligned always use 0, so scaling the canvas does not
    // rebuild them.
    if (std::exchange(m_BuiltScale, scale) == scale && !m_IsMeshDirty) return false;

    m_Mesh.Clear();
    Guarded([&] {
        // Leaves just the lambda: the mesh stays empty and still counts as built.
        if (!IsDrawable(GetRect())) return;
        PopulateMesh(m_Mesh);
        for (MeshEffect* effect : GetNode().GetComponents<MeshEffect>()) {
            if (effect->IsActiveAndEnabled()) effect->ModifyMesh(m_Mesh);
        }
    });
    m_IsMeshDirty = false;
    m_IsReshaped = true;
    return true;
}

bool Graphic::PlaceMesh() {
    // Cleared before anything else, or the `Enqueue` below would take the graphic for queued and a
    // running fade would stop after one step.
    m_IsQueued = false;
    if (!GetCanvas()) return false;
    if (m_Tint.IsRunning() || m_IsMeshDirty) Enqueue();

    Matrix4 toCanvas = m_Surroundings.GetToCanvas(GetTransform());
    if (IsPixelAligned()) MoveOntoPixel(toCanvas, *m_Surroundings.rootCanvas);
    Color tint = GetTint();
    tint.a *= m_Surroundings.GetAlpha();
    Guarded([&] { m_Placed.style = GetStyle(); });
    // The reshaped flag is handed over once and reset, so later placements of the same mesh pass
    // false.
    const bool isCulled =
        !m_Placed.Place(m_Mesh, toCanvas, tint, std::exchange(m_IsReshaped, false));
    m_Surroundings.sortingCanvas->m_Batches.MarkChanged(m_Placed);
    return std::exchange(m_IsCulled, isCulled) != isCulled;
}

// `maskDepth` counts the stencil masks around the graphic, so two nested ones give 2. The role
// depends on its own mask alone, and on whether that mask shows its graphic.
BatchStyle Graphic::GetStyle() {
    using enum BatchStyle::Role;
    const Ref<Mask>& mask = m_Surroundings.ownMask;
    return {.material = GetMaterial(),
            .texture = GetMainTexture(),
            .canvas = GetCanvas(),
            .clip = m_Surroundings.GetClip(),
            .maskDepth = static_cast<int>(m_Surroundings.stencilMasks.size()),
            .role = !mask                      ? Plain
                    : mask->ShowsMaskGraphic() ? OpensMask
                                               : OpensHiddenMask};
}

}  // namespace engine
