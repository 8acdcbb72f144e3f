#pragma once

#include "engine/base/Callback.h"
#include "engine/canvas/batching/PlacedMesh.h"
#include "engine/canvas/containers/CanvasObserver.h"
#include "engine/canvas/containers/Surroundings.h"
#include "engine/canvas/geometry/VertexBuilder.h"
#include "engine/canvas/graphics/ColorFade.h"
#include "engine/world/Component.h"

namespace engine {

/// Something that a canvas draws in its node's rectangle; a node has one at most. A subclass
/// overrides `PopulateMesh` and calls `SetVerticesDirty` when the result would differ. If it
/// overrides a step or a notice, it calls this class's too.
class Graphic : public Component, public CanvasObserver {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    Color GetColor() const { return m_Color; }
    virtual void SetColor(Color color);

    /// Shared, never copied. Setting null brings back the default.
    virtual Ref<Material> GetMaterial();
    void SetMaterial(const Ref<Material>& material);
    /// Null leaves the material's own.
    virtual Ref<Texture> GetMainTexture();

    bool IsRaycastTarget() const { return m_RaycastTarget; }
    virtual void SetRaycastTarget(bool isTarget) { m_RaycastTarget = isTarget; }
    bool IsMaskable() const { return m_Maskable; }
    void SetMaskable(bool maskable);

    /// The tint multiplies the mesh, apart from the colour. It fades on the unscaled clock.
    Color GetTint() const { return m_Tint.GetColor(); }
    void CrossFadeColor(Color tint, float seconds);
    void CrossFadeAlpha(float alpha, float seconds);

    /// Each asks for a rebuild before the next frame is drawn.
    virtual void SetVerticesDirty();
    virtual void SetMaterialDirty();
    virtual void SetLayoutDirty();
    void SetAllDirty();

    /// The rectangle that it is drawn in, in its node's space.
    Rect GetRect() const;
    /// The nearest canvas, while it is drawn by one.
    const Ref<Canvas>& GetCanvas() const { return m_Surroundings.canvas; }
    /// As last built, mesh effects included.
    const VertexBuilder& GetMesh() const { return m_Mesh; }
    /// Whether rectangular masks hid all of it at the last update.
    bool IsCulled() const { return m_IsCulled; }

    /// Whether the pointer hits it there: it is a raycast target on show, the point lies in its
    /// rectangle and those of its masks, and its groups block raycasts. The mesh plays no part.
    bool Raycast(Vector2 screenPoint);

    void OnCanvasChanged() override;

    Callback<void(bool isCulled)> onCullStateChanged;

protected:
    /// A canvas points into its graphics, so none may go unnoticed, whatever a subclass overrides.
    ~Graphic() override { Unlist(); }

    /// Fills `mesh`, which is empty; by default with one quad. Not called for a rectangle whose
    /// size is negative or not a number.
    virtual void PopulateMesh(VertexBuilder& mesh);

    /// Narrows `Raycast`. `camera` is null for an overlay.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& camera);
    /// Whether rectangular masks still clip it across a canvas that overrides sorting.
    virtual bool IsClippedAcrossCanvases() const { return false; }
    /// Whether its mesh is made for the screen's pixels. It is then rebuilt when the canvas's scale
    /// changes, and its origin is moved onto a whole pixel.
    virtual bool IsPixelAligned() const { return false; }

    /// Stores `value` and, if that is a change, asks for a new mesh.
    template <class T>
    void SetAndRebuild(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetVerticesDirty();
    }

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Unlist(); }
    void OnParentChanged() override;
    void OnOrderChanged() override;
    void OnRectChanged() override;
    void OnMoved() override;

private:
    friend class Canvas;
    friend class CanvasContainer;
    friend class CanvasUpdate;

    void SetSurroundings(Surroundings surroundings);
    void ListIn(Canvas& canvas);
    bool IsListedIn(const Canvas& canvas) const;
    void Unlist();
    void Enqueue();
    /// Each returns whether something changed: the mesh, or the culling.
    bool BuildMesh();
    bool PlaceMesh();
    BatchStyle GetStyle();

    Color m_Color = Color::White();
    Ref<Material> m_Material;
    bool m_RaycastTarget = true;
    bool m_Maskable = true;

    ColorFade m_Tint;
    Surroundings m_Surroundings;
    VertexBuilder m_Mesh;
    PlacedMesh m_Placed;
    /// A hidden graphic keeps its place in this canvas's list, so that showing it again is cheap.
    Ref<Canvas> m_ListedIn;
    unsigned m_ListedVersion = 0;
    float m_BuiltScale = 0;
    bool m_IsShown = false;
    bool m_IsMeshDirty = false;
    /// Whether the mesh was built anew since it was last placed.
    bool m_IsReshaped = true;
    bool m_IsQueued = false;
    bool m_IsCulled = false;
};

}  // namespace engine
