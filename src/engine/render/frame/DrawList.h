#pragma once

#include <array>
#include <limits>
#include <span>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/frame/DrawItem.h"

namespace engine {

class Camera;

/// What one camera, or the overlay, draws in a frame, in order. It needs no GL context.
class DrawList {
public:
    /// The shape of a sprite mask, for items with a sorting order in (`backOrder`, `frontOrder`].
    struct Mask {
        DrawItem shape;
        int backOrder = std::numeric_limits<int>::min();
        int frontOrder = std::numeric_limits<int>::max();

        bool Covers(int order) const { return order > backOrder && order <= frontOrder; }
    };

    /// Starts over, asks every source and sorts. No camera means the overlay, which is drawn after
    /// all cameras and whose world units are screen pixels from the bottom left.
    void Collect(const Camera* camera);

    const Camera* GetCamera() const { return m_Camera; }
    bool IsOverlay() const { return !m_Camera; }
    /// The overlay shows every layer.
    bool Shows(int layer) const;
    /// False only for a box that is certainly out of sight.
    bool Sees(const Bounds& worldBounds) const;

    /// Drops an item that is empty, is on a layer that is not shown, or has no finite place.
    void Add(const DrawItem& item);
    void Add(const Mask& mask);

    std::size_t Size() const { return m_Order.size(); }
    /// In the order of adding, not of drawing.
    const DrawItem& GetItem(std::size_t index) const { return m_Items[index]; }
    const DrawItem& operator[](std::size_t index) const { return m_Items[m_Order[index].item]; }
    std::span<const Mask> GetMasks() const { return m_Masks; }
    const Matrix4& GetViewProjection() const { return m_ViewProjection; }
    /// Whether the view turns the world around, as a mirror's does, so that faces wind the other
    /// way.
    bool IsViewMirrored() const { return m_IsViewMirrored; }

private:
    struct SortKey {
        int sortingOrder;
        int queue;
        float depth;
        std::size_t item;

        auto operator<=>(const SortKey&) const = default;
    };

    bool Accepts(const DrawItem& item) const;

    const Camera* m_Camera = nullptr;
    Matrix4 m_View;
    Matrix4 m_ViewProjection;
    bool m_IsViewMirrored = false;
    std::array<Vector4, 6> m_Planes;
    std::vector<DrawItem> m_Items;
    std::vector<SortKey> m_Order;
    std::vector<Mask> m_Masks;
};

}  // namespace engine
