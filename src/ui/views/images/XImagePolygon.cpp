/*
 * Narrows the image's hit test to a polygon on the same node, by turning the screen point into a
 * world point and testing that against the outline.
 */
#include "ui/views/images/XImagePolygon.h"

#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/geometry/PolygonCollider2D.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace xgame::XGUI {

void XImagePolygon::Describe(engine::TypeBuilder<XImagePolygon>&) {}

bool XImagePolygon::IsRaycastLocationValid(engine::Vector2 screenPoint,
                                           const engine::Ref<engine::Camera>& camera) {
    const auto* polygon = GetPolygon();
    // Without a polygon the image is never hit, rather than hit over its whole rectangle.
    if (!polygon) return false;
    const auto world = engine::ScreenSpace::ToWorldPoint(GetTransform(), screenPoint, camera);
    // A screen point with no world point counts as a miss. The polygon is flat, so z is left out.
    return world && polygon->OverlapPoint({world->x, world->y});
}

engine::PolygonCollider2D* XImagePolygon::GetPolygon() {
    // A polygon that is not found is looked for again at the next test, so one added later still
    // counts.
    if (!m_AreaPolygon) m_AreaPolygon = GetNode().GetComponent<engine::PolygonCollider2D>();
    return m_AreaPolygon ? &*m_AreaPolygon : nullptr;
}

}  // namespace xgame::XGUI
