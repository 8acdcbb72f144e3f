/*
 * Fits a root canvas to the screen or to a camera's view, and can put its authored rectangle back.
 * The first Fit records that rectangle, later ones overwrite only the transform, and Restore
 * returns the record and forgets it. A view can also give its canvas matrix without touching a
 * transform.
 */
#include "engine/canvas/containers/RootPlacement.h"

#include <utility>

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/world/Transform.h"

namespace engine {
namespace {

constexpr Vector2 kCenter{0.5f, 0.5f};

// A camera that sees 10 world units in height at the plane, over 1000 pixels, with a scale factor
// of 2, gives 0.02 world units for each canvas unit. An overlay has one world unit to a pixel.
float GetWorldUnitsPerUnit(const RootPlacement::View& view) {
    if (!view.camera) return view.scaleFactor;
    return view.camera->GetViewHeight(view.planeDistance) / view.GetPixelSize().y *
           view.scaleFactor;
}

// Divides by the parent's scale to reach the wanted one. A parent flattened to zero on some axis
// makes the quotient infinite or NaN, and then the old local scale stays.
void SetWorldScale(Transform& node, float scale) {
    const Ref<Transform> parent = node.GetParent();
    const Vector3 above = parent ? parent->GetWorldScale() : Vector3::One();
    const Vector3 local(scale / above.x, scale / above.y, scale / above.z);
    if (local.IsFinite()) node.SetLocalScale(local);
}

void Face(Transform& canvas, Transform& eye, float distance) {
    // A camera that moves with the canvas has to step back itself, or the two would never rest.
    if (&eye == &canvas) return;
    if (eye.IsChildOf(canvas)) {
        eye.SetPosition(canvas.GetPosition() - canvas.GetForward() * distance);
        eye.SetRotation(canvas.GetRotation());
    } else {
        canvas.SetPosition(eye.GetPosition() + eye.GetForward() * distance);
        canvas.SetRotation(eye.GetRotation());
    }
}

}  // namespace

// A camera's size is at least one pixel each way, because the height is a divisor above.
Vector2 RootPlacement::View::GetPixelSize() const {
    return camera ? Vector2::Max(camera->GetPixelRect().Size(), Vector2::One()) : Screen::GetSize();
}

Matrix4 RootPlacement::View::GetCanvasToWorld() const {
    const Vector3 scale = Vector3::One() * GetWorldUnitsPerUnit(*this);
    if (!camera) return Matrix4::Trs(Vector3(GetPixelSize() / 2), {}, scale);
    const Transform& eye = camera->GetTransform();
    return Matrix4::Trs(eye.GetPosition() + eye.GetForward() * planeDistance, eye.GetRotation(),
                        scale);
}

// The scale factor of the view must not be zero, as the size is divided by it: 1920 pixels at a
// factor of 2 make a canvas 960 units wide.
bool RootPlacement::Fit(Transform& canvas, const View& view) {
    // Recorded once only, or else the second call would take the fitted values for the authored
    // ones.
    if (!m_Authored) {
        m_Authored = {
            canvas.GetAnchorMin(),     canvas.GetAnchorMax(),        canvas.GetPivot(),
            canvas.GetSizeDelta(),     canvas.GetAnchoredPosition(), canvas.GetLocalPosition().z,
            canvas.GetLocalRotation(), canvas.GetLocalScale()};
    }
    const Vector2 pixelSize = view.GetPixelSize();
    canvas.SetAnchorMin(kCenter);
    canvas.SetAnchorMax(kCenter);
    canvas.SetPivot(kCenter);
    canvas.SetSizeDelta(pixelSize / view.scaleFactor);
    SetWorldScale(canvas, GetWorldUnitsPerUnit(view));
    if (view.camera) {
        Face(canvas, view.camera->GetTransform(), view.planeDistance);
    } else {
        canvas.SetPosition(Vector3(pixelSize / 2));
        canvas.SetRotation({});
    }
    // Two separate statements, so that both values are stored; inside one condition, a changed
    // size would skip the second exchange.
    const bool isResized = std::exchange(m_PixelSize, pixelSize) != pixelSize;
    const bool isRescaled = std::exchange(m_ScaleFactor, view.scaleFactor) != view.scaleFactor;
    return isResized || isRescaled;
}

void RootPlacement::Restore(Transform& canvas) {
    // Resets the remembered size and scale factor too, so that the next Fit records afresh and
    // compares with nothing from before.
    const std::optional<Authored> authored = std::exchange(*this, {}).m_Authored;
    if (!authored) return;
    canvas.SetAnchorMin(authored->anchorMin);
    canvas.SetAnchorMax(authored->anchorMax);
    canvas.SetPivot(authored->pivot);
    canvas.SetSizeDelta(authored->sizeDelta);
    // Sets the depth first, since this also writes x and y, which the anchored position then puts
    // right.
    canvas.SetLocalPosition({0, 0, authored->z});
    canvas.SetAnchoredPosition(authored->anchoredPosition);
    canvas.SetLocalRotation(authored->rotation);
    canvas.SetLocalScale(authored->scale);
}

}  // namespace engine
