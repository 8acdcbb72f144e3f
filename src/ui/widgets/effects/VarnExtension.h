#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Button;
class Graphic;
class Material;
class Selectable;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace xgame::XGUI {
class XButton;
}

/// Helpers of the interface scripts: click listeners, points between rectangles and the screen,
/// sizing, and the gray and dim looks, which put one shared material on every graphic they touch.
class VarnExtension {
public:
    static void Describe(engine::TypeBuilder<VarnExtension>& type);

    static void AddClickEvent(engine::Button& button, const engine::Callback<void()>& action);
    static void RemoveClickEvent(engine::Button& button, const engine::Callback<void()>& action);
    static void ClearClickEvent(engine::Button& button);
    static void OnSelectEvent(xgame::XGUI::XButton& button, const engine::Callback<void()>& action);

    /// Corners run bottom-left, top-left, top-right, bottom-right; `idx` is clamped to them.
    static engine::Vector3 GetScreenPointCorner(const engine::Transform& rect, int idx);
    static engine::Vector3 GetLocalToScreenPoint(const engine::Transform& rect,
                                                 engine::Vector3 local);
    /// Without the interface camera the point stays as it is.
    static engine::Vector3 GetScreenToLocalPoint(const engine::Transform& rect,
                                                 engine::Vector3 screen);
    static void SetAnchorCenterSize(engine::Transform& rect, float x, float y, float width,
                                    float height);
    static void SetSize(engine::Transform& rect, float width, float height);

    /// The saturation belongs to the shared material, so the latest one shows on every gray
    /// graphic.
    static void SetGray(engine::Graphic& graphic, bool isGray, float saturation);
    /// Image sequences are left alone, and texts too unless `isInCludeText`.
    static void SetGray(engine::Selectable& selectable, bool isGray, bool isInCludeText);
    /// Only the active graphics.
    static void SetChildrenGray(engine::Transform& rect, bool isGray, float saturation);
    /// A graphic under the masking gray shader keeps it, and is grayed through its saturation.
    static bool IsMaskGray(engine::Graphic& graphic, bool isGray);
    static void SetDim(engine::Graphic& graphic, bool isGray);

private:
    static void SetTextGray(engine::Graphic& graphic, bool isGray);
};
