#pragma once

#include <string>

#include "engine/math/Rect.h"
#include "engine/script/Describable.h"

namespace engine {

/// Labels that show for one frame, above every canvas: call from a frame step to keep one up.
class ImmediateGui {
public:
    static void Describe(TypeBuilder<ImmediateGui>& type);

    /// `area` is in pixels from the screen's top left, with y pointing down. The text is rich.
    static void Label(Rect area, const std::string& text);
};

}  // namespace engine
