#pragma once

#include "engine/canvas/containers/CanvasContainer.h"

namespace engine {

/// Shows the graphics below its node only where the node's own graphic is not clear. It does
/// nothing without an enabled graphic.
class Mask : public CanvasContainer {
public:
    static void Describe(TypeBuilder<Mask>& type);

    bool ShowsMaskGraphic() const { return m_ShowMaskGraphic; }
    void SetShowMaskGraphic(bool shows);

private:
    friend class Graphic;

    bool m_ShowMaskGraphic = true;
};

}  // namespace engine
