#pragma once

#include "ui/views/XImage.h"

namespace xgame::XGUI {

/// A sliced image drawn as a three-part bar cut at its fill amount, so that its end caps keep
/// their shape however short the bar is.
class XProgressImage : public XImage {
public:
    static void Describe(engine::TypeBuilder<XProgressImage>& type);

protected:
    void PopulateMesh(engine::VertexBuilder& mesh) override;

private:
    void AddBar(engine::VertexBuilder& mesh) const;
};

}  // namespace xgame::XGUI
