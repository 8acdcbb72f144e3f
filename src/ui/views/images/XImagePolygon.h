#pragma once

#include "ui/views/XImage.h"

namespace engine {
class PolygonCollider2D;
}

namespace xgame::XGUI {

/// An image that the pointer hits only inside the outline of the polygon beside it.
class XImagePolygon : public XImage {
public:
    static void Describe(engine::TypeBuilder<XImagePolygon>& type);

protected:
    bool IsRaycastLocationValid(engine::Vector2 screenPoint,
                                const engine::Ref<engine::Camera>& camera) override;

private:
    engine::PolygonCollider2D* GetPolygon();

    engine::Ref<engine::PolygonCollider2D> m_AreaPolygon;
};

}  // namespace xgame::XGUI
