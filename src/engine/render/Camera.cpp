/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen. A
 * camera joins the list in `OnEnable` and leaves it in `OnDisable`; `GetMain` and `ListAll` read
 * it. World to viewport goes through the view and projection matrices, while the way back is
 * worked out from the node's position and rotation and the view height. Screen conversions rest on
 * `GetPixelRect`. The drawing itself is left to `FrameRenderer`.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Immortal.h"
#include "engine/device/Screen.h"
#include "engine/render/frame/FrameRenderer.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"

namespace engine {
namespace {

// In the order in which the cameras were enabled, which decides between several main cameras and
// between equal depths.
struct EnabledCameras : std::vector<Ref<Camera>> {};

}  // namespace

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.StoredField<&Camera::depth>("depth")
        .StoredField<&Camera::cullingMask>("cullingMask")
        .StoredField<&Camera::clearMode>("clearMode")
        .StoredField<&Camera::backgroundColor>("backgroundColor")
        .StoredField<&Camera::orthographic>("orthographic")
        .StoredField<&Camera::orthographicSize>("orthographicSize")
        .StoredField<&Camera::fieldOfView>("fieldOfView")
        .StoredField<&Camera::nearPlane>("nearPlane")
        .StoredField<&Camera::farPlane>("farPlane")
        .StoredField<&Camera::viewport>("viewport")
        .StoredField<&Camera::target>("target")
        .StoredField<&Camera::allowDynamicResolution>("allowDynamicResolution")
        .Field<&Camera::onBeforeRender>("onBeforeRender")
        .Field<&Camera::onAfterRender>("onAfterRender")
        .Property<&Camera::GetMain>("main")
        .Function<&Camera::GetAll>("GetAll")
        .Property<&Camera::GetAspect, &Camera::SetAspect>("aspect")
        .Property<&Camera::GetPixelRect>("pixelRect")
        .Property<&Camera::GetViewMatrix, &Camera::SetViewMatrix>("viewMatrix")
        .Method<&Camera::ResetViewMatrix>("ResetViewMatrix")
        .Property<&Camera::GetProjectionMatrix, &Camera::SetProjectionMatrix>("projectionMatrix")
        .Method<&Camera::ResetProjectionMatrix>("ResetProjectionMatrix")
        .Property<&Camera::GetReplacementShader>("replacementShader")
        .Method<&Camera::Render>("Render")
        .Method<&Camera::SetReplacementShader>("SetReplacementShader(shader, tag)", std::string())
        .Method<&Camera::GetViewHeight>("GetViewHeight(distance)")
        .Method<&Camera::WorldToScreenPoint>("WorldToScreenPoint(point)")
        .Method<&Camera::WorldToViewportPoint>("WorldToViewportPoint(point)")
        .Method<&Camera::ScreenToWorldPoint>("ScreenToWorldPoint(point)")
        .Method<&Camera::ViewportToWorldPoint>("ViewportToWorldPoint(point)")
        .Method<&Camera::ScreenToViewportPoint>("ScreenToViewportPoint(point)")
        .Method<&Camera::ViewportToScreenPoint>("ViewportToScreenPoint(point)")
        .Method<&Camera::ScreenPointToRay>("ScreenPointToRay(point)");
}

Callback<void(Camera& camera)>& Camera::AfterEachRender() {
    return Immortal<Callback<void(Camera & camera)>>();
}

// Depth plays no part here. Null when no enabled camera has the tag, so callers have to check.
Ref<Camera> Camera::GetMain() {
    for (const Ref<Camera>& camera : Immortal<EnabledCameras>()) {
        if (camera->GetNode().GetTag() == kMainTag) return camera;
    }
    return nullptr;
}

std::vector<Ref<Camera>> Camera::GetAll() {
    std::vector<Ref<Camera>> cameras;
    ListAll(cameras);
    return cameras;
}

void Camera::ListAll(std::vector<Ref<Camera>>& cameras) {
    cameras.clear();
    // An insertion sort is stable, allocates nothing and survives a depth that is NaN.
    for (const Ref<Camera>& camera : Immortal<EnabledCameras>()) {
        // Each camera goes before the first one of greater depth. Depths 0, 1 and 0 for A, B and C
        // give A, then A B, then A C B. A NaN compares false, so that camera goes to the end.
        const auto isLater = [&](const Ref<Camera>& other) { return other->depth > camera->depth; };
        cameras.insert(std::ranges::find_if(cameras, isLater), camera);
    }
}

void Camera::Render() {
    FrameRenderer::Get().RenderAlone(*this);
}

