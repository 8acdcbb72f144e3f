#pragma once

#include "engine/canvas/graphics/Graphic.h"

namespace xgame::XGUI {

/// An invisible area that still catches the pointer: it draws nothing and is never rebuilt.
class XNoDrawingView : public engine::Graphic {
public:
    static void Describe(engine::TypeBuilder<XNoDrawingView>& type);

    void SetMaterialDirty() override {}
    void SetVerticesDirty() override {}

protected:
    void PopulateMesh(engine::VertexBuilder&) override {}
};

}  // namespace xgame::XGUI
