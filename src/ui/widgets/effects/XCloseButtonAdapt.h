#pragma once

#include "engine/world/Component.h"

/// Keeps a close button at its design size on screens that the interface is shrunk for.
class XCloseButtonAdapt : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XCloseButtonAdapt>&) {}

protected:
    void OnStart() override;
};