void Camera::SetReplacementShader(const Ref<Shader>& shader, const std::string& tag) {
    m_ReplacementShader = shader;
    m_ReplacementTag = tag;
}

Rect Camera::GetPixelRect() const {
    const Rect whole({}, target ? target->GetSize() : Screen::GetSize());
    // A viewport that reaches outside is cut to the unit square: x 0.5 with width 1 on an 800
    // pixel wide screen covers pixels 400 to 800. An empty one gives an empty rectangle, which
    // callers check for before they divide.
    const Rect shown = viewport.IsEmpty() ? Rect() : viewport.Intersection({0, 0, 1, 1});
    return Rect::FromMinMax(whole.PointAt(shown.Min()), whole.PointAt(shown.Max()));
}

float Camera::GetAspect() const {
    // 0, the initial value, stands for none set, so setting 0 or less returns to the pixels' own
    // ratio.
    if (m_Aspect > 0) return m_Aspect;
    const Rect pixels = GetPixelRect();
    return pixels.IsEmpty() ? 1 : pixels.width / pixels.height;
}

float Camera::GetViewHeight(float distance) const {
    // At 60 degrees and distance 10 this is 2 * 10 * tan(30°), about 11.5. An orthographic camera
    // sees the same height at any distance.
    return 2 * (orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDegToRad / 2));
}

Matrix4 Camera::GetViewMatrix() const {
    if (m_View) return *m_View;
    const Transform& transform = GetTransform();
    // The inverse of the node's placement: move back, then turn back, a rotation's transpose being
    // its inverse. The scale flips z, as the node looks along +z and view space along -z, so a
    // point 5 ahead ends at z = -5.
    return Matrix4::Scale({1, 1, -1}) * Matrix4::Rotate(transform.GetRotation()).Transposed() *
           Matrix4::Translate(-transform.GetPosition());
}

Matrix4 Camera::GetProjectionMatrix() const {
    if (m_Projection) return *m_Projection;
    if (!orthographic) return Matrix4::Perspective(fieldOfView, GetAspect(), nearPlane, farPlane);
    // Half the width and height: size 5 at an aspect of 1.6 gives 8 by 5.
    const Vector2 half = Vector2(GetAspect(), 1) * orthographicSize;
    return Matrix4::Ortho(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    return ViewportToScreenPoint(WorldToViewportPoint(point));
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector3 seen = GetViewMatrix().TransformPoint(point);
    const Vector2 projected = GetProjectionMatrix().ProjectPoint(seen).XY();
    // Projected points run from -1 to 1, so 0 becomes the middle, 0.5. View space has what lies
    // ahead at negative z, and the sign is turned to give a distance.
    return Vector3((projected + Vector2::One()) / 2, -seen.z);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    return GetTransform().GetPosition() + GetTransform().GetRotation() * ViewportToLocal(point);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
    const Rect pixels = GetPixelRect();
    // Nothing can be divided by an empty rectangle, so each point maps to the viewport's corner
    // and keeps its distance.
    if (pixels.IsEmpty()) return {0, 0, point.z};
    return {(point.x - pixels.x) / pixels.width, (point.y - pixels.y) / pixels.height, point.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
    return Vector3(GetPixelRect().PointAt(point.XY()), point.z);
}

Ray Camera::ScreenPointToRay(Vector3 point) const {
    const Vector2 at = ScreenToViewportPoint(point).XY();
    // Orthographic rays run parallel. Perspective ones spread from the camera, through the point's
    // place at distance 1.
    const Vector3 direction = orthographic ? Vector3::Forward() : ViewportToLocal(Vector3(at, 1));
    return {ViewportToWorldPoint(Vector3(at, nearPlane)), GetTransform().GetRotation() * direction};
}

// The offset from the camera in its own axes, with viewport 0.5 as the centre. At 60 degrees and
// an aspect of 1.6, the point (1, 0.5, 10) gives x = 0.5 * 11.55 * 1.6, about 9.24, and y = 0.
Vector3 Camera::ViewportToLocal(Vector3 point) const {
    const float height = GetViewHeight(point.z);
    return {(point.x - 0.5f) * height * GetAspect(), (point.y - 0.5f) * height, point.z};
}

void Camera::OnEnable() {
    // Called for its effect alone: the renderer is there by the time a camera is listed.
    FrameRenderer::Get();
    Immortal<EnabledCameras>().emplace_back(this);
}

void Camera::OnDisable() {
    // The others keep their order, and with it their precedence in `GetMain` and `ListAll`.
    std::erase(Immortal<EnabledCameras>(), Ref<Camera>(this));
}

}  // namespace engine
