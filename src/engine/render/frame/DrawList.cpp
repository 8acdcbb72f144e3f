/*
 * Gathers what one view draws: `Collect` resets the list, derives the view's matrices and planes,
 * and lets the sources call back into `Add`. Items stay where they were added, and only the small
 * keys in `m_Order` are sorted. The view must be set before any source is asked, since `Add` and
 * `Sees` measure against it.
 */
#include "engine/render/frame/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Numbers.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Projector.h"
#include "engine/render/frame/DrawSource.h"

namespace engine {
namespace {

/// Deep enough that no turned element of an overlay canvas is cut off.
constexpr float kOverlayDepth = 100'000;

Matrix4 OverlayProjection() {
    const Vector2 size = Screen::GetSize();
    return Matrix4::Ortho(0, size.x, 0, size.y, -kOverlayDepth, kOverlayDepth);
}

bool IsFinite(const Matrix4& matrix) {
    return std::ranges::all_of(matrix.columns, &Vector4::IsFinite);
}

}  // namespace

void DrawList::Collect(const Camera* camera) {
    m_Items.clear();
    m_Order.clear();
    m_Masks.clear();
    m_Camera = camera;
    m_View = camera ? camera->GetViewMatrix() : Matrix4::Scale({1, 1, -1});
    m_ViewProjection = (camera ? camera->GetProjectionMatrix() : OverlayProjection()) * m_View;
    // A plain view flips z, and so has a negative determinant.
    const auto& axes = m_View.columns;
    m_IsViewMirrored =
        Vector3::Dot(Vector3::Cross(axes[0].XYZ(), axes[1].XYZ()), axes[2].XYZ()) > 0;
    if (!IsFinite(m_ViewProjection)) return;
    // A point is in sight while -w <= x <= w in clip space, and likewise for y and z. Each row sum
    // or difference is one of these tests, not negative on the inner side.
    for (int axis = 0; axis < 3; ++axis) {
        m_Planes[axis] = m_ViewProjection.Row(3) + m_ViewProjection.Row(axis);
        m_Planes[axis + 3] = m_ViewProjection.Row(3) - m_ViewProjection.Row(axis);
    }
    DrawSource::CollectAll(*this);
    if (camera) Projector::ProjectAll(*this);
    std::ranges::sort(m_Order);
}

bool DrawList::Shows(int layer) const {
    return !m_Camera || (m_Camera->cullingMask & ShiftLeft(1, layer)) != 0;
}

bool DrawList::Sees(const Bounds& worldBounds) const {
    // The planes need no normalising, as both sides of the comparison scale alike. For plane (1,
    // 0, 0, 0) and extents (2, 1, 1) the radius is 2: a centre at x = -3 is out, one at -1 is not.
    return std::ranges::none_of(m_Planes, [&](Vector4 plane) {
        const Vector3 reach = Vector3::Scale(plane.XYZ(), worldBounds.extents);
        const float radius = std::abs(reach.x) + std::abs(reach.y) + std::abs(reach.z);
        return Vector4::Dot(plane, Vector4(worldBounds.center, 1)) < -radius;
    });
}

void DrawList::Add(const DrawItem& item) {
    const float distance = -m_View.TransformPoint(item.sortPoint).z;
    // A NaN key would leave the sort without a valid order.
    if (!Accepts(item) || std::isnan(distance)) return;
    // Opaque items go near to far, later queues far to near: distances 5 and 10 become keys -5 and
    // -10, so 10 is drawn first.
    const float depth = item.queue <= RenderQueue::kLastOpaque ? distance : -distance;
    m_Order.push_back({item.sortingOrder, item.queue, depth, m_Items.size()});
    m_Items.push_back(item);
}

void DrawList::Add(const Mask& mask) {
    if (Accepts(mask.shape)) m_Masks.push_back(mask);
}

bool DrawList::Accepts(const DrawItem& item) const {
    if (item.clip && item.clip->IsEmpty()) return false;
    return item.mesh && item.range.count > 0 && Shows(item.layer) && IsFinite(item.matrix);
}

}  // namespace engine
