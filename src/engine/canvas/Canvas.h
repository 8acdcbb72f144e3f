#pragma once

#include <span>
#include <vector>

#include "engine/canvas/batching/BatchedMesh.h"
#include "engine/canvas/containers/CanvasContainer.h"
#include "engine/canvas/containers/RootPlacement.h"
#include "engine/render/frame/DrawSource.h"

namespace engine {

class Camera;
class Graphic;

/// A camera canvas that has no camera is an overlay.
enum class CanvasMode { Overlay, Camera };

/// Draws the graphics on and below its node, parents first. The outermost canvas is the root: it
/// sizes and places its rectangle to cover the screen, and its mode, camera and scale hold for the
/// canvases nested in it. Disabling a canvas hides everything below it.
class Canvas : public CanvasContainer, private DrawSource {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    /// Brings every layout, mesh and batch up to date now, as happens before each frame is drawn.
    static void ForceUpdate();

    /// The node's own canvas, enabled or not; null once that is being destroyed.
    static Canvas* On(const Transform& node);

    bool IsRoot() const { return !GetParentCanvas(); }
    Ref<Canvas> GetRootCanvas() const;

    CanvasMode GetMode() const;
    void SetMode(CanvasMode mode);
    Ref<Camera> GetWorldCamera() const;
    void SetWorldCamera(const Ref<Camera>& camera);
    /// The camera that draws this canvas and through which it is hit; null for an overlay.
    Ref<Camera> GetEventCamera() const;
    float GetPlaneDistance() const { return m_PlaneDistance; }
    void SetPlaneDistance(float distance);

    /// Screen pixels per unit. An enabled `CanvasScaler` on the root keeps setting it.
    float GetScaleFactor() const;
    void SetScaleFactor(float scale);

    /// Whether a nested canvas is sorted by its own order. Masks above it then do not reach it.
    bool OverridesSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool overrides);
    /// That of the sorting canvas.
    int GetSortingOrder() const;
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    /// The canvas that this one is drawn as part of: itself, if it is the root or overrides
    /// sorting.
    Ref<Canvas> GetSortingCanvas() const;

    /// What a sorting canvas draws, bottom first; empty for other canvases. Graphics that were
    /// hidden lately may be among them, with no canvas. Valid until scripts run.
    std::span<const Ref<Graphic>> GetGraphics();
    /// The number of draw calls that those took at the last update.
    int GetBatchCount() const { return m_Batches.GetBatchCount(); }

    void OnCanvasChanged() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnParentChanged() override;

private:
    friend class CanvasUpdate;
    friend class Graphic;

    Ref<Canvas> GetParentCanvas() const;
    RootPlacement::View GetView() const;
    void FitToScreen();
    void InvalidateOrder() { m_IsOrderStale = true; }
    void UpdateOrder();
    /// Lists the graphics on and below `node` from place `count` on, which it moves past them.
    void ListGraphics(const Transform& node, size_t& count);
    void UpdateBatches();
    void Collect(DrawList& list) override;

    CanvasMode m_Mode = CanvasMode::Overlay;
    Ref<Camera> m_WorldCamera;
    float m_PlaneDistance = 100;
    float m_ScaleFactor = 1;
    bool m_OverrideSorting = false;
    int m_SortingOrder = 0;

    RootPlacement m_Placement;
    bool m_IsOrderStale = true;
    std::vector<Ref<Graphic>> m_Graphics;
    BatchedMesh m_Batches;
};

}  // namespace engine
