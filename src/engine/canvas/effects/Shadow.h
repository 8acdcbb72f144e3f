#pragma once

#include <span>

#include "engine/canvas/effects/MeshEffect.h"

namespace engine {

/// Draws a copy of a graphic behind it, shifted and in one colour.
class Shadow : public MeshEffect {
public:
    static void Describe(TypeBuilder<Shadow>& type);

    Color GetEffectColor() const { return m_EffectColor; }
    void SetEffectColor(Color color);
    Vector2 GetEffectDistance() const { return m_EffectDistance; }
    void SetEffectDistance(Vector2 distance);
    /// Whether the copy fades with the graphic's own alpha.
    bool UsesGraphicAlpha() const { return m_UseGraphicAlpha; }
    void SetUseGraphicAlpha(bool uses);

    void ModifyMesh(VertexBuilder& mesh) override;

protected:
    /// Puts one copy for each offset before the mesh's own vertices.
    void AddCopiesBehind(VertexBuilder& mesh, std::span<const Vector2> offsets) const;

private:
    Color m_EffectColor{0, 0, 0, 0.5f};
    Vector2 m_EffectDistance{1, -1};
    bool m_UseGraphicAlpha = true;
};

}  // namespace engine
