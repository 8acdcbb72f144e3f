#pragma once

#include "engine/canvas/effects/MeshEffect.h"

namespace xgame {

/// Paints a graphic from one colour to another, over its height or its width, opaque or not as
/// the two colours are; the graphic's own colour does not show through.
class GradientEffect : public engine::MeshEffect {
public:
    enum class Direction { Horizontal, Vertical };
    static constexpr engine::Enumerator<Direction> kDirectionNames[] = {
        {"Horizontal", Direction::Horizontal}, {"Vertical", Direction::Vertical}};

    static constexpr engine::Color kGrayTopColor{225 / 255.0f, 225 / 255.0f, 225 / 255.0f, 1};
    static constexpr engine::Color kGrayBottomColor{242 / 255.0f, 242 / 255.0f, 242 / 255.0f, 1};

    static void Describe(engine::TypeBuilder<GradientEffect>& type);

    engine::Color GetTopColor() const { return m_TopColor; }
    void SetTopColor(engine::Color color) { m_TopColor = m_TopCacheColor = color; }
    engine::Color GetBottomColor() const { return m_BottomColor; }
    void SetBottomColor(engine::Color color) { m_BottomColor = m_BottomCacheColor = color; }
    /// Shows at the graphic's next rebuild.
    void SetGray(bool res);

    void ModifyMesh(engine::VertexBuilder& mesh) override;

private:
    void KeepStoredColors();
    /// From the low end of the axis to its high end.
    void Paint(engine::VertexBuilder& mesh, int axis, engine::Color from, engine::Color to) const;

    Direction m_Direction = Direction::Vertical;
    engine::Color m_TopCacheColor = engine::Color::White();
    engine::Color m_TopColor = engine::Color::White();
    engine::Color m_BottomCacheColor = engine::Color::Black();
    engine::Color m_BottomColor = engine::Color::Black();
};

}  // namespace xgame
