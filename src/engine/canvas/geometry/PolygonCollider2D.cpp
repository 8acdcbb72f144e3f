/*
 * Offers a polygon's fields to scripts and tests points against it with the even-odd rule, so
 * where an outline crosses itself, doubly enclosed areas count as outside.
 */
#include "engine/canvas/geometry/PolygonCollider2D.h"

#include "engine/script/TypeBuilder.h"
#include "engine/world/Transform.h"

namespace engine {

void PolygonCollider2D::Describe(TypeBuilder<PolygonCollider2D>& type) {
    type.StoredField<&PolygonCollider2D::points>("points")
        .StoredField<&PolygonCollider2D::offset>("offset")
        .Method<&PolygonCollider2D::OverlapPoint>("OverlapPoint(point)");
}

bool PolygonCollider2D::OverlapPoint(Vector2 worldPoint) const {
    const Vector3 local = GetTransform().InverseTransformPoint({worldPoint.x, worldPoint.y, 0});
    // Moving the point back by the offset saves moving every corner.
    const Vector2 p = Vector2(local.x, local.y) - offset;
    bool isInside = false;
    // Counts the edges that a ray to the right crosses.
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vector2 a = points[i];
        const Vector2 b = points[j];
        // Counting just one end of an edge as above makes a ray through a shared corner count
        // correctly, and skips level edges, which would divide by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            isInside = !isInside;
        }
    }
    return isInside;
}

}  // namespace engine
