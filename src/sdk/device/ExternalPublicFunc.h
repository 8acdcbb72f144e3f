#pragma once

#include <string>

#include "engine/script/Describable.h"

namespace xgame {

/// Services of the host activity's own.
class ExternalPublicFunc {
public:
    static void Describe(engine::TypeBuilder<ExternalPublicFunc>& type);

    /// Puts the text on the clipboard. Does nothing without a host activity.
    static void Copy(const std::string& text);
};

}  // namespace xgame
